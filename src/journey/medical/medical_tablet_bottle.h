#pragma once

#include <vector>

#include "journey/medical/medical_tablet.h"

namespace pip {

// A bottle with one tablet in it.
class MedicalTabletBottle : public MedicalItems {
 public:
  Ref<SceneObject> coverGO;
  // Waits, switched off, on the spot that it must be brought to.
  Ref<MedicalTablet> Script_MedicalTablet() const { return script_MedicalTablet; }
  void SetScript_MedicalTablet(Ref<MedicalTablet> tablet) { script_MedicalTablet = tablet; }

  // The cover hops aside and the tablet pops up.
  void Open();
  // After Open: the cover hops back, and the bottle returns to where it started.
  void Close();

 private:
  // Its animal switches it off before this, so it starts when it is first shown: on the bag.
  void OnStart() override { SetStartPos(Object().Position()); }
  void MoveCover(Callback<> onMoved);
  void OnOpenComplete();
  void OnCloseComplete() { HideAtHalfSize(StartPos()); }

  std::vector<Vec3> path;  // the cover's
  Ref<MedicalTablet> script_MedicalTablet;
};

}  // namespace pip
