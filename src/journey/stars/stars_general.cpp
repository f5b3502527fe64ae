/*
 * Plays one star cloud. OnStart makes the figure, gives its stars to the picker and ties the input
 * callbacks; the picker then waits until a start message arrives. Each press on the lit star takes
 * it out of play, leaves a bubble in its place and lights the next one, until Finish speaks the
 * closing voices and reports the level complete. Bubbles are watched by a separate touch
 * controller and can be popped on their own. A spoken prompt returns during pauses in play.
 */
#include "journey/stars/stars_general.h"

#include "engine/camera.h"
#include "engine/random.h"
#include "framework/audio/play.h"
#include "framework/stage/depth.h"
#include "journey/level/landscape_paralax_controller.h"
#include "journey/level/meeting_words.h"
#include "journey/stars/stars_bubble.h"

namespace pip {
namespace {

constexpr float kPromptPause = 7;
constexpr int kCandyChance = 24;

}  // namespace

void StarsGeneral::OnStart() {
  auto& figure = Instantiate<StarsContainerController>(prefab_StarsFigure);
  script_StarsContainerController = figure;
  script_AnimalsListener->selfCollider = figure.selfBoxCollider;
  figure.Object().SetParent(Object());
  figure.Object().SetLocalPosition({});

  MovingObjectController& picker = *script_MovingObjectController;
  // List_Stars fills itself on demand, so this works even if the figure's own OnStart has not yet
  // run.
  for (const Ref<StarsOneStar>& star : figure.List_Stars()) picker.AddObjectToList(star->Object());
  picker.OnMouseDown = Call(&StarsGeneral::OnMouseDown);
  picker.OnMouseDownUpdate = Call(&StarsGeneral::OnMouseDownUpdate);
  picker.OnMouseUpUpdate = Call(&StarsGeneral::OnMouseUpUpdate);
  picker.isWaitForMove = true;
  script_TouchableObjectController->OnTouchDown = Call(&StarsGeneral::OnTouchDown);
}

void StarsGeneral::OnMessage(std::string_view message) {
  if (message == message::kStartGame) StartGame();
  if (message == message::kSkipGame) SkipGame();
}

void StarsGeneral::StartGame() {
  PlayVoiceStart();
  script_StarsContainerController->SetActiveStar();
  script_MovingObjectController->isWaitForMove = false;
}

void StarsGeneral::SkipGame() {
  CancelInvoke(&StarsGeneral::PlayVoiceStart);
  script_StarsContainerController->SetDeactiveStar();
  script_MovingObjectController->isWaitForMove = true;
}

void StarsGeneral::PlayVoiceStart() {
  // Each prompt books the next one, so it repeats until cancelled. If QueueVoice returns 2, the
  // next comes after 2 + 7 = 9 seconds.
  if (AudioController::instance) PromptAfter(QueueVoice(VOICE_TYPE::STAR_PLAY_STAR) + kPromptPause);
}

void StarsGeneral::PromptAfter(float delay) {
  // Dropping the pending call first keeps one prompt booked at most.
  CancelInvoke(&StarsGeneral::PlayVoiceStart);
  Invoke(&StarsGeneral::PlayVoiceStart, delay);
}

void StarsGeneral::OnMouseDown() {
  MovingObjectController& picker = *script_MovingObjectController;
  const SceneObject* picked = picker.GetMoveObject();
  if (!picked) return;
  // Set before the star is judged, so a finger that lands on an unlit star can still slide on to
  // the lit one.
  isMooveTouchDown = true;
  // The star is let go at once: it must not follow the finger, and OnMouseDownUpdate looks for a
  // new one only while nothing is held.
  picker.SetMovingObjectNull();
  const Ref<StarsOneStar> star = PressedStar(*picked->Get<StarsOneStar>());
  if (!star) return;

  CancelInvoke(&StarsGeneral::PlayVoiceStart);
  TheLevel().buttonSkip->Hide();
  // The star leaves both lists, the picker's and the figure's, so it can't be picked or found by
  // PressedStar while it flies off.
  picker.RemoveObjectFromList(star->Object());
  std::erase(script_StarsContainerController->List_Stars(), star);
  GenerateBubble(star->Object().Position());
  // The count matters for closed figures, where the last star points back to the first, already
  // taken one. In a ring of three, taking the third leaves a count of 0 and finishes the game. An
  // open figure ends with no nextStar.
  if (picker.GetObjectGOCount() > 0 && star->nextStar) {
    star->nextStar->SetIsStarActive(true);
  } else {
    Finish();
  }
  star->Hide();
}

// Neighbours overlap, and the picker takes the one whose middle is nearest. A press on the pulsing star's
// picture counts for it all the same, so that the whole of it takes a finger.
StarsOneStar* StarsGeneral::PressedStar(StarsOneStar& picked) const {
  if (picked.IsStarActive()) return &picked;
  const Vec2 press = Camera::Main().ScreenToWorld(script_MovingObjectController->GetCurrentTouchPosition());
  for (const Ref<StarsOneStar>& star : script_StarsContainerController->List_Stars()) {
    if (star && star->IsStarActive() && star->selfSprite->Bounds().Contains(press)) return star.Get();
  }
  return nullptr;
}

void StarsGeneral::OnMouseDownUpdate() {
  MovingObjectController& picker = *script_MovingObjectController;
  if (!picker.GetMoveObject() && isMooveTouchDown && picker.IsTouch()) {
    // Repeats the press at the finger's present place, which is how sliding takes one star after
    // another.
    picker.OnTouchDown(picker.GetCurrentTouchPosition());
  }
}

void StarsGeneral::OnMouseUpUpdate() {
  isMooveTouchDown = false;
  // After the last star, letting go must not book another prompt.
  if (!isComplete) PromptAfter(kPromptPause);
}

void StarsGeneral::Finish() {
  isComplete = true;
  PlayVoice(VOICE_TYPE::TRUE);
  QueueVoice(VOICE_TYPE::STAR_PAINT);
  // The delay that the last queued voice returns holds back the completion message.
  Invoke(&StarsGeneral::OnLevelCompleteEx, QueueVoice(script_StarsContainerController->FigureVoice()));
}

void StarsGeneral::OnLevelCompleteEx() { Object().SendMessage(message::kLevelComplete); }

void StarsGeneral::GenerateBubble(Vec3 pos) {
  auto& bubble = Instantiate<StarsBubble>(prefab_Bubble);
  bubble.Object().SetPosition(pos + depth::kJustBehind);
  bubble.Object().SetParent(Object());
  bubble.spriteBubble->Object().SetRotation(RandomInt(0, 360));
  bubble.SetIsHasCandy(Chance(kCandyChance));
  bubble.Show();
  // The skin is what gets touched, but the bubble component is stored with it, so OnTouchDown can
  // reach it.
  script_TouchableObjectController->AddWatchObject(bubble.spriteBubble->Object(), bubble);
}

void StarsGeneral::OnTouchDown() {
  const WatchTouchableObjects tapped = script_TouchableObjectController->List_touched_objects().front();
  tapped.SelfComponent<StarsBubble>()->DestroyBubble();
  // Once unwatched, the bubble can't be popped a second time while its pop is still running.
  script_TouchableObjectController->RemoveWatchObject(tapped.selfObj);
}

}  // namespace pip
