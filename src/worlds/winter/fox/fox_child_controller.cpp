/*
 * Runs the waves of little ones and judges each one that the child drags. StartGeneration draws a
 * wave and enters it in the drag and in list_Childs; a press holds one and sends the others down,
 * and a release gives it to the fox or lets it fall. Each one leaves through
 * OnFoxChildHideComplete, and the next wave is called once the list is empty. The cubs are counted
 * before a wave, so the task completes only after the last one has cleared.
 */
#include "worlds/winter/fox/fox_child_controller.h"

#include <algorithm>

#include "engine/random.h"
#include "engine/tween.h"
#include "framework/audio/play.h"

namespace pip {

namespace {

constexpr float kRiseStagger = 0.25f;
constexpr float kSinkStagger = 0.1f;
constexpr float kNextWave = 1;
constexpr float kPraiseTime = 1;

}  // namespace

// With 0 to 2 cubs caught a wave brings two little ones, with 3 or 4 it brings three.
int FoxChildController::WaveSize(int caught) { return caught < 3 ? 2 : caught < 5 ? 3 : 4; }

void FoxChildController::OnStart() {
  script_MovingObjectController->OnMouseDown = Call(&FoxChildController::OnMouseDown);
  script_MovingObjectController->OnMouseUp = Call(&FoxChildController::OnMouseUp);
}

FoxChildController::ChildPrefab FoxChildController::GetRandomChild(std::vector<ChildPrefab>& prefabs,
                                                                   bool isFox) {
  // Draws until the kind matches, so the list must still hold one of that kind or the loop does
  // not end. A wave of three needs one cub and two others.
  for (;;) {
    const int index = RandomIndex(prefabs);
    if (prefabs[index].isFox != isFox) continue;
    ChildPrefab chosen = prefabs[index];
    prefabs.erase(prefabs.begin() + index);
    return chosen;
  }
}

SceneObject& FoxChildController::GetRandomPointPos() {
  // Needs at least one active point. A point is switched off while taken, and the little one
  // switches it on again as it goes.
  for (;;) {
    SceneObject& point = *list_PointsToShow[RandomIndex(list_PointsToShow)];
    if (!point.IsActive()) continue;
    point.SetActive(false);
    return point;
  }
}

void FoxChildController::StartGeneration() {
  if (foxChildCatch >= MAX_CHILD_COUNT) {
    OnFoxChildControllerComplete();
    return;
  }
  // A copy, because each template drawn is removed from it: no entry is used twice in a wave, and
  // the next wave has them all again.
  std::vector<ChildPrefab> prefabs = list_ChildPrefab;
  std::vector<Ref<FoxChild>> wave;
  for (int i = 0; i < WaveSize(foxChildCatch); ++i) {
    // Only the first is a cub. The wave is then shown in random order, so the delay does not give
    // her away.
    auto& child = Instantiate<FoxChild>(GetRandomChild(prefabs, i == 0).build);
    child.Object().SetParent(Object());
    wave.push_back(child);
  }
  for (int k = 0; !wave.empty(); ++k) {
    FoxChild& child = *TakeRandom(wave);
    child.Show(GetRandomPointPos(), kRiseStagger * static_cast<float>(k));
    child.OnFoxChildHideComplete = Call(&FoxChildController::OnFoxChildHideComplete);
    script_MovingObjectController->AddObjectToList(child.Object());
    list_Childs.push_back(child);
  }
}

void FoxChildController::OnMouseDown() {
  SceneObject* held = script_MovingObjectController->GetMoveObject();
  FoxChild* child = held ? held->Get<FoxChild>() : nullptr;
  if (!child) return;
  if (!child->isCanGet) {
    script_MovingObjectController->SetMovingObjectNull();
    return;
  }
  child->isCatch = true;
  child->isFox ? Fox().Happy() : Fox().Normal();
  for (std::size_t i = 0; i < list_Childs.size(); ++i) {
    // One caught earlier may still be falling, running off or in the fox's hands, and must not be
    // sent back to its hole.
    FoxChild* other = list_Childs[i].Get();
    if (other && !other->isCatch) other->Hide(kSinkStagger * static_cast<float>(i));
  }
  script_FoxController->HillShow();
  // Ends its own wait or sinking, which would pull it out of the child's hand. This has to come
  // before TouchDown, which starts a new tween.
  tween::Stop(child->Object());
  child->MoveStop();
  child->TouchDown();
}

void FoxChildController::OnMouseUp() {
  SceneObject* held = script_MovingObjectController->GetMoveObject();
  FoxChild* child = held ? held->Get<FoxChild>() : nullptr;
  if (!child) return;
  script_MovingObjectController->SetMovingObjectNull();
  child->StopTurning();
  const Vec2 at = child->Object().Position().xy();
  const bool over = Fox().selfAnim->Bounds().Contains(at);
  // A cub let go over the fox stays with her if her hands are free; if not, it falls without a
  // word. Anything else falls and makes her sad, and the voice speaks only if it was over her.
  bool falls = true;
  if (child->isFox && over) {
    if (script_FoxController->AddChild(*child)) {
      falls = false;
      script_MovingObjectController->RemoveObjectFromList(child->Object());
      Fox().Happy();
      Fox().Sad(kPraiseTime);
      ++foxChildCatch;
      PlayVoice(VOICE_TYPE::TRUE);
    }
  } else {
    if (over) PlayVoice(VOICE_TYPE::FALSE);
    Fox().Sad();
  }
  script_FoxController->HillHide();
  if (falls) child->FallGround();
}

void FoxChildController::OnFoxChildHideComplete(FoxChild& child) {
  std::erase_if(list_Childs, [&child](const auto& other) { return !other || other.Get() == &child; });
  script_MovingObjectController->RemoveObjectFromList(child.Object());
  // A cub handed over stays in the list until the fox has carried it down, so the next wave waits
  // for her too.
  if (list_Childs.empty()) Invoke(&FoxChildController::StartGeneration, kNextWave);
}

}  // namespace pip
