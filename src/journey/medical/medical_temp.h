#pragma once

#include "journey/medical/medical_items.h"

namespace pip {

// A thermometer with three readings. It shakes once for each reading that it shows on its way up or down.
class MedicalTemp : public MedicalItems {
 public:
  enum class CHANGE_TYPE { increase, decrease };
  using actionTempScriptComplete = Callback<>;

  actionTempScriptComplete OnTempScriptComplete;

  // From the middle reading to the highest or the lowest. Not while it is shaking already.
  void StartShake(CHANGE_TYPE change);
  // 1 is the lowest reading.
  void SetImage(int reading);
  void OnHideComplete() override;

 private:
  static constexpr int kLowest = 1;
  static constexpr int kMiddle = 2;
  static constexpr int kHighest = 3;

  void Rotate();
  void OnRotateComplete();

  int imgNum = kMiddle;
  CHANGE_TYPE tempChangeType = CHANGE_TYPE::increase;
};

}  // namespace pip
