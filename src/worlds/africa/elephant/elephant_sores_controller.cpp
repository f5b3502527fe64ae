/*
 * Finds a sore under the object by its sprite's bounds, passing over those whose treatment has
 * begun, even if they are still fading.
 */
#include "worlds/africa/elephant/elephant_sores_controller.h"

#include "worlds/africa/elephant/blemish_search.h"

namespace pip {

ElephantSores* ElephantSoresController::CheckPimples(const SceneObject& obj) {
  return SearchBlemishes(
      list_Sores, [](const ElephantSores& sore) { return sore.IsTreat(); },
      [&](const ElephantSores& sore) { return sore.selfSprite->Bounds().Contains(obj.Position().xy()); },
      isClean, OnElephantSoresClean);
}

}  // namespace pip
