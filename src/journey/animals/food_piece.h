#pragma once

#include "engine/sprite.h"
#include "framework/audio/play.h"
#include "journey/animals/food.h"

namespace pip {

// One food that an animal is offered, showing its picture from the animal's atlas.
class FoodPiece : public Component {
 public:
  Ref<Sprite> selfSprite;

  FOOD_TYPE SelfType() const { return selfType; }
  void SetSelfType(FOOD_TYPE type) {
    selfType = type;
    SetImg();
  }
  void SetImg() { selfSprite->SetImage(FoodImage(selfType)); }

  VOICE_TYPE GetVoice() const { return FoodVoice(selfType); }
  void PlayFoodName() const { PlayVoice(GetVoice()); }

 private:
  FOOD_TYPE selfType = FOOD_TYPE::apple;
};

}  // namespace pip
