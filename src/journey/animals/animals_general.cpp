/*
 * Connects the controllers' events and the meeting's messages to the methods that each animal
 * overrides, and brings dropped things back to where the child can reach them. A grab stops the
 * object's tweens, a release slides a piece of the kit back, and LetGo ends the grab from code.
 * The slides share one calculation, ItemMovePosition, which works on the box of the thing and not
 * just on its position.
 */
#include "journey/animals/animals_general.h"

#include "engine/camera.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "framework/config/config_main.h"
#include "framework/textures/sprite_textures_controller.h"
#include "journey/animals/meeting.h"
#include "journey/backpack/backetpack_controller.h"
#include "journey/level/meeting_words.h"

namespace pip {
namespace {

void SlideTo(SceneObject& object, Vec3 place) {
  // Moves x and y only, so the object keeps its depth. The speed is fixed, so a longer way takes
  // longer: at 500, a way of 250 takes half a second.
  tween::MoveTo(object, tween::XY(place), {.speed = AnimalsGeneral::kSlideSpeed, .ease = Ease::Linear});
}

}  // namespace

// An animal that overrides this has to call it too, or wire the controllers itself. The method
// pointers below still reach the animal's own overrides, because the methods are virtual.
void AnimalsGeneral::OnStart() {
  SpriteTexturesController::ChangeMaterials(selfAnim->Object());
  SpriteTexturesController::ChangeTexturesAllChild(Object());
  script_TouchableObjectController->OnTouchDown = Call(&AnimalsGeneral::OnTouchableObjectTouchDown);
  MovingObjectController& drag = *script_MovingObjectController;
  drag.OnMouseUp = Call(&AnimalsGeneral::OnMovingObjectTouchUp);
  drag.OnMouseDown = Call(&AnimalsGeneral::OnMovingObjectTouchDown);
  drag.OnMouseMove = Call(&AnimalsGeneral::OnMovingObjectMove);
  drag.OnMouseDownUpdate = Call(&AnimalsGeneral::OnMouseDownUpdate);
}

void AnimalsGeneral::OnMessage(std::string_view message) {
  if (message == message::kPlayStartSound) PlayStartSound();
  if (message == message::kStartGame) StartGame();
  if (message == message::kSkipGame) SkipGame();
  if (message == message::kOnLevelTouch) OnLevelTouch();
}

void AnimalsGeneral::OnMovingObjectTouchDown() {
  // A slide from an earlier drop may still be running, and would pull the object away from the
  // finger.
  if (SceneObject* grabbed = script_MovingObjectController->GetMoveObject()) ItemMoveStartPosStop(*grabbed);
}

void AnimalsGeneral::OnMovingObjectTouchUp() {
  const SceneObject* grabbed = script_MovingObjectController->GetMoveObject();
  // Things without a MedicalMain, and an empty hand, are left alone here; an animal that lets
  // other things be dragged must deal with their release in its override.
  if (MedicalMain* item = grabbed ? grabbed->Get<MedicalMain>() : nullptr) ItemMoveStartPosStart(*item);
}

SceneObject* AnimalsGeneral::LetGo() {
  SceneObject* held = script_MovingObjectController->GetMoveObject();
  if (held) script_MovingObjectController->SetMovingObjectNull();
  return held;
}

SceneObject* AnimalsGeneral::LetGoAtGrabDepth() {
  SceneObject* held = LetGo();
  // The start position is read after the grab has ended, so ending a grab must leave it in place.
  if (held) held->SetZ(script_MovingObjectController->GetMoveObjectStartPosition().z);
  return held;
}

void AnimalsGeneral::ShowItemNext() {
  if (list_ShowFunction.empty()) return;
  // The step is still at the front while it runs, so it must not call ShowItemNext directly: that
  // would start the same step again.
  list_ShowFunction.front()();
  list_ShowFunction.pop_front();
}

void AnimalsGeneral::OnLevelComplete() { Object().SendMessage(message::kLevelComplete); }

void AnimalsGeneral::OnLevelTouch() {
  if (!Backetpack_Controller::instance || !Backetpack_Controller::instance->IsShow()) return;
  PlayUnlessPlaying(NameVoiceOf(selfAnimalType));
}

Vec3 AnimalsGeneral::ItemMovePosition(Vec3 pos, Vec2 itemOffset, Vec2 itemSize) {
  // The box is centred at pos + itemOffset, so pos may roam the view shrunk by the item's size and
  // shifted back by the offset. With the camera at x 0, a view 1000 wide, an item 200 wide and an
  // offset of 10, x runs from -410 to 390, which puts the box's outer edges at -500 and 500.
  const Rect room =
      Rect::Around(Camera::Main().Position().xy() - itemOffset, ConfigMain::CameraSize() - itemSize);
  return {room.Clamp(pos.xy()), pos.z};
}

Vec3 AnimalsGeneral::ItemMovePosition(MedicalMain& item) {
  // Measuring the size is what brings the offset up to date.
  const Vec2 size = item.script_objectSizeGetter->Size();
  return ItemMovePosition(item.Object().Position(), item.script_objectSizeGetter->Offset(), size);
}

void AnimalsGeneral::ItemMoveStartPosStart(SceneObject& object, Vec3 pos, Vec2 itemOffset, Vec2 itemSize) {
  SlideTo(object, ItemMovePosition(pos, itemOffset, itemSize));
}

void AnimalsGeneral::ItemMoveStartPosStart(MedicalMain& item) {
  // The place is already fitted to the view, so this skips the other overload, which would fit it
  // again.
  SlideTo(item.Object(), ItemMovePosition(item));
}

void AnimalsGeneral::ItemMoveStartPosStop(SceneObject& object) { tween::Stop(object); }

Rect AnimalsGeneral::SlideIntoReach(SceneObject& object, Vec2 itemOffset, Vec2 itemSize) {
  const Vec3 inView = ItemMovePosition(object.Position(), itemOffset, itemSize);
  // The button is tested against the box, not the position, so the offset is added here and taken
  // off again below: an object at x 100 with an offset of 10 has its box centred at 110.
  const Rect box = ClearOfHomeButton(Rect::Around(inView.xy() + itemOffset, itemSize));
  ItemMoveStartPosStart(object, {box.Centre() - itemOffset, inView.z}, itemOffset, itemSize);
  return box;
}

}  // namespace pip
