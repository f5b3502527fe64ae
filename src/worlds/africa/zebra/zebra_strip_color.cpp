/*
 * Drives a stripe bone's alpha by tweens, either once up to full or back and forth as a hint. The
 * bone must be set before either is started.
 */
#include "worlds/africa/zebra/zebra_strip_color.h"

#include "engine/tween.h"

namespace pip {

namespace {

constexpr const char* kTweenName = "stripShine";
constexpr float kShineAlpha = 0.85f;
constexpr float kShineTime = 0.75f;  // each way

}  // namespace

void ZebraStripColor::StartShow(float time) {
  tween::Value(Object(), 0, 1, Ease::Linear, Call(&ZebraStripColor::OnBoneColorUpdate),
               {.time = time, .name = kTweenName});
}

void ZebraStripColor::StartShine() {
  tween::Value(Object(), 0, kShineAlpha, Ease::Linear, Call(&ZebraStripColor::OnBoneColorUpdate),
               {.time = kShineTime, .loop = Loop::PingPong, .name = kTweenName});
}

void ZebraStripColor::StopShine() {
  // The tween has to stop first, or its next update would overwrite the zero alpha.
  tween::Stop(Object());
  OnBoneColorUpdate(0);
  Destroy();
}

}  // namespace pip
