#pragma once

#include "engine/scene.h"
#include "framework/input/touchable_object_controller.h"
#include "framework/motion/moving_object_controller.h"
#include "journey/level/animals_listener.h"
#include "journey/stars/stars_container_controller.h"

namespace pip {

// A star cloud's game: the child touches the lit star, or slides onto it, until the whole figure is taken.
class StarsGeneral : public Component {
 public:
  Ref<MovingObjectController> script_MovingObjectController;        // only picks: no star is ever dragged
  Ref<TouchableObjectController> script_TouchableObjectController;  // watches the bubbles
  Ref<AnimalsListener> script_AnimalsListener;
  Template prefab_Bubble;
  Template prefab_StarsFigure;
  Ref<StarsContainerController> script_StarsContainerController;  // made at start

  void SetFigure(Template figure) { prefab_StarsFigure = std::move(figure); }
  void StartGame();
  void SkipGame();

 private:
  void OnStart() override;
  void OnMessage(std::string_view message) override;
  void PlayVoiceStart();
  void PromptAfter(float delay);
  void OnMouseDown();
  StarsOneStar* PressedStar(StarsOneStar& picked) const;
  void OnMouseDownUpdate();
  void OnMouseUpUpdate();
  void OnTouchDown();
  void GenerateBubble(Vec3 pos);
  void Finish();
  void OnLevelCompleteEx();

  bool isMooveTouchDown = false;  // the finger came down on a star
  bool isComplete = false;
};

}  // namespace pip
