/*
 * Turns finger movement into flight for the bat and keeps the camera near him within the road's
 * borders. A touch-down sets isTouch and stores the finger's place; from then on each step moves
 * him by what the finger moved since, and MoveCamera follows. SetIsActive switches between roaming
 * and being held, and takes the backpack and the idle timer along. MoveCamera reads the border
 * objects unchecked, so TakeBorders must have found a level before it runs.
 */
#include "journey/hero/bat_controller.h"

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "framework/audio/play.h"
#include "framework/config/config_main.h"
#include "framework/input/pointer.h"
#include "journey/backpack/backetpack_controller.h"
#include "journey/level/landscape_paralax_controller.h"

namespace pip {
namespace {

constexpr float kViewMargin = 50;
constexpr Vec2 kEdgePush{11, 5};  // units a step, from a finger that rests near an edge
constexpr float kTopSpeed = 500;
constexpr float kIconSlideTime = 1;
constexpr float kIdleTime = 4;
constexpr int kSpeakWhenTouchedChance = 49;

bool IsPanelOut() { return Backetpack_Controller::instance && Backetpack_Controller::instance->IsPanelOut(); }

// How far the finger asks the bat to go along one axis.
float Steer(float finger, float fingerMove, float low, float high, float edgePush) {
  // Between low and high the finger's own movement counts, so a resting finger stops him; outside,
  // the push is constant. With limits of -300 and 300 and a push of 11, a finger resting at 320
  // still gives 11 a step.
  return finger < low ? -edgePush : finger > high ? edgePush : fingerMove;
}

}  // namespace

void Bat_Controller::OnCreate() {
  // Bat and level may be created in either order: the level's OnCreate calls TakeBorders too, if
  // he is already there.
  TakeBorders();
  instance = this;
}

void Bat_Controller::TakeBorders() {
  const auto level = Landscape_ParalaxController::instance;
  if (!level) return;
  borderLeft = level->batPointLeft;
  borderRight = level->batPointRight;
  borderTop = level->batPointTop;
  borderBottom = level->batPointBottom;
}

void Bat_Controller::OnStep() {
  touchableItem::OnStep();
  // While he is held the camera is left alone here, so a meeting's glide can move it.
  if (!isActive || IsPanelOut()) return;
  if (isTouch) Move();
  MoveCamera(Object().Position());
}

void Bat_Controller::SetIsActive(bool active) {
  isActive = active;
  // Steering ends on both changes, so a finger still down after a meeting moves him only once it
  // is pressed again.
  isTouch = false;
  script_Bat_Animation->FlySlow();
  if (const auto backpack = Backetpack_Controller::instance) {
    active ? backpack->Show(kIconSlideTime) : backpack->Hide(kIconSlideTime);
  }
  active ? TutorialTimerStart() : TutorialTimerStop();
}

Vec2 Bat_Controller::CameraSize() const { return ConfigMain::CameraSize(); }

Vec2 Bat_Controller::GetTouchPos() const { return pointer::ScreenPosition(); }

void Bat_Controller::FaceRight() {
  if (Object().LocalScale().x < 0) Object().Mirror();
}

void Bat_Controller::touchDown() {
  if (IsPanelOut()) return;
  OnMouseTouchDown();
  script_Bat_Animation->Tap();
  if (!isActive) return;
  TutorialTimerStop();
  if (Chance(kSpeakWhenTouchedChance) && !IsVoicePlaying()) PlayVoice(VOICE_TYPE::BAT);
  isTouch = true;
  // Measured from the camera, so that the camera's own travel doesn't count as finger movement.
  // Without a fresh value here, the first Move would jump by the distance from the previous touch.
  prevTouchPos = pointer::WorldPosition() - Camera::Main().Position().xy();
  script_Bat_Animation->FlyFast();
}

void Bat_Controller::touchUpOutside() {
  if (!isActive) return;
  isTouch = false;
  script_Bat_Animation->FlySlow();
  TutorialTimerStart();
}

void Bat_Controller::touchDownExternal() {
  if (!CheckButtonMainTouch()) touchDown();
}

void Bat_Controller::touchUpExternal() {
  if (!CheckButtonMainTouch()) touchUp();
}

bool Bat_Controller::CheckButtonMainTouch() const {
  return TheLevel().buttonMainMenu->isTouched(GetTouchPos()) ||
         TheLevel().buttonSkip->isTouched(GetTouchPos());
}

void Bat_Controller::Move() {
  const Vec2 camera = Camera::Main().Position().xy();
  // How far from the view's middle he may go. A finger beyond that pushes him on.
  const Vec2 reach = (CameraSize() - selfAnim->Bounds().Size()) / 2 - Vec2{kViewMargin, kViewMargin};
  const Vec2 finger = pointer::WorldPosition() - camera;
  const Vec2 fingerMove = finger - std::exchange(prevTouchPos, finger);
  Vec2 move{Steer(finger.x, fingerMove.x, -reach.x, reach.x, kEdgePush.x),
            Steer(finger.y, fingerMove.y, -reach.y, reach.y, kEdgePush.y)};
  // The product is negative just when direction and facing disagree; a sideways move of zero
  // leaves him facing as he was.
  if (move.x * Object().LocalScale().x < 0) Object().Mirror();

  // The whole vector is shortened, which keeps its direction. At 0.02 s a step the limit is 10
  // units, so an edge push of 11 becomes 10.
  const float longest = kTopSpeed * clocks::DeltaTime();
  if (Length(move) > longest) move = move * (longest / Length(move));
  Object().SetPosition(Rect::Around(camera, reach * 2).Clamp(Object().Position().xy() + move));
}

void Bat_Controller::MoveCamera(Vec3 newPos) {
  SceneObject& camera = Camera::Main().Object();
  const Vec2 half = CameraSize() / 2;
  // The camera moves no further than it must to lie in a box a third of the view in size around
  // the point. In a view 900 wide, a camera at 0 and a bat at 200 give a box from 50 to 350, so
  // the camera goes to 50.
  const Vec2 following = Rect::Around(newPos.xy(), CameraSize() / 3).Clamp(camera.Position().xy());
  // Half a view inside each border, so that the view's edge stops at the road's end, not its
  // middle.
  const Vec2 low = Vec2{borderLeft->Position().x, borderBottom->Position().y} + half;
  const Vec2 high = Vec2{borderRight->Position().x, borderTop->Position().y} - half;
  const Vec2 place = Rect{low.x, low.y, high.x - low.x, high.y - low.y}.Clamp(following);
  if (place == camera.Position().xy()) return;
  camera.SetPosition(place);
  TheLevel().ParalaxUpdate();
}

void Bat_Controller::TutorialTimerStart() {
  if (!isActive || IsPanelOut()) return;
  // A release reaches him twice, by his own test and through the router.
  CancelInvoke(&Bat_Controller::ShowTutorial);
  Invoke(&Bat_Controller::ShowTutorial, kIdleTime);
}

void Bat_Controller::TutorialTimerStop() {
  CancelInvoke(&Bat_Controller::ShowTutorial);
  HideTutorial();
}

void Bat_Controller::ShowTutorial() {
  if (isActive && script_Bat_Tutorial) script_Bat_Tutorial->Show();
}

void Bat_Controller::HideTutorial() {
  if (script_Bat_Tutorial) script_Bat_Tutorial->Hide();
}

}  // namespace pip
