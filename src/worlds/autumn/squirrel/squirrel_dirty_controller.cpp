#include "worlds/autumn/squirrel/squirrel_dirty_controller.h"

#include "engine/clock.h"
#include "framework/stage/depth.h"

namespace pip {

namespace {

constexpr float kInterval = 0.25f;

}  // namespace

void SquirrelDirtyController::GenerateDirty(Vec3 from) {
  const float now = clocks::FixedTime();
  if (timeDirtyGen >= 0 && now - timeDirtyGen < kInterval) return;
  timeDirtyGen = now;
  SquirrelDirty& dirty = getDirty();
  dirty.Object().SetPosition(from + depth::kJustBehind);
  dirty.Move({dirtyPosMove, 0});
  dirtyPosMove.x = -dirtyPosMove.x;
}

SquirrelDirty& SquirrelDirtyController::getDirty() {
  std::erase_if(list_Dirtys, [](const Ref<SquirrelDirty>& dirty) { return !dirty; });
  if (!list_Dirtys.empty()) {
    SquirrelDirty& dirty = *list_Dirtys.front();
    list_Dirtys.erase(list_Dirtys.begin());
    dirty.Object().SetActive(true);
    return dirty;
  }
  SceneObject& object = Instantiate(prefab_DirtyScript);
  object.SetParent(Object());
  auto& dirty = *object.Get<SquirrelDirty>();
  dirty.SetScript_Parent(*this);
  return dirty;
}

void SquirrelDirtyController::addDirty(SquirrelDirty& dirty) {
  list_Dirtys.push_back(dirty);
  dirty.Object().SetActive(false);
  dirty.Object().SetLocalScale({1, 1, 1});
}

}  // namespace pip
