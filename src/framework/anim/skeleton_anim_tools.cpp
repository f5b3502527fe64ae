/*
 * Looks up and changes a skeleton's clips and bones by name, keeping no state of its own. Lookups
 * answer a missing name with -1, 0, null or no value. Image changes go from names to atlas images
 * to the bone, and depth changes go to the skeleton clip by clip.
 */
#include "framework/anim/skeleton_anim_tools.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace pip {

namespace {

constexpr int kDeepestBone = 32;

}  // namespace

float SkeletonAnimTools::PlayAnimation(Skeleton& skeleton, std::string_view clip) {
  skeleton.Play(clip);  // which logs a name that the skeleton lacks
  // The -1 sets a missing clip apart from one whose length rounds to 0.
  return CheckAnimationClip(skeleton, clip) ? GetAnimationTime(skeleton, clip) : -1;
}

bool SkeletonAnimTools::CheckAnimationClip(const Skeleton& skeleton, std::string_view clip) {
  return skeleton.FindClip(clip) != nullptr;
}

float SkeletonAnimTools::GetAnimationTime(const Skeleton& skeleton, std::string_view clip) {
  const Clip* found = skeleton.FindClip(clip);
  // Uses the whole frame count, so 12.5 frames count as 12, and the clip's own rate, so a speed
  // given to SetSpeed does not show here.
  return found ? GetAnimationFrame(skeleton, clip) / found->frameRate : 0;
}

std::int16_t SkeletonAnimTools::GetAnimationFrame(const Skeleton& skeleton, std::string_view clip) {
  const Clip* found = skeleton.FindClip(clip);
  // A half goes to the even neighbour.
  return static_cast<std::int16_t>(found ? std::lrint(found->frames) : 0);
}

int SkeletonAnimTools::GetBoneSourceID(const Skeleton& skeleton, std::string_view bone) {
  const auto& parts = skeleton.GetDrawing().Parts();
  const auto part = std::ranges::find(parts, bone, &DrawingPart::name);
  // An index into the drawing's parts, the first if names repeat. Unlike FindBone, this logs
  // nothing for an unknown name.
  return part == parts.end() ? -1 : static_cast<int>(part - parts.begin());
}

Bone* SkeletonAnimTools::GetBone(const Skeleton& skeleton, std::string_view bone) {
  return skeleton.FindBone(bone);
}

const Atlas* SkeletonAnimTools::GetBoneAtlas(const Skeleton& skeleton, std::string_view bone) {
  return GetBone(skeleton, bone) ? &skeleton.GetAtlas() : nullptr;
}

std::optional<std::string> SkeletonAnimTools::GetBoneTexture(const Skeleton& skeleton,
                                                             std::string_view bone) {
  const Drawing& drawing = skeleton.GetDrawing();
  const int part = GetBoneSourceID(skeleton, bone);
  if (part < 0 || drawing.Clips().empty()) return std::nullopt;
  for (const ClipTrack& track : drawing.Clips().front().tracks) {
    // The image that the first clip starts with holds over the part's own, which serves only when
    // that clip has no image track for the bone.
    if (track.part == part && track.channel == ClipTrack::Channel::Image) return track.keys.front().image;
  }
  return drawing.Parts()[part].image;
}

void SkeletonAnimTools::ChangeImages(Skeleton& skeleton, std::string_view bone, std::string_view from,
                                     std::string_view to) {
  const Atlas* atlas = GetBoneAtlas(skeleton, bone);
  // The bone lookup has already logged the unknown name.
  if (!atlas) return;
  const AtlasImage* fromImage = atlas->Find(from);
  const AtlasImage* toImage = atlas->Find(to);
  // Both images must exist; otherwise nothing is replaced and each missing name is logged below.
  if (fromImage && toImage) return ChangeImages(skeleton, bone, *fromImage, *toImage);
  for (const std::string_view name : {from, to}) {
    if (!atlas->Find(name)) LogError("The atlas " + atlas->Name() + " has no image " + std::string(name));
  }
}

void SkeletonAnimTools::ChangeImages(Skeleton& skeleton, std::string_view bone, const AtlasImage& from,
                                     const AtlasImage& to) {
  if (Bone* found = GetBone(skeleton, bone)) found->ReplaceImage(from, to);
}

void SkeletonAnimTools::UpdateBoneDepth(Skeleton& skeleton, std::string_view bone, int depth,
                                        const std::optional<std::vector<std::string>>& clips) {
  // Tested first because the bone is dereferenced below.
  if (GetBoneSourceID(skeleton, bone) < 0) {
    LogError("Could not find bone [" + std::string(bone) + "]");
    return;
  }
  const Bone* found = GetBone(skeleton, bone);
  for (const Clip& clip : skeleton.GetDrawing().Clips()) {
    // No list means every clip, while an empty list matches none. A listed name that the drawing
    // lacks is passed over silently.
    if (clips && std::ranges::find(*clips, clip.name) == clips->end()) continue;
    // A depth of 40 is set as 32, and -3 as 0.
    skeleton.SetBoneDepth(*found, std::clamp(depth, 0, kDeepestBone), clip);
  }
}

}  // namespace pip
