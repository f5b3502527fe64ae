#pragma once

#include "journey/medical/medical_wipes_box.h"

namespace pip {

// One wipe out of a box. Once dirty, it stays so.
class MedicalWipes : public MedicalItems {
 public:
  bool IsDirty() const { return isDirty; }
  void SetIsDirty(bool dirty);

  MedicalWipesBox* Script_MedicalWipesBox() const { return script_MedicalWipesBox.Get(); }
  // Counts it as taken from that box.
  void SetScript_MedicalWipesBox(MedicalWipesBox& box);

  bool CheckPosition() const override;
  // It tumbles out of the view, and is destroyed there.
  void FallDown();

 private:
  void OnFallComplete() { Object().Destroy(); }

  bool isDirty = false;
  Ref<MedicalWipesBox> script_MedicalWipesBox;
};

}  // namespace pip
