/*
 * Plays the clips and sounds of the giraffe's cold, and keeps the sneezing going through a delayed
 * call that renews itself.
 */
#include "worlds/africa/giraffe/giraffe_animation.h"

#include "engine/random.h"
#include "framework/anim/skeleton_anim_tools.h"
#include "framework/audio/play.h"

namespace pip {

namespace {

// Whole seconds.
constexpr int kShortestSneezePause = 5;
constexpr int kLongestSneezePause = 7;

}  // namespace

float Africa_Animals_GirafeAnimation::SpotFlashStop() {
  selfAnim->Stop("SpotFlash");
  return 0;
}

float Africa_Animals_GirafeAnimation::SnotShow() {
  PlayUnlessPlaying(SOUND_TYPE::ITEM_NOSE_SHORT);
  selfAnim->Stop("SnotRun");
  return Play("SnotShow");
}

float Africa_Animals_GirafeAnimation::SnotHeadShake() {
  PlayUnlessPlaying(SOUND_TYPE::ITEM_NOSE_LONG);
  // Called for each move of the wipe, so a clip already running is left to finish rather than
  // restarted.
  if (selfAnim->IsPlaying("SnotHeadShake")) return 0;
  selfAnim->Stop("SnotRun");
  return Play("SnotHeadShake");
}

void Africa_Animals_GirafeAnimation::SnizeStart() {
  // The upper bound is exclusive, hence the 1 added: the pause is 5, 6 or 7 seconds.
  Invoke(&Africa_Animals_GirafeAnimation::Snize,
         static_cast<float>(RandomInt(kShortestSneezePause, kLongestSneezePause + 1)));
}

void Africa_Animals_GirafeAnimation::Snize() {
  PlaySound(SOUND_TYPE::ITEM_KHH);
  Play("Sneeze");
  // Each sneeze books the next.
  SnizeStart();
}

void Africa_Animals_GirafeAnimation::SnizeStop() {
  for (const char* drop : {"Drop1", "Drop2", "Drop3"})
    SkeletonAnimTools::GetBone(*selfAnim, drop)->shown = false;
  selfAnim->Stop("Sneeze");
  // Stopping the clip alone would not end the sneezing; the booked call has to go too.
  CancelInvoke(&Africa_Animals_GirafeAnimation::Snize);
}

}  // namespace pip
