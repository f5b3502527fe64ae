#pragma once

#include "engine/clock.h"
#include "journey/stars/stars_one_star.h"

namespace pip {

// Turning rays behind the star to touch, whose pulse alone leaves it as small as the rest every other second.
// It is kept beside the star: as its child it would widen the place where a press takes it.
class StarHalo : public Component {
 public:
  StarHalo(Ref<StarsOneStar> star, Ref<Sprite> rays) : star_(star), rays_(rays) { rays_->colour.a = 0; }

 private:
  static constexpr float kFadeTime = 0.2f;
  static constexpr float kDegreesPerSecond = -30;

  void OnStep() override {
    // A star that has been taken still counts as lit while it shrinks away.
    const bool waits = star_ && star_->IsStarActive() && star_->Object().LocalScale().x == 1;
    if (waits) Object().SetPosition(star_->Object().Position().xy());
    const float change = (waits ? 1 : -1) * clocks::DeltaTime() / kFadeTime;
    rays_->colour.a = std::clamp(rays_->colour.a + change, 0.f, 1.f);
    Object().SetLocalRotation(Object().LocalRotation() + kDegreesPerSecond * clocks::DeltaTime());
  }

  Ref<StarsOneStar> star_;
  Ref<Sprite> rays_;
};

}  // namespace pip
