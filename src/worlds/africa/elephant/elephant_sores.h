#pragma once

#include "engine/sprite.h"

namespace pip {

// One sore. Once touched, it lights up white and fades away.
class ElephantSores : public Component {
 public:
  Ref<Sprite> selfSprite;         // its bounds are where the swab takes effect
  Ref<Sprite> additiionalSprite;  // the highlight; optional
  // An optional second layer of each, which fades along with it.
  Ref<Sprite> selfSR;
  Ref<Sprite> additiionalSR;

  void StartTreat();
  bool IsTreat() const { return isTreat; }

 private:
  void OnColorScoreWhiteShow(float alpha);
  void OnColorScoreWhiteComplete();
  void OnColorScoreHide(float alpha);
  void OnColorScoreHideComplete() {}

  bool isTreat = false;
};

}  // namespace pip
