/*
 * Blinks the ring through a chain of alpha tweens, each starting the next when it completes.
 */
#include "worlds/autumn/squirrel/squirrel_ground_fade.h"

#include "engine/tween.h"

namespace pip {

void SquirrelGroundFade::OnStart() {
  SetAlpha(0);
  GroundShow();
}

void SquirrelGroundFade::ColorSet(float time, float from, float to, void (SquirrelGroundFade::*then)()) {
  tween::Value(Object(), from, to, Ease::Linear, Call(&SquirrelGroundFade::SetAlpha),
               {.time = time, .onComplete = then ? Call(then) : Callback<>()});
}

void SquirrelGroundFade::FadeStop() {
  // Breaks the chain first, or the next blink would fight the fade to full.
  tween::Stop(Object());
  ColorSet(0.5f, selfSprite->colour.a, 1, nullptr);
}

}  // namespace pip
