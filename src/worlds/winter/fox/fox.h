#pragma once

#include "journey/animals/patient.h"
#include "worlds/winter/fox/fox_child_controller.h"
#include "worlds/winter/fox/fox_controller.h"
#include "worlds/winter/fox/fox_food_controller.h"

namespace pip {

// The fox has lost her cubs among the little ones of other animals. The child hands her five, and then she
// catches her dinner as it falls.
class Winter_Animals_Fox : public Patient<AnimalsGeneral> {
 public:
  Winter_Animals_Fox();

  Ref<FoxChildController> script_FoxChildController;
  Ref<FoxController> script_FoxController;
  Ref<Winter_Animals_FoxAnimation> script_Winter_Animals_FoxAnimation;
  Ref<FoxFoodController> script_FoxFoodController;

 private:
  using Fox = Winter_Animals_Fox;

  void OnStart() override;
  void BeginTreatment() override;
  void OnFoxControllerJumpToHillComplete();
  void OnFoxChildControllerComplete();
  void OnFoxControllerJumpOutHillComplete();
  void OnFoodComplete();
};

}  // namespace pip
