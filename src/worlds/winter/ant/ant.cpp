/*
 * Takes the ant from her unfinished castle up to its window. When the castle controller reports
 * that it is complete, snowflakes start to appear, and the child drags one to the lock. One that
 * does not match, or is let go too far away, falls; the right one hides the lock and stops the
 * supply. From there tweens and a timer lead on without the child: to the door, through it, up to
 * the window and on to the thanks.
 */
#include "worlds/winter/ant/ant.h"

#include <cmath>

#include "engine/random.h"
#include "engine/tween.h"
#include "journey/hero/bat_controller.h"

namespace pip {

namespace {

constexpr AnimalVoices kVoices{.find = VOICE_TYPE::WINTER_FIND_ANT,
                               .problem = VOICE_TYPE::WINTER_PROBLEM_ANT,
                               .help = VOICE_TYPE::WINTER_HELP_ANT,
                               .sad = SOUND_TYPE::ANIMAL_SAD_ANT,
                               .happy = SOUND_TYPE::ANIMAL_HAPPY_ANT};

constexpr float kCastleVoiceAfter = 1;
constexpr float kFaceTime = 1;
constexpr float kSnowflakeEvery = 1;
constexpr int kSnowflakesFrom = 50;  // right of the ant
constexpr int kSnowflakesTo = 400;   // not included
constexpr float kSnowflakeZ = -8.5f;
constexpr float kNearEnough = 50;
constexpr float kOnThePattern = -0.1f;
constexpr float kWalkAfter = 1.5f;
constexpr float kWalkSpeed = 100;
constexpr float kAtHome = 0.23f;
constexpr float kBehindTheFront = -0.99f;
constexpr float kThroughTheDoor = 100;
constexpr float kAtTheWindowZ = -4.94f;
constexpr float kRiseTime = 1;
constexpr float kCheerBeforeThanks = 2;
// The road is cleared from this far left of her to this far right of her, heap and castle included.
constexpr float kClearLeft = 200;
constexpr float kClearRight = 950;

}  // namespace

Winter_Animals_Ant::Winter_Animals_Ant() : Patient(kVoices) {}

void Winter_Animals_Ant::OnStart() {
  Patient::OnStart();
  script_AntCastleController->OnCastleControllerComplete = Call(&Ant::OnCastleControllerComplete);
  // Stays set until the castle is complete, when OnCastleControllerComplete clears it for the
  // snowflakes.
  script_MovingObjectController->isWaitForMove = true;
  Animation().Sad(kSadAfter);
  // With the ant at x 1000, the road is cleared from 800 to 1950.
  const float x = Object().Position().x;
  RemoveDecorationsBetween(x - kClearLeft, x + kClearRight);
  // The plain's trees and huts would show through the castle's window.
  const auto& parts = script_AntCastleController->list_Parts;
  // The outline starts from the first part and grows to take in the rest, so the list must not be
  // empty.
  Rect castle = parts.front()->spriteShadow->Bounds();
  for (const auto& part : parts) castle = castle.Union(part->spriteShadow->Bounds());
  RemoveDecorationsBehind(castle, CameraPointOf(Object()));
}

void Winter_Animals_Ant::StartGame() {
  isQuestSkip = false;
  kVoices.TellProblem();
  BeginTreatment();
}

void Winter_Animals_Ant::BeginTreatment() {
  QueueVoice(VOICE_TYPE::WINTER_ANT_CASTLE, kCastleVoiceAfter);
  script_AntCastleController->ShowPartsShadow();
}

void Winter_Animals_Ant::SkipGame() {
  Patient::SkipGame();
  script_AntCastleController->HidePartsShadow();
}

// --- The snowflakes

void Winter_Animals_Ant::OnCastleControllerComplete() {
  Animation().Happy();
  Animation().Normal(kFaceTime);
  SnowflakeGeneration();
  script_MovingObjectController->isWaitForMove = false;
  PlayVoice(VOICE_TYPE::TRUE);
  QueueVoice(VOICE_TYPE::WINTER_ANT_SNOW);
}

// Makes one snowflake and calls itself again a second later, until CheckSnowflakeUp cancels the
// call. With the ant at x 200 they appear from 250 to 599.
void Winter_Animals_Ant::SnowflakeGeneration() {
  auto& snowflake = Instantiate<AntSnowflake>(prefab_Snowflake);
  const float x =
      selfAnim->Object().Position().x + static_cast<float>(RandomInt(kSnowflakesFrom, kSnowflakesTo));
  snowflake.Object().SetPosition({x, 0, kSnowflakeZ});
  script_MovingObjectController->AddObjectToList(snowflake.Object());
  Invoke(&Ant::SnowflakeGeneration, kSnowflakeEvery);
}

void Winter_Animals_Ant::OnMovingObjectTouchDown() {
  // A touch that picked nothing up makes no sound.
  if (!script_MovingObjectController->GetMoveObject()) return;
  AnimalsGeneral::OnMovingObjectTouchDown();
  PlaySound(SOUND_TYPE::STAR_BUBBLE);
}

void Winter_Animals_Ant::OnMovingObjectTouchUp() {
  SceneObject* held = script_MovingObjectController->GetMoveObject();
  if (!held) return;
  // The controller lets go before the check, so a snowflake that falls or is fixed to the lock is
  // no longer being dragged.
  script_MovingObjectController->SetMovingObjectNull();
  if (auto* snowflake = held->Get<AntSnowflake>()) CheckSnowflakeUp(*snowflake);
}

bool Winter_Animals_Ant::CheckSnowflakeUp(AntSnowflake& snowflake) {
  AntCastleLock& lock = *script_AntCastleController->script_AntCastleLock;
  const Vec3 pattern = lock.spritePattern->Object().Position();
  const Vec3 at = snowflake.Object().Position();
  // Distance is measured in the plane, leaving out depth. A snowflake 30 to the side and 40 above
  // is exactly 50 away and still counts.
  const float distance = std::hypot(at.x - pattern.x, at.y - pattern.y);
  const bool samePattern = snowflake.PatternId() == lock.PatternId();
  if (!samePattern || distance > kNearEnough) {
    snowflake.FallDown();
    Animation().Sad();
    Animation().Normal(kFaceTime);
    // The wrong pattern is called wrong by sound and voice. The right one dropped too far off gets
    // only a neutral sound, so the child is not told that the choice was bad.
    if (!samePattern) {
      PlaySound(SOUND_TYPE::FALSE);
      PlayVoice(VOICE_TYPE::FALSE);
    } else {
      PlaySound(SOUND_TYPE::ITEM_BUCKET);
    }
    return true;
  }

  PlayVoice(VOICE_TYPE::TRUE);
  snowflake.Object().SetParent(lock.Object());
  snowflake.Object().SetPosition({pattern.x, pattern.y, pattern.z + kOnThePattern});
  // Emptying the list and cancelling the next call go together: one ends the dragging of
  // snowflakes already there, the other keeps new ones from coming.
  script_MovingObjectController->RemoveAllObjectFromList();
  CancelInvoke(&Ant::SnowflakeGeneration);
  lock.Hide();
  Animation().Happy();
  Animation().Normal(kFaceTime);
  WalkIn();
  return true;
}

// --- Home

void Winter_Animals_Ant::WalkIn() {
  Animation().Move(kWalkAfter);
  SceneObject& ant = selfAnim->Object();
  const Vec3 door = script_AntCastleController->doorPosGO->Position();
  // The time follows from the distance, so the pace stays the same: 300 units take 3 seconds.
  // Shrinking and walking share time and delay and end together at the door; InExpo leaves most of
  // the shrinking to the last steps.
  const float time = std::abs(ant.Position().x - door.x) / kWalkSpeed;
  tween::ScaleTo(ant, {.x = kAtHome, .y = kAtHome},
                 {.time = time, .delay = kWalkAfter, .ease = Ease::InExpo});
  tween::MoveTo(
      ant, tween::XY(door),
      {.time = time, .delay = kWalkAfter, .ease = Ease::Linear, .onComplete = Call(&Ant::OnAntMoveComplete)});
}

void Winter_Animals_Ant::OnAntMoveComplete() {
  SceneObject& ant = selfAnim->Object();
  const Vec3 local = ant.LocalPosition();
  // Only the depth changes here, so that the castle's front covers her as she walks on through the
  // door.
  ant.SetLocalPosition({local.x, local.y, kBehindTheFront});
  tween::MoveBy(ant, {.x = kThroughTheDoor},
                {.time = 1, .ease = Ease::Linear, .onComplete = Call(&Ant::OnAntMoveComplete2)});
}

void Winter_Animals_Ant::OnAntMoveComplete2() {
  Animation().StopMove();
  SceneObject& ant = selfAnim->Object();
  const Vec3 window = script_AntCastleController->windowPosGO->Position();
  // She is moved across to the window while keeping her height, so that she then rises into it
  // from the doorway's level.
  ant.SetPosition({window.x, ant.Position().y, kAtTheWindowZ});
  tween::MoveTo(ant, {.y = window.y}, {.time = kRiseTime, .ease = Ease::OutBack});
  PlaySound(kVoices.happy);
  // The rise takes 1 of these 2 seconds, which leaves her a second at the window before the
  // thanks.
  Invoke(&Ant::OnLevelCompleteExt, kCheerBeforeThanks);
}

void Winter_Animals_Ant::OnLevelCompleteExt() {
  BatAnimation().FaceHapy();
  FinishTreatment(AnimalVoices::Praise::CutsIn);
}

}  // namespace pip
