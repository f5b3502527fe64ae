#pragma once

#include "framework/anim/skeleton_anim_tools.h"
#include "journey/animals/animals_animation_general.h"

namespace pip {

// The lemur's faces, and her walk, leap and wave. Those that say so give the length of their clip.
class Sea_Animals_LemurAnimation : public AnimalsAnimationGeneral {
 public:
  float MoveStart() { return SkeletonAnimTools::PlayAnimation(*selfAnim, "Move"); }
  void MoveStop() {
    selfAnim->Stop("Move");
    SkeletonAnimTools::PlayAnimation(*selfAnim, "MoveStop");
  }
  float Jump() { return SkeletonAnimTools::PlayAnimation(*selfAnim, "Jump"); }
  void HandShake() { SkeletonAnimTools::PlayAnimation(*selfAnim, "HandShake"); }
};

}  // namespace pip
