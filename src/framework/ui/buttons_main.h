#pragma once

#include "framework/input/touchable_item.h"

namespace pip {

// A button. It grows under the finger, and clicks when a press that began on it ends on it, also while a
// pop-up has stopped game time. Its object's own scale at rest is 1.
class ButtonsMain : public touchableItem {
 public:
  using actionButtonsEvent = Callback<ButtonsMain&>;

  actionButtonsEvent OnButtonClick;
  bool isDisable = false;  // refuses new presses; one under way still clicks

  float scaleTo = 1.15f;    // while pressed
  float timeScale = 0.15f;  // seconds from 1 to scaleTo

  // The squash: width and height swing against each other without end.
  bool IsAnimation = false;
  bool IsIngnoreTimeScale = true;
  float scaleUp = 1;
  float scaleDown = 0.95f;
  float time = 1;  // of one swing

  void touchDown() override;
  void touchUp() override;
  void touchUpOutside() override;

 protected:
  void OnStart() override;
  // Ends every tween of the object, and leaves it at its size at rest.
  void StopAnimations();

 private:
  void ScaleIn();
  void ScaleOut();
  void OnScaleOutComplete();

  void ScaleXUp() { Swing(true, &ButtonsMain::UpdateScaleX, &ButtonsMain::ScaleXDown); }
  void ScaleXDown() { Swing(false, &ButtonsMain::UpdateScaleX, &ButtonsMain::ScaleXUp); }
  void ScaleYUp() { Swing(true, &ButtonsMain::UpdateScaleY, &ButtonsMain::ScaleYDown); }
  void ScaleYDown() { Swing(false, &ButtonsMain::UpdateScaleY, &ButtonsMain::ScaleYUp); }
  void Swing(bool up, void (ButtonsMain::*update)(float), void (ButtonsMain::*next)());
  void UpdateScaleX(float value);
  void UpdateScaleY(float value);

  // Where the squash stands, and what a release returns to.
  float curScaleX = 1;
  float curScaleY = 1;
  bool isTouchDown = false;
  bool isScaleIn = false;
};

}  // namespace pip
