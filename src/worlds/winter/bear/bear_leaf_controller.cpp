/*
 * Makes one leaf for each point of the bedding, keeps the leaves hidden until ShowLeafs, and then
 * lets the child drag them into the den. A leaf joins the drag list only when it has risen, and
 * leaves it when it is laid. Each laid leaf uses up the nearest free point, so the shrinking list
 * of points is the measure of progress, and its end starts the completion.
 */
#include "worlds/winter/bear/bear_leaf_controller.h"

#include <algorithm>
#include <functional>

#include "engine/random.h"
#include "framework/audio/play.h"

namespace pip {

namespace {

constexpr float kRiseStagger = 0.1f;
constexpr float kDepthStep = 0.1f;
constexpr float kFaceBack = 1;
// Where the leaves lie about the controller, before they rise.
constexpr int kLeft = -120, kRight = 100, kDown = -100, kUp = 50;

// Collects the active objects at every depth, parents as well as their children. An inactive
// object is passed over together with all that lies below it.
void AddActiveBelow(const SceneObject& object, std::vector<Ref<SceneObject>>& found) {
  for (SceneObject* child : object.Children()) {
    if (!child->IsActiveSelf()) continue;
    found.push_back(*child);
    AddActiveBelow(*child, found);
  }
}

}  // namespace

void BearLeafController::OnStart() {
  AddActiveBelow(leafPoinContainer->Object(), list_LeafPosition);
  const float z = Object().LocalPosition().z;
  for (std::size_t i = 0; i < list_LeafPosition.size(); ++i) {
    auto& leaf = Instantiate<BearLeaf>(prefab_Leaf);
    leaf.OnBearLeafShowComplete = Call(&BearLeafController::OnBearLeafShowComplete);
    list_Leafs.push_back(leaf);
    leaf.Object().SetParent(Object());
    // Each leaf lies a tenth nearer than the one before, so no two share a depth: the third stands
    // at z - 0.2.
    leaf.Object().SetLocalPosition({static_cast<float>(RandomInt(kLeft, kRight)),
                                    static_cast<float>(RandomInt(kDown, kUp)),
                                    z - kDepthStep * static_cast<float>(i)});
    leaf.Object().SetActive(false);
  }
  script_MovingObjectController->OnMouseUp = Call(&BearLeafController::OnMouseUp);
}

void BearLeafController::ShowLeafs() {
  // Leaves are drawn at random from a copy, so list_Leafs stays whole. They rise a tenth of a
  // second apart, at 0, 0.1, 0.2 and so on.
  std::vector<Ref<BearLeaf>> order = list_Leafs;
  for (int k = 0; !order.empty(); ++k) TakeRandom(order)->Show(kRiseStagger * static_cast<float>(k));
  PlayVoice(VOICE_TYPE::TRUE);
  QueueVoice(VOICE_TYPE::WINTER_BEAR_LEAFS);
}

void BearLeafController::OnBearLeafShowComplete(BearLeaf& leaf) {
  script_MovingObjectController->AddObjectToList(leaf.Object());
}

void BearLeafController::OnMouseUp() {
  MovingObjectController& drag = *script_MovingObjectController;
  SceneObject* held = drag.GetMoveObject();
  if (!held) return;
  const Vec3 pickedUpAt = drag.GetMoveObjectStartPosition();
  drag.SetMovingObjectNull();
  // Points whose objects are gone are dropped first, because the search for the nearest reads the
  // position of every point left.
  std::erase_if(list_LeafPosition, [](const Ref<SceneObject>& point) { return !point; });
  // A leaf let go outside the container goes back to where it was picked up. The check for an
  // empty list also guards the search below, whose result is dereferenced.
  if (!leafPoinContainer->Bounds().Contains(held->Position().xy()) || list_LeafPosition.empty()) {
    held->SetPosition(pickedUpAt);
    return;
  }
  PlaySound(SOUND_TYPE::ITEM_LEAFS);
  Winter_Animals_BearAnimation& bear = *script_Winter_Animals_BearAnimation;
  bear.Happy();
  bear.Normal(kFaceBack);
  const Vec2 at = held->Position().xy();
  const auto nearest = std::ranges::min_element(
      list_LeafPosition, std::less{},
      [at](const Ref<SceneObject>& point) { return Distance(point->Position().xy(), at); });
  // A laid leaf can no longer be dragged, and its point is erased below, so that each point takes
  // one leaf and each leaf covers one point.
  drag.RemoveObjectFromList(*held);
  held->SetPosition((*nearest)->Position());
  list_LeafPosition.erase(nearest);
  // The bedding is done when every point is covered, once.
  if (!list_LeafPosition.empty() || isComplete || !OnBearLeafControllerComplete) return;
  // Set before the delayed call, so that the completion is started only once.
  isComplete = true;
  PlaySound(SOUND_TYPE::ANIMAL_HAPPY_BEAR);
  Invoke(&BearLeafController::LeafComplete, kCompleteAfter);
}

}  // namespace pip
