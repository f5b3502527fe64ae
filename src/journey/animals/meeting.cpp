/*
 * Supplies the steps that meetings with animals share: the voices, the wait for the first tap, and
 * clearing the scenery around an animal. AwaitFirstTap and AcceptFirstTap are a pair, the second
 * undoing what the first has set up. The rest works on boxes in world coordinates, and reads the
 * button and the scenery layers from the current level.
 */
#include "journey/animals/meeting.h"

#include "engine/camera.h"
#include "framework/audio/play.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/animals_listener.h"
#include "journey/level/landscape_paralax_controller.h"

namespace pip {

// QueueVoice returns the seconds until the voice has ended, which serve as the sad call's delay.
void AnimalVoices::Introduce() const { PlaySound(sad, QueueVoice(find)); }

void AnimalVoices::TellProblem() const { QueueVoice(problem, SoundTimeLeft(sad)); }

float AnimalVoices::Thank(Praise praise) const {
  if (praise == Praise::Queued) {
    QueueVoice(VOICE_TYPE::HELP);
  } else {
    PlayVoice(VOICE_TYPE::HELP);
  }
  // Queued in both cases, so the animal's own voice follows the praise even when that has cut in.
  return QueueVoice(help);
}

void HideSkipButton() { TheLevel().buttonSkip->Hide(); }

void AwaitFirstTap(AnimalsAnimationGeneral* animal, const Callback<>& onTap) {
  BatAnimation().FaceSad();
  TheBat().OnMouseTouchDown = onTap;
  if (animal) animal->OnAnimalTouchDown = onTap;
}

// Needs the same animal as AwaitFirstTap, or its tap stays set. Both taps are withdrawn together,
// so that tapping the other one later cannot start the help a second time.
void AcceptFirstTap(AnimalsAnimationGeneral* animal) {
  HideSkipButton();
  TheBat().OnMouseTouchDown = nullptr;
  if (animal) animal->OnAnimalTouchDown = nullptr;
  BatAnimation().FaceNormal();
}

Rect ClearOfHomeButton(Rect box) {
  const Rect button = TheLevel().buttonMainMenu->selfSprite->Bounds();
  // y is the bottom edge: under a button whose bottom is at 300, a box 100 high goes to y 200 and
  // just touches it. x stays as it is.
  if (button.Overlaps(box)) box.y = button.Bottom() - box.height;
  return box;
}

void RemoveDecorationsBetween(float left, float right) {
  const auto& layers = TheLevel().paralax;
  if (layers.empty()) return;
  for (const auto& decoration : layers.front().list_DecorationObjects) {
    if (!decoration) continue;
    const float x = decoration->Object().Position().x;
    const float reach = decoration->Size().x / 2;
    // A decoration 40 wide at x 100 spans 80 to 120: it goes when left is 110, but stays when left
    // is 120, as touching is not enough.
    if (x + reach > left && x - reach < right) decoration->Object().Destroy();
  }
}

void RemoveDecorationsBehind(Rect box, Vec2 cameraThen) {
  const auto& layers = TheLevel().paralax;
  const Vec2 moved = cameraThen - Camera::Main().Position().xy();
  // Starts behind layer 0, the road. Without any layers the loop does not run, so no check for
  // that is needed.
  for (std::size_t i = 1; i < layers.size(); ++i) {
    // Layers follow the camera in x and go against it in y: for a camera that will move 100 right
    // and 20 up, a speed of 0.5 gives a drift of 50 and -10.
    const Vec2 drift = Vec2{moved.x, -moved.y} * layers[i].paralaxSpeed;
    for (const auto& decoration : layers[i].list_DecorationObjects) {
      if (!decoration) continue;
      Rect then = decoration->Bounds();
      then.x += drift.x;
      then.y += drift.y;
      if (then.Overlaps(box)) decoration->Object().Destroy();
    }
  }
}

Rect BoundsOf(const std::vector<Sprite*>& pictures) {
  Rect box = pictures.front()->Bounds();
  for (const Sprite* picture : pictures) box = box.Union(picture->Bounds());
  return box;
}

Vec2 CameraPointOf(const SceneObject& animal) {
  // The root must already carry its listener with the camera point set, as neither is checked.
  return animal.Get<AnimalsListener>()->camPointPositionGO->Position().xy();
}

}  // namespace pip
