/*
 * Moves one jar in and out over the top of the view and lets it take a single microbe of its own
 * type. CheckContains answers true only after OnShowComplete has set isShowing, so a jar that is
 * still dropping catches nothing. After Hide has run its course the jar's object is destroyed, and
 * holders of a reference must test it.
 */
#include "worlds/autumn/hedgehog/hedgehog_pot.h"

#include <string>

#include "engine/camera.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "framework/stage/depth.h"

namespace pip {

namespace {

constexpr float kMoveTime = 1;
constexpr float kClink = 0.5f;  // after its drop begins
constexpr float kInFront = -depth::kStep;

}  // namespace

void HedgehogPot::SetSelfPotType(int type) {
  selfPotType = type;
  coverSprite->SetImage("cover_" + std::to_string(type));
}

float HedgehogPot::AboveView() const { return Camera::Main().View().Top() + selfSprite->Size().y / 2; }

void HedgehogPot::Show(float delay) {
  // The tween starts above the view and ends where the jar stands now, so the jar must be given
  // its place before Show.
  tween::MoveFrom(Object(), {.y = AboveView()},
                  {.time = kMoveTime,
                   .delay = delay,
                   .ease = Ease::OutBack,
                   .onComplete = Call(&HedgehogPot::OnShowComplete)});
  PlaySound(SOUND_TYPE::ITEM_GLASS, delay + kClink);
}

void HedgehogPot::Hide(float delay) {
  tween::MoveTo(Object(), {.y = AboveView()},
                {.time = kMoveTime,
                 .delay = delay,
                 .ease = Ease::InBack,
                 .onComplete = Call(&HedgehogPot::OnHideComplete)});
}

bool HedgehogPot::CheckContains(const SceneObject& object) const {
  return isShowing && selfSprite->Bounds().Contains(object.Position().xy());
}

bool HedgehogPot::AddMicrobe(HedgehogMicrobe& script) {
  // Tested before anything changes, so a refused microbe keeps its parent and its place.
  if (microbeScript || script.SelfType() != selfPotType) return false;
  microbeScript = script;
  script.Object().SetParent(Object());
  const Vec3 at = Object().Position();
  script.Object().SetPosition(Vec3{at.x, at.y, at.z + kInFront});
  return true;
}

}  // namespace pip
