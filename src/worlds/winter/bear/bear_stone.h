#pragma once

#include <vector>

#include "engine/sprite.h"

namespace pip {

// One of the stones that the child lays on the rim of the den, with its glow, which hints at it or at a spot
// where it can go.
class BearStone : public Component {
 public:
  static constexpr float kReach = 50;  // how near a spot, across and up, it must be let go

  Callback<BearStone&> OnBearStoneShowComplete;
  Ref<Sprite> selfSprite;
  Ref<Sprite> spriteHelp;
  std::vector<Ref<SceneObject>> list_PositionsGO;  // the spots that it may take

  void Show(float delay);
  // Takes the nearest free spot within reach, if any. The spot is used up.
  bool CheckPosition();
  // The glow back on the stone, or on a random free spot.
  void PutUp();
  void PutDown();
  void ShowHelpStart();
  void ShowHelpEnd();

 private:
  void OnStart() override;
  void OnColorUpdate(float alpha);
  void OnShown() { OnBearStoneShowComplete(*this); }
};

}  // namespace pip
