/*
 * Shows a chip's picture by its kind and sends it off by its offset, growing to full size as it
 * fades, then hands it back to the pool's chip list.
 */
#include "worlds/autumn/wolf/wolf_partical_dirty.h"

#include "engine/random.h"
#include "engine/tween.h"
#include "worlds/autumn/wolf/wolf_partical_controller.h"

namespace pip {

void WolfParticalDirty::SetProblemType(PROBLEM_TYPE type) {
  // A reused chip of the same kind already shows the right picture, so only a change of kind sets
  // it again.
  if (type == problemType) return;
  problemType = type;
  SetImages();
}

void WolfParticalDirty::SetImages() {
  if (problemType == PROBLEM_TYPE::dirty) selfSprite->SetImage("dirty_part_1");
  if (problemType == PROBLEM_TYPE::caries) selfSprite->SetImage("dirty_part_2");
}

void WolfParticalDirty::Fly() {
  const float time = RandomReal(0.25f, 0.5f);
  const float size = RandomReal(0.5f, 0.95f);
  Object().SetLocalScale({size, size, size});
  StartFlight(time, Ease::InOutSine, posBy, Ease::InSine);
  tween::ScaleTo(Object(), {.x = 1, .y = 1}, {.time = time, .ease = Ease::Linear});
}

void WolfParticalDirty::GiveBack() { script_WolfParticalController->addDirty(*this); }

}  // namespace pip
