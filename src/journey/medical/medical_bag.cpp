/*
 * Flies the bag in and out below the view, and shakes it on a timer. The status is changed as a
 * flight starts, so a repeated call is ignored even while the bag is still moving. StartShake
 * books its own next call, which StopShake cancels.
 */
#include "journey/medical/medical_bag.h"

#include "engine/tween.h"
#include "framework/audio/play.h"
#include "framework/motion/view_edges.h"
#include "framework/stage/depth.h"
#include "journey/medical/kit_place.h"

namespace pip {

namespace {

constexpr Vec3 kRestingPlace{kKitPlace, -depth::kStep};
constexpr float kShakeInterval = 5;

struct Swing {
  float delay;
  float angle;
  float time;
  Ease ease;
};
// Each swing starts as the one before it ends. The last one settles at 2.4 s, well within the 5 s
// interval, so one shake does not run into the next.
constexpr Swing kShake[] = {{0, 14, 0.3f, Ease::OutSine},
                            {0.3f, -12, 0.3f, Ease::InOutSine},
                            {0.6f, 10, 0.3f, Ease::InOutSine},
                            {0.9f, 0, 1.5f, Ease::OutElastic}};

}  // namespace

void MedicalBag::Show() {
  if (selfItemStatus == MEDICAL_STATUS::show) return;
  selfItemStatus = MEDICAL_STATUS::show;
  // Comes first, because FlyIn ends at the place where the bag is now.
  AttachToBat(Object(), kRestingPlace);
  FlyIn(*this, {.y = BelowView(*selfSprite)});
  PlaySound(SOUND_TYPE::STAR_BELL);
}

void MedicalBag::Hide(Vec3 /*endPos*/) {
  if (selfItemStatus == MEDICAL_STATUS::hide) return;
  selfItemStatus = MEDICAL_STATUS::hide;
  FlyOut(*this, {.y = BelowView(*selfSprite)});
}

void MedicalBag::StartShake() {
  PlaySound(SOUND_TYPE::BOX_SHAKE);
  if (!isFirstShake) PlayVoice(VOICE_TYPE::OPEN_BOX);
  isFirstShake = false;
  for (const Swing& swing : kShake) {
    // All four are queued at once and held apart by their delays.
    tween::RotateTo(Object(), swing.angle, {.time = swing.time, .delay = swing.delay, .ease = swing.ease});
  }
  Invoke(&MedicalBag::StartShake, kShakeInterval);
}

}  // namespace pip
