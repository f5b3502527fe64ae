#pragma once

#include <string_view>

#include "framework/anim/skeleton_anim_tools.h"
#include "journey/animals/animals_animation_general.h"

namespace pip {

class Africa_Animals_ElephantAnimation : public AnimalsAnimationGeneral {
 public:
  // Puts the bow with that image on the elephant's head.
  void ShowBow(std::string_view image) {
    SkeletonAnimTools::ChangeImages(*selfAnim, "Bow", "bow1", image);
    SkeletonAnimTools::GetBone(*selfAnim, "Bow")->shown = true;
  }
};

}  // namespace pip
