#pragma once

#include "engine/sprite.h"

namespace pip {

// One board of the yak's stairs. It rises into view, waits to be dragged, and is laid on its marker, a ghost
// of itself drawn where it belongs, which glows while the board is held.
class YakBoard : public Component {
 public:
  using actionYakBoard = Callback<YakBoard&>;

  actionYakBoard OnYakBoardShowComplete;  // it has risen, and can be taken
  Ref<Sprite> selfSprite;
  Ref<Sprite> spritePos;  // the marker

  bool IsTilted() const { return angleRotate != 0; }
  // Switches it on and brings it up from below the view to where it waits.
  void Show(float delay);
  void TouchDown();
  // Ends the hold. True when it lay near enough to its marker, and now lies there for good; otherwise it has
  // its tilt back, and its holder puts it back where it was taken.
  bool CheckTouchUp();

 protected:
  void OnStart() override;

 private:
  void ShowTutorial();
  void OnShowComplete();
  void OnColorUpdate(float alpha);

  float angleRotate = 0;  // its tilt as it waits
};

}  // namespace pip
