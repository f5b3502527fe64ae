#pragma once

#include "framework/anim/skeleton_anim_tools.h"
#include "journey/animals/animals_animation_general.h"

namespace pip {

// The rabbit's faces, and a blush of its own that comes and goes whatever the face does. Each gives the
// length of its clip.
class Autumn_Animals_RabbitAnimation : public AnimalsAnimationGeneral {
 public:
  float FaceRedIn() { return SkeletonAnimTools::PlayAnimation(*selfAnim, "FaceRedIn"); }
  float FaceRedOut() { return SkeletonAnimTools::PlayAnimation(*selfAnim, "FaceRedOut"); }
};

}  // namespace pip
