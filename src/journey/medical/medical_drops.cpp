/*
 * Releases drops at a limited rate and reuses them. ShowDrop gets one from getDrop and starts its
 * fall, and the landed drop comes back through addDrop.
 */
#include "journey/medical/medical_drops.h"

#include "engine/clock.h"

namespace pip {

FishDrop* MedicalDrops::ShowDrop(Vec3 fallPos) {
  const float now = clocks::FixedTime();
  if (now - dropTimeout < MAX_DROP_TIME) return nullptr;
  dropTimeout = now;
  FishDrop& drop = getDrop();
  drop.Fall(fallPos);
  return &drop;
}

FishDrop& MedicalDrops::getDrop() {
  Ref<FishDrop> drop;
  // Entries whose drop no longer exists are discarded until a live one turns up.
  while (!list_Drops.empty() && !drop) {
    drop = list_Drops.front();
    list_Drops.erase(list_Drops.begin());
  }
  if (!drop) {
    SceneObject& object = Instantiate(prefab_Drop);
    object.SetParent(Object());
    drop = *object.Get<FishDrop>();
    drop->SetScript_Parent(*this);
  }
  SceneObject& object = drop->Object();
  object.SetPosition(workPointGO->Position());
  // Depth scale stays 1, because Fall grows only x and y.
  object.SetLocalScale({0, 0, 1});
  object.SetActive(true);
  return *drop;
}

void MedicalDrops::addDrop(FishDrop& objScript) {
  list_Drops.emplace_back(objScript);
  objScript.Object().SetActive(false);
}

}  // namespace pip
