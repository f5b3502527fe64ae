#pragma once

#include <memory>
#include <vector>

#include "engine/sprite.h"

namespace pip {

// One of the six nails for the yak's stairs. It rises into view, is dragged by its tip into a free slot where
// a board crosses a post, and is struck there with the hammer.
class YakNail : public Component {
 public:
  using actionYakNail = Callback<YakNail&>;
  // The free slots, one list that every nail shares: a slot leaves it when a nail is set into it.
  using Slots = std::shared_ptr<std::vector<Ref<SceneObject>>>;

  static constexpr float kSetAngle = -25;

  actionYakNail OnYakNailShowComplete;  // it has risen, and can be taken
  Ref<Sprite> selfSprite;
  Ref<SceneObject> workPointGO;  // the middle of its head, which the hammer must reach
  Slots list_SnailsPos;

  bool IsInPos() const { return isInPos; }
  void Show(float delay);
  // Sets it into the nearest free slot, if that is near enough, and says whether it did.
  bool CheckPos();
  // It has been struck: it shows its head driven into the wood.
  void SetUsed();
  // A hint: it blinks, faintly, for as long as it lives.
  void StartFade();

 private:
  void OnShowComplete() { OnYakNailShowComplete(*this); }
  void OnColorUpdate(float alpha) { selfSprite->colour = {1, 1, 1, alpha}; }

  bool isInPos = false;
};

}  // namespace pip
