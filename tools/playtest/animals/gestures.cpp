#include "playtest/animals/gestures.h"

#include "engine/scene.h"
#include "engine/tween.h"
#include "journey/animals/animals_animation_general.h"

namespace pip::playtest {
namespace {

constexpr int kSamples = 6;
constexpr float kLeastSeen = 0.2f;
constexpr float kSolidShare = 0.8f;  // of a picture's box, each way

// The boxes of the sprites and bones that are painted over a thing, but for its own and for other loose
// things, which the child can move away.
std::vector<Rect> Screens(const Sprite& thing, const MovingObjectController::ObjectList& loose) {
  std::vector<Rect> boxes;
  for (const Renderer* renderer : FindAll<Renderer>()) {
    if (renderer->Depth() >= thing.Depth()) continue;
    bool isLoose = false;
    for (SceneObject* object = &renderer->Object(); object; object = object->Parent()) {
      isLoose |= object == &thing.Object() || std::ranges::count(loose, Ref<SceneObject>(object)) > 0;
    }
    if (isLoose) continue;
    if (const auto* sprite = dynamic_cast<const Sprite*>(renderer); sprite && sprite->colour.a == 1) {
      boxes.push_back(sprite->Bounds());
    } else if (const auto* skeleton = dynamic_cast<const Skeleton*>(renderer)) {
      for (const Ref<Bone>& bone : skeleton->Bones()) {
        if (bone->shown) boxes.push_back(bone->Bounds());
      }
    }
  }
  return boxes;
}

// A player that reads the scene finds a hidden thing all the same. A child does not.
bool IsCovered(const Sprite& thing, const MovingObjectController::ObjectList& loose) {
  const auto screens = Screens(thing, loose);
  const Rect box = thing.Bounds();
  int seen = 0;
  for (int i = 0; i < kSamples * kSamples; ++i) {
    const Vec2 share = Vec2{i % kSamples + 0.5f, i / kSamples + 0.5f} / kSamples;
    const Vec2 point = Vec2{box.x, box.y} + box.Size() * share;
    seen += std::ranges::none_of(screens, [point](const Rect& screen) {
      return Rect::Around(screen.Centre(), screen.Size() * kSolidShare).Contains(point);
    });
  }
  return seen < kLeastSeen * kSamples * kSamples;
}

}  // namespace

bool TapToBegin(Hand& hand, AnimalsGeneral& animal, const std::string& name) {
  if (!animal.selfAnim->Object().Get<AnimalsAnimationGeneral>()->OnAnimalTouchDown) return false;
  hand.Wait(1);
  hand.Shot(name + "-met");
  hand.Tap(Hand::Aim(animal.selfAnim->Bounds(), "the " + name));
  hand.Wait(0.2f);
  return true;
}

bool TapWaitingPiece(Hand& hand, AnimalsGeneral& animal, const std::string& name) {
  for (const WatchTouchableObjects& watched : animal.script_TouchableObjectController->list_objects) {
    const Ref<MedicalMain> piece = watched.SelfComponent<MedicalMain>();
    if (!piece) continue;
    hand.Wait(0.5f);
    if (!piece) return true;
    hand.Shot(name + "-" + piece->Object().name + "-waits");
    hand.Tap(Hand::Aim(piece->selfSprite->Bounds(), piece->Object().name));
    return true;
  }
  return false;
}

SceneObject* FirstDraggable(const MovingObjectController& drag) {
  if (drag.isWaitForMove) return nullptr;
  for (const auto& object : drag.GetListGO()) {
    if (object && object->IsActive()) return object.Get();
  }
  return nullptr;
}

bool PickUp(Hand& hand, const MovingObjectController& drag, SceneObject& object) {
  const Ref<SceneObject> wanted = object;
  hand.WaitUntil([&] { return !wanted || !tween::Has(*wanted, tween::Kind::Move); }, 2);
  // What passes in front of it, such as a bag that is leaving, gets time to do so.
  const auto isPlain = [&] { return !wanted || !IsCovered(*wanted->Get<Sprite>(), drag.GetListGO()); };
  if (!hand.WaitUntil(isPlain, 3)) throw Stuck(object.name + " lies hidden behind something");
  if (!wanted) return false;
  hand.Press(Hand::Aim(object.Get<Sprite>()->Bounds(), object.name));
  if (wanted && drag.GetMoveObject() == wanted.Get()) return true;
  hand.Release();
  return false;
}

void DropIntoBucket(Hand& hand, AnimalsGeneralMedical& animal, SceneObject& held) {
  const SceneObject& bucket = animal.GetMedicalItem(MEDICAL_ITEMS_TYPE::bucket)->Object();
  hand.WaitUntil([&] { return !tween::Has(bucket); }, 2);
  hand.Carry(held, bucket.Position().xy() + Vec2{0, 60});
  hand.Release();
}

}  // namespace pip::playtest
