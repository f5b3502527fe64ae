#pragma once

#include "journey/medical/medical_main.h"

namespace pip {

// The doctor's cap. It drops onto the bat's head and flies off it again, whenever it is told to.
class MedicalCap : public MedicalMain {
 public:
  void Show() override;
  void Hide(Vec3 endPos = {}) override;

 private:
  void OnCreate() override { script_ChildObject = this; }
};

}  // namespace pip
