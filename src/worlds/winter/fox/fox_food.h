#pragma once

#include "engine/collider.h"
#include "engine/sprite.h"
#include "journey/animals/food.h"
#include "worlds/winter/fox/fox_animation.h"

namespace pip {

// One food falling from the sky. The fox eats some of them, and the others make her sad and tumble away.
class FoxFood : public Component {
 public:
  using actionFoxFood = Callback<FoxFood&>;

  // Its motion has ended; it is destroyed right after.
  actionFoxFood OnFoxFoodFallComplete;
  Ref<Sprite> selfSprite;
  Ref<BoxCollider> selfCollider;
  Ref<Winter_Animals_FoxAnimation> script_Winter_Animals_FoxAnimation;

  FOOD_TYPE FoodType() const { return foodType; }
  void SetFoodType(FOOD_TYPE type) {
    foodType = type;
    SetImg();
  }
  void SetImg() { selfSprite->SetImage(FoodImage(foodType)); }
  VOICE_TYPE GetVoice() const { return FoodVoice(foodType); }
  void PlayFoodName() const;
  static bool IsEating(FOOD_TYPE type);

  void FallDown();
  void MoveToHole();
  void FallCancel();

  // The point under the bottom middle of the view where what she eats goes down.
  static Vec2 HolePoint();

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnMoveToHolePosXUpdate(float x);
  void OnMoveToHoleComplete();
  void OnFallDownComplete();

  FOOD_TYPE foodType = FOOD_TYPE::apple;
};

}  // namespace pip
