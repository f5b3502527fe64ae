/*
 * Swings the sprite's opacity to and fro with a looping tween, whose shared name lets one call
 * stop every flash.
 */
#include "framework/effects/flash_controller.h"

#include "engine/tween.h"

namespace pip {

namespace {

constexpr const char* kFlashTween = "Flash";

}  // namespace

void FlashController::StartFlash() {
  tween::Value(Object(), 0, 1, Ease::OutExpo, Call(&FlashController::OnValueUpdate),
               {.time = timeFlash, .loop = Loop::PingPong, .name = kFlashTween});
}

void FlashController::StopFlash() {
  tween::StopNamedEverywhere(kFlashTween);
  // The tween may have stopped halfway, with the sprite still partly visible.
  OnValueUpdate(0);
}

}  // namespace pip
