/*
 * Runs one microbe's outing as a chain of tweens, each started by the end of the one before. Show
 * grows it, OnScaleComplete tells the listener and lifts it, and after a wait Hide sinks it until
 * OnMoveHideComplete tells the listener and shrinks it to nothing. OnStart has to run before Show,
 * because it stores the full scale and the height on which the later steps depend.
 */
#include "worlds/autumn/hedgehog/hedgehog_microbe.h"

#include <string>

#include "engine/tween.h"
#include "framework/stage/depth.h"

namespace pip {

namespace {

constexpr float kGrowTime = 0.1f;
constexpr float kRiseTime = 0.5f;
constexpr float kSinkTime = 0.5f;
constexpr float kSentBackZ = depth::kStep;  // just behind its tuft
constexpr float kSentBackDelay = 0.1f;

}  // namespace

void HedgehogMicrobe::OnStart() {
  startScale = selfSprite->scale;
  height = selfSprite->Size().y;
  // Zeroed only after the drawn scale has been stored; in the other order Show would grow the
  // microbe to 0.
  selfSprite->scale = {0, 0};
}

void HedgehogMicrobe::SetSelfType(int type) {
  selfType = type;
  selfSprite->SetImage("microb_" + std::to_string(type));
}

void HedgehogMicrobe::Show() {
  tween::Value(Object(), 0, startScale.x, Ease::OutExpo, Call(&HedgehogMicrobe::OnScaleUpdate),
               {.time = kGrowTime, .onComplete = Call(&HedgehogMicrobe::OnScaleComplete)});
}

void HedgehogMicrobe::OnScaleComplete() {
  OnHedgehogMicrobeShow(this);
  tween::MoveTo(Object(), {.y = RiseHeight()},
                {.time = kRiseTime,
                 .ease = Ease::OutBack,
                 .local = true,
                 .onComplete = Call(&HedgehogMicrobe::OnMoveShowComplete)});
}

void HedgehogMicrobe::Hide(float delay) {
  tween::MoveTo(Object(), {.y = 0},
                {.time = kSinkTime,
                 .delay = delay,
                 .ease = Ease::InBack,
                 .local = true,
                 .onComplete = Call(&HedgehogMicrobe::OnMoveHideComplete)});
}

void HedgehogMicrobe::OnMoveHideComplete() {
  OnHedgehogMicrobeHide(this);
  selfSprite->scale = {0, 0};
}

void HedgehogMicrobe::SetHidePos() {
  Object().SetLocalPosition({0, RiseHeight(), kSentBackZ});
  Hide(kSentBackDelay);
}

}  // namespace pip
