#pragma once

#include "engine/skeleton.h"
#include "framework/input/touchable_item.h"
#include "journey/hero/bat_animation.h"
#include "journey/hero/bat_tutorial.h"

namespace pip {

class AnimalsListener;

// Pip. While he roams he follows the finger's movement and the camera follows him; while he is held, as in a
// meeting, on a train or in the menu, he only answers taps. A positive x scale faces right.
class Bat_Controller : public touchableItem {
 public:
  using actionMouseEvent = Callback<>;

  static inline Ref<Bat_Controller> instance;

  // Raised at every touch-down that reaches him, held or not. Whoever sets it also clears it.
  actionMouseEvent OnMouseTouchDown;

  Ref<Skeleton> selfAnim;
  Ref<Bat_Animation> script_Bat_Animation;
  Ref<Bat_Tutorial> script_Bat_Tutorial;        // may be unset
  Ref<AnimalsListener> script_AnimalsListener;  // the meeting in progress

  // Lets him roam or holds him, and with that shows or hides the backpack.
  bool IsActive() const { return isActive; }
  void SetIsActive(bool active);

  // Takes the road's borders from the level, if there is one yet.
  void TakeBorders();
  // Brings the point into the middle third of the view, as far as the road's borders allow.
  void MoveCamera(Vec3 newPos);
  Vec2 CameraSize() const;
  void FaceRight();

  void touchDown() override;
  void touchUp() override { touchUpOutside(); }
  void touchUpOutside() override;

  // For the level's touch router. Presses on the corner buttons are not his.
  void touchDownExternal();
  void touchUpExternal();
  void touchUpOutsideExternal() { touchUpOutside(); }
  bool CheckButtonMainTouch() const;
  // A screen point.
  Vec2 GetTouchPos() const;

  // The wait after which the tutorial hand appears.
  void TutorialTimerStart();
  void TutorialTimerStop();

 protected:
  void ShowTutorial();
  void HideTutorial();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnStep() override;
  void Move();

  Ref<SceneObject> borderLeft;
  Ref<SceneObject> borderRight;
  Ref<SceneObject> borderTop;
  Ref<SceneObject> borderBottom;
  bool isTouch = false;  // being steered
  bool isActive = false;
  Vec2 prevTouchPos;  // from the camera, in world units
};

// The bat of the loaded scene, and his skeleton's player.
inline Bat_Controller& TheBat() { return *Bat_Controller::instance; }
inline Bat_Animation& BatAnimation() { return *TheBat().script_Bat_Animation; }

}  // namespace pip
