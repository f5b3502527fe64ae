/*
 * Sends a bubble straight up by 100 to 200 units while it fades and swells, and at the end puts it
 * back in the pool's bubble list.
 */
#include "worlds/autumn/wolf/wolf_partical_bubble.h"

#include "engine/random.h"
#include "engine/tween.h"
#include "worlds/autumn/wolf/wolf_partical_controller.h"

namespace pip {

void WolfParticalBubble::Fly() {
  const float time = RandomReal(0.75f, 1.25f);
  const float size = RandomReal(0.25f, 1);
  const float growth = RandomReal(0, 0.25f);
  Object().SetLocalScale({size, size, size});
  StartFlight(time, Ease::Linear, {0, static_cast<float>(RandomInt(100, 200))}, Ease::InSine);
  // Growth is added, not multiplied: a size of 0.5 with a growth of 0.2 ends at 0.7.
  tween::ScaleTo(Object(), {.x = size + growth, .y = size + growth}, {.time = time, .ease = Ease::Linear});
}

void WolfParticalBubble::GiveBack() { script_WolfParticalController->addBubbles(*this); }

}  // namespace pip
