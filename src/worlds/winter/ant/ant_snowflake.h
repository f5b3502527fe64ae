#pragma once

#include "engine/sprite.h"

namespace pip {

// One of the snowflakes that the ant sends down once her castle stands. It takes a pattern of its own, comes
// in just above the view and falls through it; one that is dropped anywhere but on the lock tumbles away.
class AntSnowflake : public Component {
 public:
  static constexpr int kPatterns = 9;

  Ref<Sprite> selfSprite;

  int PatternId() const { return patternId; }
  void Fall();
  void FallDown();

 protected:
  void OnStart() override;

 private:
  float BelowView() const;
  void OnFallDownComplete() { Object().Destroy(); }

  int patternId = 1;
};

}  // namespace pip
