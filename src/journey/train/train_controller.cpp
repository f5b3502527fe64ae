/*
 * Takes a train through its part in a world by answering callbacks from the wagon and the
 * locomotive. The first train drives in, waits for a tap or a timer, lets the bat fly out and
 * drives off; the mirrored one drives in, turns, waits for him to board, drives off and loads the
 * next level. SetStartPosition has to come before a run, since it settles which of the two
 * applies. currentDirrection carries the direction of the next run from step to step.
 */
#include "journey/train/train_controller.h"

#include "framework/audio/play.h"
#include "framework/config/config_main.h"
#include "framework/stage/depth.h"
#include "framework/textures/sprite_textures_controller.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/landscape_paralax_controller.h"

namespace pip {
namespace {

constexpr float kRailsShortOfView = 100;
constexpr float kWaitForTap = 5;
constexpr float kTrainSoundFadeTime = 4;

}  // namespace

void TrainController::OnStart() {
  script_TrainVagoon->OnMouseExitVagoonComplete = Call(&TrainController::OnMouseExitVagoonComplete);
  script_TrainVagoon->OnMouseAddVagoonComplete = Call(&TrainController::OnMouseAddVagoonComplete);
  script_TrainLocomotive->OnLocomotiveRunForvardComplete =
      Call(&TrainController::OnLocomotiveRunForvardComplete);
  script_TrainLocomotive->OnLocomotiveRunBackvardComplete =
      Call(&TrainController::OnLocomotiveRunBackvardComplete);
  SpriteTexturesController::ChangeTexturesAllChild(Object());
}

void TrainController::SetStartPosition(Vec3 pos) {
  const float side = Object().LocalScale().x;
  selfTrainType = side < 0 ? TRAIN_TYPE::end : TRAIN_TYPE::begin;
  script_TrainVagoon->selfBoxCollider2D->enabled = selfTrainType == TRAIN_TYPE::end;
  // With a view 1000 wide and rails 600 long the inset is 600, so from a left end at 0 the rails
  // cover 300 to 900.
  const float inset =
      ConfigMain::CameraSize().x - script_objectSizeGetterRoad->Size().x / 2 - kRailsShortOfView;
  Object().SetPosition(pos + Vec3{side * inset, 0, 0});
}

void TrainController::PlaceLocomotive(float x) {
  script_TrainLocomotive->Object().SetPosition(Vec3{x, Object().Position().y, Object().Position().z});
  currentDirrection = MOVEMENT_DIRECTION::forward;
}

void TrainController::TrainArrives() {
  PlaceLocomotive(TheLevel().batPointLeft->Position().x - script_TrainLocomotive->Length() / 2);
  // The locomotive is placed first, because the seat is worked out from the wagon's position.
  // Seating leads to a Run of its own, which is ignored while this one lasts.
  script_TrainVagoon->MouseAdd(0);
  script_TrainLocomotive->Run(currentDirrection);
}

void TrainController::TrainDeparture() {
  PlaceLocomotive(TheLevel().batPointRight->Position().x + script_TrainLocomotive->Length() / 2);
  script_TrainLocomotive->Run(currentDirrection);
}

void TrainController::OnLocomotiveRunForvardComplete() {
  currentDirrection = MOVEMENT_DIRECTION::backward;
  if (selfTrainType == TRAIN_TYPE::end) return script_TrainLocomotive->Object().Mirror();
  TheBat().OnMouseTouchDown = Call(&TrainController::OnMouseTouchDown);
  // A voice of 3 seconds gives a wait of 8.
  Invoke(&TrainController::OnMouseTouchDown, TheLevel().PlayStartVoice() + kWaitForTap);
}

void TrainController::OnLocomotiveRunBackvardComplete() {
  if (selfTrainType == TRAIN_TYPE::end) TheLevel().LoadNextLevel();
}

void TrainController::OnMouseTouchDown() {
  // Tap and timer both lead here, so both are disarmed and he leaves only once.
  CancelInvoke(&TrainController::OnMouseTouchDown);
  TheBat().OnMouseTouchDown = nullptr;
  script_TrainVagoon->MouseExit();
}

void TrainController::OnMouseExitVagoonComplete() {
  BatAnimation().FlySlow();
  TheBat().SetIsActive(true);
  TheBat().Object().SetZ(depth::kBat);
  // Mirrored before Run, because the wheels read their facing only as they start.
  script_TrainLocomotive->Object().Mirror();
  script_TrainLocomotive->Run(currentDirrection);
  FadeOutSound(SOUND_TYPE::TRAIN, kTrainSoundFadeTime);
  TheLevel().PlayProblemVoice();
}

}  // namespace pip
