/*
 * Turns steps of digging into the den's growing picture and throws up clods as it goes. DenCheck
 * counts the steps, changes the stage and asks for clods; each clod comes from a pool and returns
 * to it through addDirt when its flight ends.
 */
#include "worlds/winter/bear/bear_den_controller.h"

#include <string>

#include "engine/tween.h"

namespace pip {

namespace {

constexpr float kPulseTime = 1;
constexpr float kPulseAlpha = 0.5f;
constexpr float kJustInFront = 0.1f;

}  // namespace

void BearDenController::OnStart() { spriteDenBack->colour = Colour::White(0); }

void BearDenController::StartDenFade() {
  tween::Value(Object(), 0, kPulseAlpha, Ease::Linear, Call(&BearDenController::OnUpdateColor),
               {.time = kPulseTime, .loop = Loop::PingPong});
}

void BearDenController::OnUpdateColor(float alpha) { spriteDenBack->colour = Colour::White(alpha); }

// Six stages of 25 steps make 150 in all. Step 25 reaches stage 1, step 50 shows den_2, and step
// 150 shows den_6 and sets isDigComplete; after that every call returns false.
bool BearDenController::DenCheck(Vec3 position) {
  if (currentDen >= kStages) return false;
  if (!spriteDenBack->Bounds().Contains(position.xy())) return false;
  GenerateDirty(position);
  if (++updateDen < kStepsPerStage) return true;
  updateDen = 0;
  ++currentDen;
  if (currentDen == 1) {
    // The pulse has to stop before the den is made opaque, or its next update would overwrite the
    // alpha.
    tween::Stop(Object());
    spriteDenBack->colour = Colour::White(1);
  } else {
    spriteDenBack->SetImage("den_" + std::to_string(currentDen));
  }
  if (currentDen == kStages) isDigComplete = true;
  return true;
}

void BearDenController::GenerateDirty(Vec3 position) {
  if (!throws.IsDue()) return;
  BearDirt& dirt = getDirt();
  dirt.Object().SetPosition(position + Vec3{0, 0, kJustInFront});
  dirt.Move({throws.NextThrow(), 0});
}

BearDirt& BearDenController::getDirt() {
  if (BearDirt* dirt = TakeFreeClod(list_Dirts)) return *dirt;
  SceneObject& object = Instantiate(prefab_Dirt);
  object.SetParent(Object());
  auto& dirt = *object.Get<BearDirt>();
  // The clod needs to know its den, for without one it destroys itself after its flight instead of
  // coming back to the pool.
  dirt.SetScript_BearDenController(*this);
  return dirt;
}

void BearDenController::addDirt(BearDirt& dirt) {
  list_Dirts.push_back(dirt);
  RestClod(dirt.Object());
}

}  // namespace pip
