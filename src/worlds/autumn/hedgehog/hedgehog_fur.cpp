/*
 * Gives a tuft its picture and place, and wiggles it before its microbe comes out. ShowMicrobe
 * switches the microbe on at once, but the microbe's own Show runs only when the last swing ends.
 * The burst is a separate component that destroys its object when its clip fires a trigger.
 */
#include "worlds/autumn/hedgehog/hedgehog_fur.h"

#include <string>

#include "engine/random.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "framework/textures/sprite_textures_controller.h"

namespace pip {

namespace {

// The images fur_1 to fur_3 are dark, fur_4 and fur_5 light.
constexpr int kFirstDark = 1;
constexpr int kFirstLight = 4;
constexpr int kLastLight = 5;

struct Swing {
  float degrees;
  float time;
  float delay;
  Ease ease;
};
// The delays chain the swings end to end: 0 to 0.25, 0.25 to 0.75 and 0.75 to 1.25 seconds. The
// microbe thus comes 1.25 seconds after the wiggle begins.
constexpr Swing kShake[] = {
    {15, 0.25f, 0, Ease::OutSine}, {-15, 0.5f, 0.25f, Ease::OutSine}, {0.25f, 0.5f, 0.75f, Ease::OutBack}};

}  // namespace

// The microbe is built switched on, so that its picture is swapped with the tuft's, and waits switched off.
void HedgehogFur::OnStart() {
  SpriteTexturesController::ChangeTexturesAllChild(Object());
  script_HedgehogMicrobe->Object().SetActive(false);
}

void HedgehogFur::SetStartPos(Vec3 position, FUR_TYPE furType) {
  // The upper bound is exclusive, so light tufts draw 4 or 5 and dark ones 1 to 3.
  const int image = furType == FUR_TYPE::light ? RandomInt(kFirstLight, kLastLight + 1)
                                               : RandomInt(kFirstDark, kFirstLight);
  selfSprite->SetImage("fur_" + std::to_string(image));
  Object().SetPosition(position);
}

void HedgehogFur::ShowMicrobe(float delay) {
  script_HedgehogMicrobe->Object().SetActive(true);
  Invoke(&HedgehogFur::StartShake, delay);
}

void HedgehogFur::StartShake() {
  PlaySound(SOUND_TYPE::ITEM_SCRATCHING);
  for (const Swing& swing : kShake) {
    const bool last = &swing == &kShake[std::size(kShake) - 1];
    tween::RotateTo(Object(), swing.degrees,
                    {.time = swing.time,
                     .delay = swing.delay,
                     .ease = swing.ease,
                     .onComplete = last ? Call(&HedgehogFur::OnShakeComplete) : Callback<>()});
  }
}

void HedgehogFurBung::OnStart() { selfAnim->onTrigger = Call(&HedgehogFurBung::OnTrigger); }

// The tag is ignored, so whichever trigger comes first ends the puff.
void HedgehogFurBung::OnTrigger(const std::string& /*tag*/) { Object().Destroy(); }

}  // namespace pip
