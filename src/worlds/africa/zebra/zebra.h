#pragma once

#include "journey/animals/patient.h"
#include "worlds/africa/zebra/zebra_animation.h"
#include "worlds/africa/zebra/zebra_brush.h"
#include "worlds/africa/zebra/zebra_food_controller.h"

namespace pip {

// The child paints the zebra's lost stripes back, and then picks out what she eats, three times.
class Africa_Animals_Zebra : public Patient<AnimalsGeneral> {
 public:
  // Seconds from the first stripe, after which the next one finished brings out all the rest.
  static constexpr float MAX_PLAY_PAINT_TIME = 60;

  Africa_Animals_Zebra();

  Ref<Africa_Animals_ZebraAnimation> script_Africa_Animals_ZebraAnimation;
  Ref<ZebraStripsController> script_ZebraStripsController;
  Ref<ZebraBrush> script_ZebraBrush;
  Ref<ZebraFoodController> script_ZebraFoodController;

 private:
  using Zebra = Africa_Animals_Zebra;

  void OnStart() override;
  void BeginTreatment() override { script_ZebraBrush->Show(); }
  Africa_Animals_ZebraAnimation& Animation() const { return *script_Africa_Animals_ZebraAnimation; }

  void OnTouchableObjectTouchDown() override;
  void OnMovingObjectTouchDown() override;
  void OnMovingObjectTouchUp() override;

  // Each rule is false when what is held is not its own.
  bool CheckBrushDown(SceneObject& held);
  bool CheckBrushUp(SceneObject& held);
  bool CheckFoodDown(SceneObject& held);
  bool CheckFoodUp(SceneObject& held);

  void OnBrushShowPosComplete();
  void AwaitStrip();
  void CheckZebraTouch(const WatchTouchableObjects& touched);
  void DrawStrip(ZebraStrip& strip);
  void OnBrushPaintComplete();
  void FinishPainting();

  void ShowFood();
  void OnFoodShow();
  void Eat(SceneObject& food);
  void OnFoodHide();
  void OnFoodComplete();

  float timePaintBegin = -1;  // until the first stripe is picked
};

}  // namespace pip
