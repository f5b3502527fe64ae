#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton.h"

namespace pip {

// What the animation classes do with a skeleton. A missing clip, bone or image is logged as an error and
// makes each of these do nothing; CheckAnimationClip and GetBoneSourceID only ask.
class SkeletonAnimTools {
 public:
  // The clip's duration in seconds, or -1 when there is no such clip.
  static float PlayAnimation(Skeleton& skeleton, std::string_view clip);
  static bool CheckAnimationClip(const Skeleton& skeleton, std::string_view clip);
  // Both count whole frames, and give 0 for a missing clip.
  static float GetAnimationTime(const Skeleton& skeleton, std::string_view clip);
  static std::int16_t GetAnimationFrame(const Skeleton& skeleton, std::string_view clip);

  // The bone's index, or -1.
  static int GetBoneSourceID(const Skeleton& skeleton, std::string_view bone);
  static Bone* GetBone(const Skeleton& skeleton, std::string_view bone);
  static const Atlas* GetBoneAtlas(const Skeleton& skeleton, std::string_view bone);
  // The image with which the bone begins the first clip.
  static std::optional<std::string> GetBoneTexture(const Skeleton& skeleton, std::string_view bone);

  // The bone shows `to` in place of `from`, until Bone::RestoreImages.
  static void ChangeImages(Skeleton& skeleton, std::string_view bone, std::string_view from,
                           std::string_view to);
  static void ChangeImages(Skeleton& skeleton, std::string_view bone, const AtlasImage& from,
                           const AtlasImage& to);

  // Sets the bone's drawing depth, from 0 to 32, in the named clips or else in all.
  static void UpdateBoneDepth(Skeleton& skeleton, std::string_view bone, int depth,
                              const std::optional<std::vector<std::string>>& clips = std::nullopt);
};

}  // namespace pip
