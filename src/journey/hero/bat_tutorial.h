#pragma once

#include "engine/sprite.h"

namespace pip {

// The hand that shows an idle child how to steer: it fades in, then slides out and back until it is hidden.
class Bat_Tutorial : public Component {
 public:
  Ref<Sprite> selfSprite;

  void Show();
  void Hide();

 private:
  void OnCreate() override;
  void OnColorUpdate(float val) { selfSprite->colour = Colour::White(val); }
  void OnShowComplete();
  void Move();
  void OnMoveComplete() { SetStartPos(); }
  void SetStartPos();

  Vec3 startPos;  // local, like endPos
  Vec3 endPos;
  bool isPlayVoice = false;  // every other slide speaks
};

}  // namespace pip
