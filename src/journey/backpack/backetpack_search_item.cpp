/*
 * Takes a tapped picture from the roadside to the backpack's icon and hands it to the controller,
 * which puts it on the panel. The flight runs in the camera's space, so it reaches the icon even
 * while the view moves.
 */
#include "journey/backpack/backetpack_search_item.h"

#include "engine/camera.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "journey/backpack/backetpack_controller.h"
#include "journey/level/level_touch_controller.h"
#include "journey/level/meeting_words.h"

namespace pip {
namespace {

constexpr float kFlightSpeed = 600;
constexpr float kBeforeThePanel = 0.5f;

// Panel, icon and a picture in flight are all children of the camera.
float InFrontOfPanel() {
  return Backetpack_Controller::instance->script_Backetpack_Cloth->Object().LocalPosition().z -
         kBeforeThePanel;
}

}  // namespace

void Backetpack_SearchItem::OnStart() {
  // Its sprite wears its atlas by now: the template dresses it first.
  selfSprite->material->mainTexture->filter = FilterMode::Bilinear;
}

void Backetpack_SearchItem::OnMessage(std::string_view message) {
  if (message == message::kOnLevelTouch) OnLevelTouch();
}

void Backetpack_SearchItem::OnLevelTouch() {
  const Backetpack_Controller& backpack = *Backetpack_Controller::instance;
  // A picture can be taken only while the icon is in place and the panel closed; otherwise the tap
  // does nothing and the picture can be tapped later.
  if (!backpack.IsShow() || backpack.IsActive()) return;
  PlaySound(SOUND_TYPE::STAR_BELL);
  PlayVoice(VOICE_TYPE::FIND_ITEM);
  // A second tap would start the flight again.
  LevelTaps().RemoveWatchObject(Object());
  // Must precede the flight, whose positions are read and set relative to the camera.
  Object().SetParent(Camera::Main().Object());
  MoveToBacketpack();
}

void Backetpack_SearchItem::MoveToFront() {
  tween::MoveTo(Object(), {.x = 0, .y = 0, .z = InFrontOfPanel()},
                {.speed = kFlightSpeed,
                 .ease = Ease::Linear,
                 .local = true,
                 .onComplete = Call(&Backetpack_SearchItem::MoveToBacketpack)});
}

void Backetpack_SearchItem::MoveToBacketpack() {
  const Vec2 from = Object().LocalPosition().xy();
  const Vec2 icon = Backetpack_Controller::instance->Object().LocalPosition().xy();
  // Speed is constant, so the time follows from the distance: 300 units take 0.5 s. The turn
  // shares this time, and the picture is upright just as it arrives.
  const float time = Distance(from, icon) / kFlightSpeed;
  // Only the depth changes here, to bring the picture in front of the panel before it sets off.
  Object().SetLocalPosition({from, InFrontOfPanel()});
  tween::RotateTo(Object(), 0, {.time = time, .ease = Ease::Linear});
  tween::MoveTo(Object(), tween::XY(icon),
                {.time = time,
                 .ease = Ease::Linear,
                 .local = true,
                 .onComplete = Call(&Backetpack_SearchItem::OnMoveToBacketpackComplete)});
}

void Backetpack_SearchItem::OnMoveToBacketpackComplete() {
  // AddSearchItem makes the picture a child of the panel, which ends its time under the camera.
  Backetpack_Controller::instance->AddSearchItem(Object());
}

}  // namespace pip
