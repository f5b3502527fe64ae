#pragma once

#include "engine/sprite.h"
#include "framework/ui/buttons_main.h"

namespace pip {

// A level's button in a top corner: back on the left, skip on the right. Its object is a child of the camera.
class GameButtons : public ButtonsMain {
 public:
  enum class POPUP_BUTTONS_TYPE { none, back, skip };

  Ref<Sprite> selfSprite;  // on its own object
  POPUP_BUTTONS_TYPE buttonType = POPUP_BUTTONS_TYPE::none;

  // It starts shown. Hidden, it waits disabled above the view.
  bool IsShow() const { return isShow; }
  void Show();
  void Hide();
  // In its corner, or above it while hidden.
  void SetPosition();
  // For a template: the button is built hidden, so that it is never seen before its first Show.
  void BuildHidden();

 private:
  void OnCreate() override;
  void OnStart() override;
  float AboveView() const;

  bool isShow = true;
};

}  // namespace pip
