/*
 * Plays clips on a tree of bones built from a drawing, and paints them. Each layer holds at most
 * one clip with its frame and blend. Play, Stop, Scrub and Advance change the layers and then call
 * Pose, which samples them and writes the combined result into the bones for Bounds and Draw to
 * read. Tracks and layer offsets find a bone by its part index, so bones_ must keep the order of
 * the drawing's parts, even after a bone is destroyed.
 */
#include "engine/skeleton.h"

#include <utility>

#include "engine/ease.h"
#include "engine/log.h"
#include "engine/tween.h"

namespace pip {
namespace {

using Channel = ClipTrack::Channel;

constexpr float kBlendTime = 0.15f;
// Frames are sums of float steps, so 4.9996 must still reach a key at 5.
constexpr float kFrameTolerance = 1e-3f;
constexpr char kFlashTween[] = "BoneFlash";

constexpr unsigned Bit(Channel channel) { return 1u << static_cast<int>(channel); }

// The last key that is not after the frame, or else the first.
auto KeyAt(const ClipTrack& track, float frame) {
  // Needs at least one key, sorted by frame. With keys at 0, 5 and 10, frame 7 gives the one at 5.
  const auto after = std::ranges::upper_bound(track.keys, frame + kFrameTolerance, {}, &ClipKey::frame);
  return after == track.keys.begin() ? after : after - 1;
}

Vec2 ValueAt(const ClipTrack& track, float frame) {
  // Indexed by the approach of the next key, so the order must match ClipKey::Approach. A step
  // returns before the table is read.
  constexpr Ease kEases[] = {Ease::InOutSine, Ease::Linear, Ease::InQuad, Ease::OutQuad};
  const auto key = KeyAt(track, frame);
  const auto next = key + 1;
  // The frame can lie before the key, ahead of the first one or within the tolerance; t would then
  // be negative.
  if (next == track.keys.end() || frame <= key->frame || next->approach == ClipKey::Approach::Step) {
    return key->value;
  }
  // Between keys at 10 and 20, frame 15 gives t = 0.5, which the later key's approach then bends.
  const float t = (frame - key->frame) / (next->frame - key->frame);
  return Lerp(key->value, next->value, Eased(kEases[static_cast<int>(next->approach)], t));
}

}  // namespace

const AtlasImage& Bone::Shown() const {
  // Replacements are looked up by the image the clip chose, so they keep working when a track
  // swaps images.
  const auto replacement = replacements_.find(image_);
  return replacement == replacements_.end() ? *image_ : *replacement->second;
}

Affine Bone::RestToWorld() const {
  // Climbs past the parent bones to the object that holds them all, which carries no Bone.
  const SceneObject* root = Object().Parent();
  while (root->Get<Bone>()) root = root->Parent();
  // A part's position is measured in the whole drawing, not from its parent, so the current pose
  // of the parent bones plays no role.
  return root->LocalToWorld() * Affine{.origin = part_->position};
}

void Bone::Flash(Colour from, Colour to, float seconds) {
  const auto mix = [this, from, to](float t) {
    colour = {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
  };
  colour = from;
  // A flash still running would go on writing the same colour, so it is stopped before the new one
  // starts.
  tween::StopNamed(Object(), kFlashTween);
  tween::Value(Object(), 0, 1, Ease::Linear, Call(mix), {.time = seconds, .name = kFlashTween});
}

Skeleton& Skeleton::AddTo(SceneObject& object, const Drawing& drawing, float localUnitsPerDrawnUnit) {
  Skeleton& skeleton = object.Add<Skeleton>(drawing);
  skeleton.material = drawing.GetAtlas().Placeholder();
  SceneObject& root = object.AddChild("bones");
  root.SetLocalScale({localUnitsPerDrawnUnit, localUnitsPerDrawnUnit, 1});

  const auto& parts = drawing.Parts();
  // The first pass hangs the bones side by side under the root, so a part may name a parent that
  // comes later in the list.
  for (const DrawingPart& part : parts) {
    Bone& bone = root.AddChild(part.name).Add<Bone>(part);
    bone.image_ = bone.restImage_ = &drawing.GetAtlas().Require(part.image);
    // A part at x = 5 whose parent is at x = 3 rests at 2.
    bone.restPosition_ = part.position - (part.parent < 0 ? Vec2{} : parts[part.parent].position);
    skeleton.bones_.emplace_back(bone);
  }
  for (const Ref<Bone>& bone : skeleton.bones_) {
    if (bone->part_->parent >= 0) bone->Object().SetParent(skeleton.bones_[bone->part_->parent]->Object());
    // SetParent rewrites the local transform to keep the world one, so the rest pose has to be set
    // after it.
    bone->Object().SetLocalPosition({bone->restPosition_, 0});
    bone->Object().SetLocalScale({1, 1, 1});
  }

  for (const Clip& clip : drawing.Clips()) {
    // Clips that do not start by themselves count too, since Play indexes the layers without a
    // check.
    skeleton.layers_.resize(std::max<std::size_t>(skeleton.layers_.size(), clip.layer + 1));
    if (!clip.automatic) continue;
    skeleton.Put(clip.layer, &clip);
    // There is no earlier pose to blend from at the start. If automatic clips share a layer, the
    // last one stays.
    skeleton.layers_[clip.layer].blendLeft = 0;
  }
  skeleton.Pose();
  return skeleton;
}

Bone* Skeleton::FindBone(std::string_view name) const {
  for (const Ref<Bone>& bone : bones_) {
    // Bones may have been destroyed since, so the reference is tested first.
    if (bone && bone->Name() == name) return bone.Get();
  }
  if (!drawing_->Parts().empty())
    LogError("The drawing " + drawing_->Name() + " has no bone " + std::string(name));
  return nullptr;
}

void Skeleton::SetBoneDepth(const Bone& bone, int depth, const Clip& during) {
  // The depth belongs to the pair, so it counts only while that clip is on a layer.
  depths_[{&during, &bone}] = depth;
}

int Skeleton::DepthOf(const Bone& bone) const {
  int depth = 0;
  for (const Layer& layer : layers_) {
    // Later layers overrule earlier ones: 2 on the first and 5 on the second give 5. Without an
    // entry the depth is 0.
    if (const auto set = depths_.find({layer.clip, &bone}); set != depths_.end()) depth = set->second;
  }
  return depth;
}

const Clip* Skeleton::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(drawing_->Clips(), name, &Clip::name);
  return found == drawing_->Clips().end() ? nullptr : &*found;
}

const Clip* Skeleton::RequireClip(std::string_view name) const {
  const Clip* clip = FindClip(name);
  // A drawing without parts was reported when it failed to load.
  if (!clip && !drawing_->Parts().empty())
    LogError("The drawing " + drawing_->Name() + " has no clip " + std::string(name));
  return clip;
}

const Skeleton::Layer* Skeleton::LayerOf(std::string_view name) const {
  const Clip* clip = RequireClip(name);
  // Null when another clip has the layer. A clip that is paused or held at its end still counts.
  return clip && layers_[clip->layer].clip == clip ? &layers_[clip->layer] : nullptr;
}

void Skeleton::Play(std::string_view name) {
  const Clip* clip = RequireClip(name);
  if (!clip) return;
  // Playing the clip that is already on its layer starts it again.
  Put(clip->layer, clip);
  Pose();
}

void Skeleton::Stop(std::string_view name) {
  const Layer* layer = LayerOf(name);
  if (!layer) return;
  Release(layer->clip->layer);
  Pose();
}

bool Skeleton::IsPlaying(std::string_view name) const {
  const Layer* layer = LayerOf(name);
  // A clip held at its end keeps its pose but no longer counts as playing; a scrubbed one does.
  return layer && !layer->ended;
}

void Skeleton::SetSpeed(std::string_view name, float framesPerSecond) {
  // The speed is kept for the clip, so it outlasts replays. A negative one becomes 0, which stops
  // the clip on its frame.
  if (const Clip* clip = RequireClip(name)) speeds_[clip] = std::max(framesPerSecond, 0.f);
}

void Skeleton::Scrub(std::string_view name, float fraction) {
  const Clip* clip = RequireClip(name);
  if (!clip) return;
  // Half of a 40-frame clip is frame 20. Being paused, the layer is not moved by Advance and
  // passes no triggers.
  layers_[clip->layer] = {
      .clip = clip, .frame = std::clamp(fraction, 0.f, 1.f) * clip->frames, .paused = true};
  Pose();
}

float Skeleton::Progress(std::string_view name) const {
  const Layer* layer = LayerOf(name);
  return layer ? layer->frame / layer->clip->frames : 0;
}

void Skeleton::Put(int index, const Clip* clip) {
  // The last pose must be taken out before the layer is overwritten, for the new clip blends from
  // it.
  auto pose = std::move(layers_[index].offsets);
  layers_[index] = {.clip = clip, .fresh = true, .blendLeft = kBlendTime, .blendFrom = std::move(pose)};
}

// Hands the layer to an automatic clip other than the one leaving, the last if there are several.
// Without one, Put gets null and the layer blends back to rest.
void Skeleton::Release(int index) {
  const Clip* fallback = nullptr;
  for (const Clip& clip : drawing_->Clips()) {
    if (clip.automatic && clip.layer == index && &clip != layers_[index].clip) fallback = &clip;
  }
  Put(index, fallback);
}

void Skeleton::Advance(float seconds) {
  std::vector<std::string> tags;
  for (int index = 0; index < static_cast<int>(layers_.size()); ++index) AdvanceLayer(index, seconds, tags);
  Pose();
  // Triggers go out only when the layers and the pose are finished, so a handler may play or stop
  // clips without disturbing the loop above.
  for (const std::string& tag : tags) onTrigger(tag);
}

void Skeleton::AdvanceLayer(int index, float seconds, std::vector<std::string>& tags) {
  Layer& layer = layers_[index];
  // The blend runs on even for a layer that is empty, paused or ended.
  layer.blendLeft = std::max(layer.blendLeft - seconds, 0.f);
  if (!layer.clip || layer.paused || layer.ended) return;

  const Clip& clip = *layer.clip;
  const auto passTriggers = [&](float after, float upTo) {
    for (const ClipTrigger& trigger : clip.triggers) {
      // The start is left out and the end included, so consecutive steps pass a trigger once:
      // going from 4 to 6 fires 5 and 6, but not 4.
      if (trigger.frame > after && trigger.frame <= upTo) tags.push_back(trigger.tag);
    }
  };
  const auto speed = speeds_.find(&clip);
  // Starting from -1 lets a trigger on frame 0 fire in the clip's first step.
  const float before = std::exchange(layer.fresh, false) ? -1 : layer.frame;
  layer.frame += seconds * (speed == speeds_.end() ? clip.frameRate : speed->second);
  if (layer.frame + kFrameTolerance < clip.frames) return passTriggers(before, layer.frame);

  passTriggers(before, clip.frames);
  switch (clip.ending) {
    case Clip::Ending::Loop:
      // What goes past the end carries over: frame 26 of 24 continues at 2. The lower limit is for
      // a frame that reached the end only through the tolerance.
      layer.frame = std::fmod(std::max(layer.frame - clip.frames, 0.f), clip.frames);
      passTriggers(-1, layer.frame);
      break;
    case Clip::Ending::Hold:
      layer.frame = clip.frames;
      layer.ended = true;
      break;
    case Clip::Ending::Once:
      // This puts other contents in the layer, and the frames past the end are not passed on to
      // the next clip.
      Release(index);
      break;
  }
}

// Works out the layer's moves, turns and scales, blended with the pose that it had before.
void Skeleton::SampleLayer(Layer& layer) const {
  // One neutral entry for each bone, so that Pose can index the offsets even when the layer has no
  // clip.
  layer.offsets.assign(bones_.size(), {});
  if (layer.clip) {
    for (const ClipTrack& track : layer.clip->tracks) {
      Offset& offset = layer.offsets[track.part];
      offset.channels |= Bit(track.channel);
      if (track.channel == Channel::Move) offset.move = ValueAt(track, layer.frame);
      if (track.channel == Channel::Rotate) offset.rotate = ValueAt(track, layer.frame).x;
      if (track.channel == Channel::Scale) offset.scale = ValueAt(track, layer.frame);
    }
  }
  if (layer.blendLeft == 0) return;

  // These channels have values in between; the others switch at once.
  constexpr unsigned kBlended = Bit(Channel::Move) | Bit(Channel::Rotate) | Bit(Channel::Scale);
  // A full blend time left gives t = 0, the old pose; nothing left gives 1, the new one.
  const float t = Eased(Ease::OutSine, 1 - layer.blendLeft / kBlendTime);
  // A layer that was never sampled has no old pose, so it blends from neutral values.
  layer.blendFrom.resize(bones_.size());
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const Offset& from = layer.blendFrom[i];
    Offset& to = layer.offsets[i];
    // A clip that ended on a full turn has nothing to unwind.
    const float fromAngle = from.rotate - 360 * std::round((from.rotate - to.rotate) / 360);
    // The old angle is brought within half a turn of the new one: 350 against 10 becomes -10. Old
    // channels stay marked during the blend, so Pose keeps writing them.
    to = {Lerp(from.move, to.move, t), Lerp(fromAngle, to.rotate, t), Lerp(from.scale, to.scale, t),
          to.channels | (from.channels & kBlended)};
  }
}

void Skeleton::Pose() {
  for (Layer& layer : layers_) SampleLayer(layer);

  for (std::size_t i = 0; i < bones_.size(); ++i) {
    Bone* bone = bones_[i].Get();
    if (!bone) continue;
    Offset sum;
    for (const Layer& layer : layers_) {
      const Offset& offset = layer.offsets[i];
      // Moves and turns add up and scales multiply, so layers combine instead of replacing each
      // other.
      sum = {sum.move + offset.move, sum.rotate + offset.rotate, sum.scale * offset.scale,
             sum.channels | offset.channels};
    }
    // What was keyed until now is written once more, which puts it back to rest.
    const unsigned written = sum.channels | std::exchange(bone->keyedChannels_, sum.channels);
    SceneObject& object = bone->Object();
    // Channels that were keyed neither now nor in the last pose are left alone, so values set from
    // outside stay.
    if (written & Bit(Channel::Move)) {
      object.SetLocalPosition({bone->restPosition_ + sum.move, object.LocalPosition().z});
    }
    if (written & Bit(Channel::Rotate)) object.SetLocalRotation(sum.rotate);
    if (written & Bit(Channel::Scale)) object.SetLocalScale({sum.scale, 1});
    if (written & Bit(Channel::Show)) bone->shown = !bone->part_->hidden;
    bone->clipAlpha_ = 1;
    // Alpha and image go back to rest in each pose; the tracks below then set them again.
    bone->image_ = bone->restImage_;
  }

  // These channels cannot be added up, so the last layer that keys one wins. This must follow the
  // reset above.
  for (const Layer& layer : layers_) {
    if (!layer.clip) continue;
    for (const ClipTrack& track : layer.clip->tracks) {
      Bone* bone = bones_[track.part].Get();
      if (!bone) continue;
      if (track.channel == Channel::Alpha) bone->clipAlpha_ = ValueAt(track, layer.frame).x;
      if (track.channel == Channel::Show) bone->shown = KeyAt(track, layer.frame)->value.x != 0;
      if (track.channel == Channel::Image)
        bone->image_ = &GetAtlas().Require(KeyAt(track, layer.frame)->image);
    }
  }
}

// Whether the skeleton's own object is active does not count, so that it can be measured either way.
bool Skeleton::IsVisible(const Ref<Bone>& bone) const {
  // This flag hides the one bone, while a switched-off object also hides the bones below it.
  if (!bone || !bone->shown) return false;
  for (const SceneObject* link = &bone->Object(); link && link != &Object(); link = link->Parent()) {
    if (!link->IsActiveSelf()) return false;
  }
  return true;
}

Rect Skeleton::Bounds() const {
  std::optional<Rect> all;
  for (const Ref<Bone>& bone : bones_) {
    // Bones without a picture would stretch the box, so they are left out.
    if (!IsVisible(bone) || bone->Shown().frame.width == 0) continue;
    all = all ? all->Union(bone->Bounds()) : bone->Bounds();
  }
  // With nothing to show, the result is an empty box at the object's position.
  return all.value_or(Rect::Around(Object().Position().xy(), {}));
}

void Skeleton::Draw(Canvas& canvas) const {
  std::vector<const Bone*> order;
  for (const Ref<Bone>& bone : bones_) {
    if (IsVisible(bone)) order.push_back(bone.Get());
  }
  if (!depths_.empty()) {
    // Greater depths are painted first and so lie behind. The stable sort keeps the order of the
    // parts among equal depths.
    std::ranges::stable_sort(order, std::greater(), [this](const Bone* bone) { return DepthOf(*bone); });
  }
  for (const Bone* bone : order) {
    Colour colour = bone->colour;
    // The clip's fade multiplies the bone's own alpha, so a flash and a fade can run together.
    colour.a *= bone->clipAlpha_;
    const AtlasImage& image = bone->Shown();
    Paint(canvas, bone->Object().LocalToWorld(), image.paint, image.uv, colour,
          GetAtlas().ShapeWith(image, material.get()));
  }
}

}  // namespace pip
