#pragma once

#include <string_view>

#include "engine/sprite.h"

namespace pip {

// A picture hidden by the road. Tapped while the bat roams, it flies into the backpack.
class Backetpack_SearchItem : public Component {
 public:
  static constexpr int MAX_ITEMS_COUTN = 20;

  Ref<Sprite> selfSprite;

  void SetItemName(std::string_view name) { selfSprite->SetImage(name); }
  void OnLevelTouch();

 private:
  void OnStart() override;
  void OnMessage(std::string_view message) override;
  void MoveToFront();
  void MoveToBacketpack();
  void OnMoveToBacketpackComplete();
};

}  // namespace pip
