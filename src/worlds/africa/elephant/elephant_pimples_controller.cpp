/*
 * Looks for a pimple under the cream's nozzle, not under the tube's own position, and skips those
 * whose alpha has dropped below 1, even to 0.99.
 */
#include "worlds/africa/elephant/elephant_pimples_controller.h"

#include "journey/medical/medical_cream.h"
#include "worlds/africa/elephant/blemish_search.h"

namespace pip {

Sprite* ElephantPimplesController::CheckPimples(const MedicalMain& obj) {
  const Vec2 nozzle = obj.Script_ChildObject<MedicalCream>()->workObjectGO->Position().xy();
  return SearchBlemishes(
      list_PimplesSprites, [](const Sprite& pimple) { return pimple.colour.a < 1; },
      [&](const Sprite& pimple) { return pimple.Bounds().Contains(nozzle); }, isClean,
      OnElephantPimplesClean);
}

}  // namespace pip
