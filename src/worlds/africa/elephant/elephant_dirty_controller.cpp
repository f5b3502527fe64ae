/*
 * Rubs mud off the elephant a little per call, by lowering the alpha of a patch under the object's
 * position.
 */
#include "worlds/africa/elephant/elephant_dirty_controller.h"

#include "worlds/africa/elephant/blemish_search.h"

namespace pip {

namespace {

constexpr float kAlphaPerRub = 0.01f;

}  // namespace

float ElephantDirtyController::CheckDirty(const SceneObject& obj) {
  Sprite* patch = SearchBlemishes(
      list_DirtySprites, [](const Sprite& mud) { return mud.colour.a <= 0; },
      [&](const Sprite& mud) { return mud.Bounds().Contains(obj.Position().xy()); }, isClean,
      OnElephantDirtyClean);
  if (!patch) return 0;
  // Takes no more than is left, so the last rub ends at exactly 0: from 0.005 it removes 0.005.
  const float removed = std::min(patch->colour.a, kAlphaPerRub);
  patch->colour = Colour::White(patch->colour.a - removed);
  return removed;
}

}  // namespace pip
