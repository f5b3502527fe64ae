/*
 * Slides a plaster up from just below the view and back down there, where it is destroyed. Both
 * ways share one travel time and one hidden height, worked out from the camera at the moment of
 * the call.
 */
#include "worlds/autumn/rabbit/rabbit_patch.h"

#include <string>

#include "engine/camera.h"
#include "engine/tween.h"
#include "framework/textures/sprite_textures_controller.h"

namespace pip {

namespace {

constexpr float kTravelTime = 1;

}  // namespace

void RabbitPatch::OnStart() { SpriteTexturesController::ChangeTextures(Object()); }

void RabbitPatch::SetColor(int number) { selfSprite->SetImage("patch_" + std::to_string(number)); }

float RabbitPatch::BelowTheView() const {
  const Rect view = Camera::Main().View();
  // View centre 0, view height 1000 and plaster height 100 give -550.
  return view.Centre().y - view.Size().y / 2 - selfSprite->Size().y / 2;
}

void RabbitPatch::Show(float delay) {
  // The move ends where the plaster stands now, so it has to be in its place before this call.
  tween::MoveFrom(Object(), {.y = BelowTheView()},
                  {.time = kTravelTime, .delay = delay, .ease = Ease::OutBack});
}

void RabbitPatch::Hide(float delay) {
  tween::MoveTo(Object(), {.y = BelowTheView()},
                {.time = kTravelTime, .delay = delay, .ease = Ease::InBack, .onComplete = Call([this] {
                                                                              Object().Destroy();
                                                                            })});
}

}  // namespace pip
