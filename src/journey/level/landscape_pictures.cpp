/*
 * Hangs the backpack's pictures on the road's markers. Hidden markers are drawn first, and open
 * ones when those run out. Each place must pass CheckSearchObjectsPos, which looks at the trains,
 * the animals, the road's decorations and the pictures already placed, so the first three have to
 * be laid before GenerateSearchObjects runs.
 */
#include "engine/log.h"
#include "engine/random.h"
#include "framework/config/config_main.h"
#include "journey/backpack/backetpack_controller.h"
#include "journey/backpack/backetpack_search_item.h"
#include "journey/level/animals_listener.h"
#include "journey/level/landscape_paralax_controller.h"
#include "journey/level/level_touch_controller.h"
#include "journey/train/train_controller.h"

namespace pip {
namespace {

// Two thirds of a view on either side: with a view 1500 wide, a place less than 1000 from a
// meeting's camera point is refused.
constexpr float kViewWidthsFromMeetings = 1 / 1.5f;
constexpr float kLeastFromRails = 1000;
constexpr float kLeastFromEachOther = 300;

}  // namespace

void Landscape_ParalaxController::GenerateSearchObjects() {
  if (!prefab_SearchItem) return;
  std::vector<Landscape_HidenPoint*> hidden;
  std::vector<Landscape_HidenPoint*> open;
  for (auto* marker : paralax.front().levelContainerGO->GetAllInChildren<Landscape_HidenPoint>()) {
    (marker->isHiden ? hidden : open).push_back(marker);
  }

  std::vector<std::string> names = Backetpack_Controller::instance->ChosenPack().GetListGenerationItem();
  // TakeRandom has to remove what it returns: that is what ends this loop when places are refused.
  // A name is drawn after its place has passed, so a refusal costs no picture.
  while (!names.empty() && !(hidden.empty() && open.empty())) {
    const Landscape_HidenPoint& marker = *TakeRandom(hidden.empty() ? open : hidden);
    Vec3 place = marker.Object().Position();
    if (!CheckSearchObjectsPos(place, marker.isHiden)) continue;

    auto& item = Instantiate<Backetpack_SearchItem>(prefab_SearchItem);
    item.SetItemName(TakeRandom(names));
    const float angle = marker.Object().Rotation();
    item.Object().SetRotation(angle);
    item.Object().SetParent(LevelTouchController::instance->Object());
    // Moves the centre half a height along the marker's own upward direction, so that the foot
    // stays on the marker: at angle 0 a picture 200 high goes up by 100.
    if (marker.isHiden) {
      place = place + Vec3{Affine::From({}, angle, {1, 1}) * Vec2{0, item.selfSprite->Size().y / 2}, 0};
    }
    item.Object().SetPosition(place);
    list_SearchItems.emplace_back(item);
    LevelTaps().AddWatchObject(item.Object(), item);
  }
  LogInfo("lost objectToGeneration = " + std::to_string(names.size()));
}

bool Landscape_ParalaxController::CheckSearchObjectsPos(Vec3 pos, bool isHiden) const {
  // Both trains are indexed below. With fewer than two, every place is refused and the level gets
  // no pictures.
  if (list_Trains.size() < 2) return false;
  const float meetingReach = ConfigMain::CameraSize().x * kViewWidthsFromMeetings;
  for (const Ref<AnimalsListener>& animal : list_Animals) {
    if (std::abs(pos.x - animal->camPointPositionGO->Position().x) < meetingReach) return false;
  }
  const Rect arrival = list_Trains[0]->script_objectSizeGetterRoad->ObjectRect();
  const Rect departure = list_Trains[1]->script_objectSizeGetterRoad->ObjectRect();
  if (pos.x < arrival.Right() + kLeastFromRails) return false;
  // Keeps a whole width from the middle of the road piece, not from its edge: centred at 19000 and
  // 2000 wide, it sets the limit at 19000 - 2000 - 1000 = 16000.
  if (pos.x > departure.Centre().x - departure.width - kLeastFromRails) return false;
  if (isHiden) return true;

  for (const Ref<Sprite>& decoration : paralax.front().list_DecorationObjects) {
    // The decoration's own y stands in for the place's, so in effect x alone decides: a place high
    // above a decoration is refused too.
    if (decoration && decoration->Bounds().Contains({pos.x, decoration->Object().Position().y})) return false;
  }
  return std::ranges::none_of(list_SearchItems, [pos](const Ref<Backetpack_SearchItem>& item) {
    return Distance(item->Object().Position().xy(), pos.xy()) < kLeastFromEachOther;
  });
}

}  // namespace pip
