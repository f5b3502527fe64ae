#include "playtest/animals/gestures.h"

#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "journey/animals/animals_animation_general.h"
#include "journey/medical/medical_items.h"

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

// Seconds that the player gives the game.
constexpr float kMeetingSettles = 1;
constexpr float kFirstTapTakes = 0.2f;
constexpr float kPieceSettles = 0.5f;
constexpr float kSlideEnds = 2;
constexpr float kCoverPassesBy = 3;  // such as a bag on its way out
constexpr float kSeesTheGift = 1;    // the monkey opens its mouth
constexpr float kTakesTheGift = 0.6f;
constexpr float kSaysThanks = 1.2f;
constexpr float kKitLeavesWithin = 2;  // for a finished piece of the kit to get out of the view

constexpr float kOnItsSpot = 1;  // units from an instrument's target spot
constexpr float kSliver = 2;     // units of a thing that can pass unseen at the view's edge

bool IsInUse(const AnimalsGeneralMedical& animal, const MedicalMain& piece) {
  const SceneObject& object = piece.Object();
  if (piece.selfItemType == MEDICAL_ITEMS_TYPE::bag || piece.selfItemType == MEDICAL_ITEMS_TYPE::cap)
    return true;
  for (const Ref<SceneObject>& offered : animal.script_MovingObjectController->GetListGO()) {
    if (offered.Get() == &object) return true;
  }
  for (const WatchTouchableObjects& watched : animal.script_TouchableObjectController->list_objects) {
    if (watched.selfObj.Get() == &object) return true;
  }
  // One that lies on its spot, such as the ice on a giraffe's head, is still at work.
  const auto* tool = dynamic_cast<const MedicalItems*>(&piece);
  return tool && Distance(object.Position().xy(), tool->StartPos().xy()) < kOnItsSpot;
}

// More than a sliver of it; what waits beside the view touches its edge.
bool IsInView(const Rect& box) {
  const Rect view = Camera::Main().View();
  const float across = std::min(box.Right(), view.Right()) - std::max(box.Left(), view.Left());
  const float up = std::min(box.Top(), view.Top()) - std::max(box.Bottom(), view.Bottom());
  return across > kSliver && up > kSliver;
}

// A piece of the kit that the child can neither use nor put away, but that is still there to see.
const MedicalMain* FinishedPieceInView(const AnimalsGeneralMedical& animal) {
  for (const Ref<MedicalMain>& piece : animal.list_MedicalItem) {
    if (!piece || !piece->Object().IsActive() || IsInUse(animal, *piece)) continue;
    const Sprite* sprite = piece->selfSprite.Get();
    if (sprite && sprite->colour.a > 0 && IsInView(sprite->Bounds())) return piece.Get();
  }
  return nullptr;
}

// Whenever the bag asks for a tap, the pieces that have done their work have gone, and everything in view
// wears its atlas.
void CheckTheStageAtTheBag(Hand& hand, const AnimalsGeneralMedical& animal) {
  const auto isClear = [&] { return !FinishedPieceInView(animal); };
  if (!hand.WaitUntil(isClear, kKitLeavesWithin)) {
    throw Stuck(FinishedPieceInView(animal)->Object().name + " has done its work but is still in view");
  }
  CheckPicturesInView();
}

}  // namespace

bool TapToBegin(Hand& hand, const AnimalsGeneral& animal, const std::string& name) {
  // Some animals lose their puppet before the meeting ends.
  if (!animal.selfAnim || !animal.selfAnim->Object().Get<AnimalsAnimationGeneral>()->OnAnimalTouchDown)
    return false;
  hand.Wait(kMeetingSettles);
  hand.Shot(name + "-met");
  hand.Tap(Hand::Aim(animal.selfAnim->Bounds(), "the " + name));
  hand.Wait(kFirstTapTakes);
  return true;
}

bool TapWaitingPiece(Hand& hand, const AnimalsGeneralMedical& animal, const std::string& name) {
  for (const WatchTouchableObjects& watched : animal.script_TouchableObjectController->list_objects) {
    const Ref<MedicalMain> piece = watched.SelfComponent<MedicalMain>();
    if (!piece) continue;
    hand.Wait(kPieceSettles);
    if (!piece) return true;
    if (piece->selfItemType == MEDICAL_ITEMS_TYPE::bag) CheckTheStageAtTheBag(hand, animal);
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
  hand.WaitUntil([&] { return !wanted || !tween::Has(*wanted, tween::Kind::Move); }, kSlideEnds);
  const auto isPlain = [&] { return !wanted || !IsCovered(*wanted->Get<Sprite>(), drag.GetListGO()); };
  if (!hand.WaitUntil(isPlain, kCoverPassesBy)) throw Stuck(object.name + " lies hidden behind something");
  if (!wanted) return false;
  hand.Press(Hand::Aim(object.Get<Sprite>()->Bounds(), object.name));
  if (wanted && drag.GetMoveObject() == wanted.Get()) return true;
  hand.Release();
  return false;
}

void DropIntoBucket(Hand& hand, const AnimalsGeneralMedical& animal, const SceneObject& held) {
  const SceneObject& bucket = animal.GetMedicalItem(MEDICAL_ITEMS_TYPE::bucket)->Object();
  hand.WaitUntil([&] { return !tween::Has(bucket); }, kSlideEnds);
  hand.Carry(held, bucket.Position().xy() + Vec2{0, 60});
  hand.Release();
}

bool GiveGift(Hand& hand, const GiftBoxController* box, const std::function<Vec2()>& target,
              const std::string& name) {
  const Ref<MovingObjectController> drag = box ? box->script_MovingObjectController : nullptr;
  SceneObject* gift = drag ? FirstDraggable(*drag) : nullptr;
  if (!gift) return false;
  hand.Shot(name + "-gifts");
  if (!PickUp(hand, *drag, *gift)) return true;
  hand.Wait(kSeesTheGift);
  hand.Shot(name + "-gift-in-hand");
  hand.Carry(*gift, target());
  hand.Release();
  hand.Wait(kTakesTheGift);
  hand.Shot(name + "-gift-given");
  hand.Wait(kSaysThanks);
  hand.Shot(name + "-healed");
  return true;
}

std::function<Vec2()> MouthOf(const AnimalsGeneral& animal) {
  return [puppet = animal.selfAnim] {
    const Bone* mouth = puppet ? puppet->FindBone("mouth") : nullptr;
    if (!mouth) throw Stuck("the animal's mouth has gone");
    return mouth->Bounds().Centre();
  };
}

}  // namespace pip::playtest
