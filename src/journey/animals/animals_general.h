#pragma once

#include <deque>

#include "engine/skeleton.h"
#include "framework/input/touchable_object_controller.h"
#include "framework/motion/moving_object_controller.h"
#include "journey/animals/animal_type.h"
#include "journey/medical/medical_main.h"

namespace pip {

// The base of every animal. It turns the meeting's messages and its controllers' events into virtual calls,
// and holds the queue of the treatment's steps.
class AnimalsGeneral : public Component {
 public:
  using actionExeFun = Callback<>;

  // Of a dropped thing on its way back into view.
  static constexpr float kSlideSpeed = 500;

  Ref<Skeleton> selfAnim;
  Ref<MovingObjectController> script_MovingObjectController;
  Ref<TouchableObjectController> script_TouchableObjectController;
  ANIMAL_TYPE selfAnimalType = {};
  std::deque<actionExeFun> list_ShowFunction;  // filled at start, and never again
  bool isQuestSkip = false;

  // Bat and camera have arrived.
  virtual void StartGame() {}
  // The bat has entered the trigger.
  virtual void PlayStartSound() {}
  virtual void SkipGame() {}
  virtual void OnMedicalShowComplete(MedicalMain& /*item*/) {}
  virtual void OnMedicalHideComplete(MedicalMain& /*item*/) {}
  virtual void OnMovingObjectMove() {}
  virtual void OnMouseDownUpdate() {}
  // Stops the grabbed object's tweens.
  virtual void OnMovingObjectTouchDown();
  // Slides a grabbed piece of the kit back into view.
  virtual void OnMovingObjectTouchUp();
  virtual void OnTouchableObjectTouchDown() {}

  // Ends the grab that a release ends, and gives what was held, or none.
  SceneObject* LetGo();
  // The same, and puts what was held back at the depth where it was picked up.
  SceneObject* LetGoAtGrabDepth();

  // Runs the first step, and then takes it off the queue.
  void ShowItemNext();
  // Ends the meeting.
  void OnLevelComplete();
  // Says the animal's name, while the bat roams.
  void OnLevelTouch();

  // The nearest position at which a box of that size, centred `itemOffset` from it, lies inside the view.
  static Vec3 ItemMovePosition(Vec3 pos, Vec2 itemOffset, Vec2 itemSize);
  static Vec3 ItemMovePosition(MedicalMain& item);
  // Slides a dropped object there.
  static void ItemMoveStartPosStart(SceneObject& object, Vec3 pos, Vec2 itemOffset, Vec2 itemSize);
  static void ItemMoveStartPosStart(MedicalMain& item);
  static void ItemMoveStartPosStop(SceneObject& object);
  // Slides a dropped object into the view and clear of the home button. Gives the box that it will rest in.
  static Rect SlideIntoReach(SceneObject& object, Vec2 itemOffset, Vec2 itemSize);

 protected:
  void OnStart() override;
  void OnMessage(std::string_view message) override;
};

}  // namespace pip
