/*
 * Keeps girl or boy in the skeleton itself, as the shown flag of two bones, so no separate field
 * has to agree with it.
 */
#include "worlds/sea/turtle/turtle_animation.h"

#include "framework/anim/skeleton_anim_tools.h"

namespace pip {

namespace {
constexpr const char* kGirlsThings[] = {"Bowl", "Flower"};
}

void Sea_Animals_TortoiseAnimation::Dress(bool girl) {
  for (const char* bone : kGirlsThings) {
    // A skeleton without the bone is passed over.
    if (Bone* worn = SkeletonAnimTools::GetBone(*selfAnim, bone)) worn->shown = girl;
  }
}

bool Sea_Animals_TortoiseAnimation::IsGirl() const {
  // One bone answers for both, since Dress sets them together.
  const Bone* bow = SkeletonAnimTools::GetBone(*selfAnim, kGirlsThings[0]);
  return bow && bow->shown;
}

}  // namespace pip
