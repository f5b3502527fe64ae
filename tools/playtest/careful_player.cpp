/*
 * Chooses the next gesture that brings a run through one world, from the menu to the departing
 * train. Act picks a handler by pop-up and scene, and PlayWorld then goes by the state of the bat:
 * in a meeting, free to fly, or seated. The diary tells what is finished, while the level itself
 * tells which pictures are still hidden. The handlers return after a gesture or a wait, and the
 * next call judges the stage anew. Stuck is thrown where waiting could not help.
 */
#include "playtest/careful_player.h"

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/tween.h"
#include "framework/config/config_main.h"
#include "framework/effects/camera_fade_controller.h"
#include "framework/ui/popup_controller.h"
#include "journey/backpack/backetpack_controller.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/landscape_paralax_controller.h"
#include "journey/level/level_touch_controller.h"
#include "journey/menu/main_menu_buttons.h"
#include "journey/train/train_controller.h"
#include "playtest/backpack_player.h"
#include "playtest/flight.h"
#include "playtest/meetings.h"

namespace pip::playtest {
namespace {

constexpr float kCruisingHeight = 130;
constexpr float kSearchingHeight = -90;  // from here the view reaches down to the road
// The margin that Collect keeps from the edges of the view and FlyToMeeting from a trigger that is
// switched off.
constexpr float kWellInside = 120;
// Seconds that the player gives the game.
constexpr float kMenuSettles = 0.5f;
constexpr float kTrainStops = 1;
constexpr float kTrainLeaves = 2.5f;

void TapButton(Hand& hand, const ButtonsMain& button, const std::string& what) {
  // A button on the move would no longer be where the hand aims, so the tap is left to a later
  // call.
  if (button.isDisable || tween::Has(button.Object(), tween::Kind::Move)) return hand.Wait();
  hand.Tap(Hand::Aim(button.Object().GetInChildren<Sprite>()->Bounds(), what));
  hand.Wait();
}

float XOf(const Component& component) { return component.Object().Position().x; }

// The leftmost that has not been tapped yet.
Backetpack_SearchItem* NextHiddenPicture() {
  Backetpack_SearchItem* next = nullptr;
  for (const Ref<Backetpack_SearchItem>& picture : TheLevel().list_SearchItems) {
    // A picture counts as hidden for as long as it is a child of the level's touch object. With
    // none left the result is null.
    const bool hidden = picture->Object().Parent() == &LevelTouchController::instance->Object();
    if (hidden && (!next || XOf(*picture) < XOf(*next))) next = picture.Get();
  }
  return next;
}

}  // namespace

void CarefulPlayer::Act() {
  const std::string& scene = scenes::Current();
  // This comes before the scenes, as a pop-up may be open in whichever of them is current.
  if (PopUp_Controller::isPopUpOpen) return ClosePopUp();
  if (scene == kMainMenuScene) return ChooseWorld();
  if (scene == ConfigMain::GetStringByGameList(options_.world)) return PlayWorld();
  // A landscape that is not the chosen world is left by way of the menu.
  if (Landscape_ParalaxController::instance)
    return TapButton(hand_, *TheLevel().buttonMainMenu, "the menu button");
  if (clocks::SinceSceneLoad() >= CameraFadeController::timeCameraFade - clocks::kStep) {
    hand_.Shot(scene == kLoadingScene ? "loading" : "first-scene");
  }
  hand_.Wait(clocks::kStep);
}

void CarefulPlayer::ClosePopUp() {
  const auto* popUp = Find<PopUp_Controller>();
  // The pop-up is ready once the game's time stands still and the panel has stopped sliding.
  if (!popUp || clocks::TimeScale() != 0 || tween::Has(popUp->Object(), tween::Kind::Move))
    return hand_.Wait();
  hand_.Shot("pop-up");
  TapButton(hand_, *popUp->buttonClose, "the close button");
}

void CarefulPlayer::ChooseWorld() {
  for (const MainMenu_Buttons* button : FindAll<MainMenu_Buttons>()) {
    // The two enums are matched by number, so their values must stay in step.
    if (static_cast<int>(button->buttonType) != static_cast<int>(options_.world)) continue;
    if (button->isDisable) return hand_.Wait();
    hand_.Wait(kMenuSettles);
    hand_.Shot("menu");
    return TapButton(hand_, *button, "the world's button");
  }
  throw Stuck("the menu has no button for the world");
}

void CarefulPlayer::PlayWorld() {
  Bat_Controller& bat = TheBat();
  if (bat.script_AnimalsListener) return Meet(*bat.script_AnimalsListener);
  hand_.Release();
  if (bat.IsActive()) return BackpackNeedsAttention() ? PlayBackpack(hand_) : Roam();

  const SceneObject* seat = bat.Object().Parent();
  // Here the bat is not active. If it has a parent and takes touches, a tap on it is what comes
  // next.
  if (seat && bat.OnMouseTouchDown) {
    hand_.Wait(kTrainStops);
    hand_.Shot("arrival");
    return hand_.Tap(Hand::Aim(bat.selfAnim->Bounds(), "the bat"));
  }
  if (seat == &TheLevel().list_Trains.back()->script_TrainVagoon->Object() && !tween::Has(bat.Object())) {
    hand_.Shot("boarded");
    hand_.Wait(kTrainLeaves);
    hand_.Shot("departure");
  }
  hand_.Wait();
}

void CarefulPlayer::Meet(AnimalsListener& meeting) {
  if (tween::Has(Camera::Main().Object())) {
    hand_.Release();
    return hand_.Wait();
  }
  const GameButtons& skip = *TheLevel().buttonSkip;
  // A meeting that the diary has down as skipped is played through when it comes round again.
  if (options_.skipFirst && !diary_.WasSkipped(meeting) && skip.IsShow()) {
    return TapButton(hand_, skip, "the skip button");
  }
  PlayMeeting(hand_, meeting.Object());
}

// Takes what is left to do from left to right, and then the train.
void CarefulPlayer::Roam() {
  AnimalsListener* meeting = nullptr;
  for (AnimalsListener* candidate : FindAll<AnimalsListener>()) {
    // A skipped meeting is not finished, so it remains a candidate.
    if (!diary_.IsFinished(*candidate) && (!meeting || XOf(*candidate) < XOf(*meeting))) meeting = candidate;
  }
  Backetpack_SearchItem* picture = NextHiddenPicture();
  // With a picture at 900 and a meeting at 1200 the picture comes first. At equal places the
  // meeting does.
  if (picture && (!meeting || XOf(*picture) < XOf(*meeting))) return Collect(picture->Object());
  if (meeting) return FlyToMeeting(*meeting);
  // By now no listed picture is hidden, so a list shorter than the silhouettes could never fill
  // the backpack.
  if (std::ssize(TheLevel().list_SearchItems) < Silhouettes()) throw Stuck("not every picture found a place");
  if (!diary_.IsComplete()) return hand_.Wait();

  const float wagon = XOf(*TheLevel().list_Trains.back()->script_TrainVagoon);
  // The division is cut to a whole number, so a bat at 9000 gives road-2.
  hand_.Shot("road-" + std::to_string(static_cast<int>(XOf(TheBat()) / 4000)));
  FlyTowards(hand_, {wagon, kCruisingHeight});
}

void CarefulPlayer::FlyToMeeting(AnimalsListener& meeting) {
  const Rect trigger = meeting.selfCollider->Bounds();
  if (meeting.selfCollider->enabled) {
    // Clamping gives the height within the trigger that is nearest to cruising height: a trigger
    // from -200 to 50 is entered at 50.
    return FlyTowards(hand_, {trigger.Centre().x, trigger.Clamp({0, kCruisingHeight}).y});
  }
  // A skipped meeting comes back only once it has been out of sight.
  FlyTowards(hand_, {trigger.Left() - ConfigMain::CameraSize().x / 2 - kWellInside, kCruisingHeight});
}

void CarefulPlayer::Collect(SceneObject& picture) {
  const Rect view = Camera::Main().View();
  const Vec2 place = picture.Position().xy();
  const bool inSight =
      Rect::Around(view.Centre(), view.Size() - Vec2{kWellInside, kWellInside} * 2).Contains(place);
  // Being in view is not enough, since something else may lie on top and catch the press.
  if (!inSight || CatchesPressAt(place) != &picture) {
    return FlyTowards(hand_, {place.x - kWellInside, std::max(place.y, kSearchingHeight)});
  }
  if (!Backetpack_Controller::instance->IsShow()) return hand_.Wait();
  hand_.Shot("picture-" + picture.Get<Sprite>()->ImageName());
  hand_.Tap(place);
}

}  // namespace pip::playtest
