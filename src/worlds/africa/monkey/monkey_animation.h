#pragma once

#include "framework/audio/play.h"
#include "journey/animals/animals_animation_general.h"

namespace pip {

// Those that return a number give their clip's length in seconds.
class Africa_Animals_MonkeyAnimation : public AnimalsAnimationGeneral {
 public:
  float MoveStart() { return Play("Move"); }
  void MoveStop() {
    selfAnim->Stop("Move");
    selfAnim->Play("Stay");
  }
  float ReactionHapy() { return Play("ReactionHapy"); }
  void MouthOpen() { Play("MouthOpen"); }
  void MouthClose() { Play("MouthClose"); }
  float MouthEat() {
    PlaySound(SOUND_TYPE::EAT);
    return Play("MouthEat");
  }
  // 0 when it is still shaking its head from the last time.
  float Wrong() { return selfAnim->IsPlaying("Wrong") ? 0 : Play("Wrong"); }
};

}  // namespace pip
