#pragma once

#include "engine/sprite.h"

namespace pip {

// The lock that drops onto the ant's door when her castle stands. It shows one of the snowflakes' patterns,
// and only a snowflake of that pattern opens it.
class AntCastleLock : public Component {
 public:
  Ref<Sprite> spriteLock;
  Ref<Sprite> spritePattern;

  int PatternId() const { return patternId; }
  // Comes down onto the door, and raises the action when it has landed.
  void Show(const Callback<>& onLanded);
  // Drops below the view, with whatever it holds.
  void Hide();

 protected:
  void OnStart() override;

 private:
  void OnHideComplete() {}

  int patternId = 1;
};

}  // namespace pip
