/*
 * Moves the locomotive in or out along the road and keeps wheels, bobbing, smoke and sound going
 * for as long as it moves. Run starts them all and a tween to Destination; the tween's end calls
 * Halt, then the callback that its owner has set. Both callbacks must be set before a run ends.
 */
#include "journey/train/train_locomotive.h"

#include "engine/tween.h"
#include "framework/audio/play.h"
#include "journey/level/landscape_paralax_controller.h"

namespace pip {
namespace {

// The same for any distance, so a longer way means a faster train.
constexpr float kRunTime = 4.075f;

}  // namespace

void TrainLocomotive::Run(MOVEMENT_DIRECTION dirrectionType) {
  if (isRun) return;
  isRun = true;
  WhellsStart();
  ShakeStart();
  script_TrainPipeController->StartGenerate();
  const auto onComplete = dirrectionType == MOVEMENT_DIRECTION::forward
                              ? &TrainLocomotive::OnCompleteRunForvard
                              : &TrainLocomotive::OnCompleteRunBackvard;
  tween::MoveTo(Object(), {.x = Destination(dirrectionType)},
                {.time = kRunTime, .ease = Ease::Linear, .onComplete = Call(onComplete)});
  // Both trains drive in together, and are heard as one.
  PlayUnlessPlaying(SOUND_TYPE::TRAIN);
}

float TrainLocomotive::Destination(MOVEMENT_DIRECTION direction) const {
  const float side = Object().Parent()->LocalScale().x;
  if (direction == MOVEMENT_DIRECTION::forward) {
    // Take rails from 300 to 900 and a length of 200. Unmirrored, the middle stops at 800, with
    // the front at the rails' end; mirrored, it stops at 200, one length further on.
    const Rect rails = script_objectSizeGetterRoad->ObjectRect();
    return rails.Centre().x + rails.width / 2 * side - Length() / 2;
  }
  return side > 0 ? TheLevel().batPointLeft->Position().x - Length()
                  : TheLevel().batPointRight->Position().x + Length();
}

void TrainLocomotive::Halt() {
  isRun = false;
  WhellsStop();
  ShakeStop();
  script_TrainPipeController->StopGenerate();
}

void TrainLocomotive::OnCompleteRunForvard() {
  // Comes before the callback, so that a Run started from there is not ignored.
  Halt();
  OnLocomotiveRunForvardComplete();
  PlayUnlessPlaying(SOUND_TYPE::TRAIN_WHISTLE);
}

void TrainLocomotive::OnCompleteRunBackvard() {
  Halt();
  OnLocomotiveRunBackvardComplete();
}

void TrainLocomotive::WhellsStart() {
  for (const auto& wheel : whellScriptsArr) wheel->StartMove();
}

void TrainLocomotive::WhellsStop() {
  for (const auto& wheel : whellScriptsArr) wheel->StopMove();
}

void TrainLocomotive::ShakeStart() {
  for (const auto& part : shakeScriptArr) part->StartShake();
}

void TrainLocomotive::ShakeStop() {
  for (const auto& part : shakeScriptArr) part->StopShake();
}

}  // namespace pip
