/*
 * Fits found pictures onto their silhouettes in the backpack and reports how far that has come.
 * Progress is read from the positions of the pictures and the list of loose pieces, so no tally is
 * kept here. BackpackNeedsAttention says when to call PlayBackpack, which makes one gesture or
 * waits.
 */
#include "playtest/backpack_player.h"

#include "engine/tween.h"
#include "journey/backpack/backetpack_controller.h"

namespace pip::playtest {
namespace {

Backetpack_Controller& Backpack() { return *Backetpack_Controller::instance; }

const auto& FoundPictures() { return Backpack().script_Backetpack_Cloth->Items(); }

// The chosen pack must list the picture's image name, for that is the key of the search.
Vec2 SilhouetteOf(const Backetpack_SearchItem& picture) {
  const auto& pack = Backpack().ChosenPack().List_ItemsStruct();
  const auto match =
      std::ranges::find(pack, picture.selfSprite->ImageName(), &Backetpack_ItemsStruct::itemImgName);
  return match->itemSprite->Object().Position().xy();
}

// Lying within one unit is not enough: the drag controller must also have dropped the picture from
// its list of loose pieces.
bool IsFitted(const Ref<Backetpack_SearchItem>& picture) {
  const auto loose = Backpack().script_Backetpack_Cloth->script_MovingObjectController->GetListGO();
  return Distance(picture->Object().Position().xy(), SilhouetteOf(*picture)) < 1 &&
         std::ranges::count(loose, Ref<SceneObject>(picture->Object())) == 0;
}

// Pictures may lie on one another, so the hand sees which it has got before it goes on.
void FitAPicture(Hand& hand, const Backetpack_SearchItem& wanted) {
  hand.Press(Hand::Aim(wanted.selfSprite->Bounds(), "a found picture"));
  if (const SceneObject* held =
          Backpack().script_Backetpack_Cloth->script_MovingObjectController->GetMoveObject()) {
    hand.Carry(*held, SilhouetteOf(*held->Get<Backetpack_SearchItem>()));
  }
  hand.Release();
}

}  // namespace

int FittedPictures() {
  return Backetpack_Controller::instance ? static_cast<int>(std::ranges::count_if(FoundPictures(), IsFitted))
                                         : 0;
}

int Silhouettes() {
  return Backetpack_Controller::instance ? static_cast<int>(Backpack().ChosenPack().List_ItemsStruct().size())
                                         : 0;
}

bool BackpackNeedsAttention() {
  if (!Backetpack_Controller::instance) return false;
  // With 5 silhouettes, 5 found pictures and 3 fitted this holds. With 4 found it holds just while
  // the panel is out, so that it gets closed.
  return Backpack().IsPanelOut() ||
         (std::ssize(FoundPictures()) == Silhouettes() && FittedPictures() < Silhouettes());
}

void PlayBackpack(Hand& hand) {
  Backetpack_Cloth& panel = *Backpack().script_Backetpack_Cloth;
  if (!Backpack().IsShow() || (Backpack().IsPanelOut() && tween::Has(panel.Object()))) return hand.Wait();
  const auto loose = std::ranges::find_if_not(FoundPictures(), IsFitted);
  const bool anyLoose = loose != FoundPictures().end();
  if (Backpack().IsActive()) hand.Shot(anyLoose ? "backpack-open" : "backpack-fitted");
  if (Backpack().IsActive() && anyLoose) return FitAPicture(hand, **loose);
  // The same tap opens an inactive panel and closes one on which nothing is loose.
  hand.Tap(Hand::Aim(Backpack().selfSprite->Bounds(), "the backpack"));
}

}  // namespace pip::playtest
