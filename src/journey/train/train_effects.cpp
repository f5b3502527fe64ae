/*
 * Animates the smoke, the bobbing parts and the wheels of a locomotive with tweens that are
 * started and stopped from outside. A pipe takes puffs from a pool; each puff runs its own rise
 * and swell when enabled, then hands itself back through addObject. Bobbing and turning loop until
 * they are stopped.
 */
#include "journey/train/train_effects.h"

#include "engine/random.h"
#include "engine/tween.h"
#include "framework/textures/sprite_textures_controller.h"

namespace pip {
namespace {

constexpr float kPuffInterval = 0.35f;
constexpr float kPuffRise = 300;
constexpr float kPuffSwellTime = 0.9f;
constexpr float kSettleTime = 0.25f;
constexpr float kWheelTurnTime = 1.5f;

}  // namespace

void TrainPipeController::StartGenerate() {
  // Each call books the next, so cancelling this one method ends the chain.
  Invoke(&TrainPipeController::StartGenerate, kPuffInterval);
  getObject();
}

SceneObject& TrainPipeController::getObject() {
  SceneObject& puff = list_SmokeGO.Take(prefab_Smoke, [this](SceneObject& made) {
    made.SetParent(Object());
    // OnMoveComplete needs this pointer to return the puff to its pool.
    made.Get<TrainSmoke>()->script_TrainPipeController = this;
  });
  puff.SetPosition(smokePositionGO->Position());
  return puff;
}

void TrainPipeController::addObject(SceneObject& puff) {
  tween::Stop(puff);
  list_SmokeGO.GiveBack(puff);
}

void TrainSmoke::OnStart() { SpriteTexturesController::ChangeTextures(Object()); }

void TrainSmoke::StartMove() {
  tween::MoveBy(Object(), {.y = kPuffRise},
                {.time = 1, .ease = Ease::Linear, .onComplete = Call(&TrainSmoke::OnMoveComplete)});
  selfSprite->scale = {};
  tween::Value(Object(), 0, 1, Ease::Linear, Call(&TrainSmoke::OnValueUpdate), {.time = kPuffSwellTime});
}

void TrainSmoke::OnValueUpdate(float val) {
  selfSprite->scale = {val, val};
  // The factor climbs from 0 to 1 at half time and falls back to 0: a val of 0.25 gives 0.5, and
  // so does 0.75.
  selfSprite->colour = Colour::White(2 * std::min(val, 1 - val));
}

void TrainShake::StartShake() {
  const float size = RandomReal(10, 25);
  const float offset = Chance(49) ? size : -size;
  tween::MoveBy(Object(), {.y = offset},
                {.time = RandomReal(0.5f, 1), .ease = Ease::Linear, .loop = Loop::PingPong});
}

void TrainShake::StopShake() {
  tween::Stop(Object());
  // Has to follow the Stop, which would end this tween too.
  tween::MoveTo(Object(), {.y = startPos.y}, {.time = kSettleTime, .ease = Ease::Linear, .local = true});
}

void TrainWhell::StartMove() {
  // World scale counts the mirroring of the train as well as of the locomotive, so two mirrorings
  // cancel out.
  tween::RotateBy(Object(), locomotiveGO->WorldScale().x < 0 ? 1 : -1,
                  {.time = kWheelTurnTime, .ease = Ease::Linear, .loop = Loop::Repeat});
}

void TrainWhell::StopMove() { tween::Stop(Object()); }

}  // namespace pip
