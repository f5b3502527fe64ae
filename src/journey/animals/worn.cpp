/*
 * Draws a sprite as if fixed to a bone while its object stays still. Each step looks for a bone
 * under the object and eases the grip up or down; each drawing then blends the sprite's placing
 * between the object's own and the bone's by that grip.
 */
#include "journey/animals/worn.h"

#include "engine/clock.h"

namespace pip {
namespace {

constexpr float kSeatRadius = 1;
constexpr float kSettleTime = 0.12f;

}  // namespace

void Worn::OnCreate() {
  sprite_ = Object().Get<Sprite>();
  // Bones are posed late in a step, so the drawing is the first moment at which to ask where they are.
  sprite_->displace = [this](const Affine& placed) { return Carried(placed); };
}

void Worn::OnDestroy() {
  // The hook captures this component, so it must not outlive it.
  if (sprite_) sprite_->displace = nullptr;
}

void Worn::OnStep() {
  Bone* bone = BoneBeneath();
  // The last bone is kept when none is found, so that the sprite can ease away from it while the
  // grip falls.
  if (bone) bone_ = bone;
  // A step of 0.03 s moves the grip by 0.25, so a full change takes 0.12 s.
  grip_ = std::clamp(grip_ + (bone ? 1 : -1) * clocks::DeltaTime() / kSettleTime, 0.f, 1.f);
}

Bone* Worn::BoneBeneath() const {
  const SceneObject* parent = Object().Parent();
  const Skeleton* wearer = wearer_ || !parent ? wearer_.Get() : parent->Get<Skeleton>();
  if (!wearer) return nullptr;
  const DrawingMark& seat = wearer->GetDrawing().Mark(seat_);
  if (seat.part < 0) return nullptr;
  Bone& bone = *wearer->Bones()[seat.part];
  // Measured against the bone's rest pose, because the object does not follow the animation.
  return Distance(bone.RestToWorld() * seat.Point(), Object().Position().xy()) < kSeatRadius ? &bone
                                                                                             : nullptr;
}

Affine Worn::Carried(const Affine& placed) const {
  if (!bone_ || grip_ == 0) return placed;
  const Affine rest = bone_->RestToWorld();
  // Axes are directions, so they are converted without the bone's origin; only the sprite's origin
  // uses the full rest transform.
  const Affine restAxes{rest.xAxis, rest.yAxis, {}};
  const Affine onBone{restAxes.Inverse(placed.xAxis), restAxes.Inverse(placed.yAxis),
                      rest.Inverse(placed.origin)};
  const Affine worn = bone_->Object().LocalToWorld() * onBone;
  return {Lerp(placed.xAxis, worn.xAxis, grip_), Lerp(placed.yAxis, worn.yAxis, grip_),
          Lerp(placed.origin, worn.origin, grip_)};
}

}  // namespace pip
