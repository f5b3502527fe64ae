/*
 * Dresses the jellyfish in a drawn colour and pattern, and fades and shakes her body. Every type
 * drawn stays in list_JellyfishColorPattern; the newest is the current one, and the one before it
 * still colours the lower bell layer. GenerateColorPattern swaps the images at once, and FadeIn
 * then reveals them, so a new type needs both calls in that order. FadeOut clears only the
 * pattern.
 */
#include "worlds/sea/jellyfish/jellyfish_animation.h"

#include <string>

#include "engine/tween.h"
#include "framework/anim/skeleton_anim_tools.h"
#include "framework/audio/play.h"
#include "worlds/sea/jellyfish/jellyfish_tentacles.h"

namespace pip {

namespace {

constexpr const char* kLower = "BodyUp";
constexpr const char* kUpper = "BodyUp2";
constexpr const char* kPattern = "Pattern";
constexpr const char* kAuthoredBell = "b1_p";
constexpr const char* kAuthoredPattern = "pattern_1";
constexpr const char* kTentacles[] = {"t1", "t2", "t3", "t4", "t5", "t6"};

constexpr float kFade = 1;
constexpr float kWiggle = 5;  // degrees
constexpr float kWiggleOut = 0.25f;
constexpr float kWiggleBack = 0.75f;
constexpr float kWiggleEvery = 4;

}  // namespace

void Sea_Animals_JellyfishAnimation::OnStart() {
  AnimalsAnimationGeneral::OnStart();
  // Kept as the rest angle, to which each shake and StopShake return.
  startRotation = Object().LocalRotation();
  GenerateColorPattern();
  for (const char* name : kTentacles) {
    if (Bone* bone = SkeletonAnimTools::GetBone(*selfAnim, name)) bone->Object().Add<JellyfishTentacles>();
  }
}

void Sea_Animals_JellyfishAnimation::GenerateColorPattern() {
  for (;;) {
    const JellyfishColorPattern next = JellyfishColorPattern::Draw();
    if (!list_JellyfishColorPattern.empty()) {
      const JellyfishColorPattern& last = GetCurrentType();
      // Both parts must change, not just one: after colour 2 with pattern 3, colour 2 with pattern
      // 1 is drawn again.
      if (next.colorId == last.colorId || next.patternId == last.patternId) continue;
    }
    list_JellyfishColorPattern.push_back(next);
    break;
  }
  SetJellyfishColor();
  SetJellyfishPattern();
}

void Sea_Animals_JellyfishAnimation::SetJellyfishColor() {
  Skeleton& skeleton = *selfAnim;
  for (const char* layer : {kLower, kUpper}) {
    // The swaps below look for the authored image, so an earlier swap has to be undone before the
    // next can find it.
    if (Bone* bone = skeleton.FindBone(layer)) bone->RestoreImages();
  }
  const auto& list = list_JellyfishColorPattern;
  if (list.size() == 1) {
    SkeletonAnimTools::ChangeImages(skeleton, kLower, kAuthoredBell, GetColorName(list.back().colorId));
  } else if (list.size() >= 2) {
    // After the colours 2, 4 and 1 the lower layer shows 4 and the upper one 1. With a single
    // colour the lower layer takes it and the upper one keeps its authored images.
    SkeletonAnimTools::ChangeImages(skeleton, kLower, kAuthoredBell,
                                    GetColorName(list[list.size() - 2].colorId));
    SkeletonAnimTools::ChangeImages(skeleton, kUpper, kAuthoredBell, GetColorName(list.back().colorId));
  }
}

void Sea_Animals_JellyfishAnimation::SetJellyfishPattern() {
  Skeleton& skeleton = *selfAnim;
  if (Bone* bone = skeleton.FindBone(kPattern)) bone->RestoreImages();
  SkeletonAnimTools::ChangeImages(skeleton, kPattern, kAuthoredPattern,
                                  GetPatternName(GetCurrentType().patternId));
}

// The hidden layers come out clear and grow opaque, so the new colour spreads over the old one.
void Sea_Animals_JellyfishAnimation::FadeIn() {
  auto fadeIn = [this](const char* name) {
    Bone* bone = selfAnim->FindBone(name);
    if (!bone) return;
    bone->shown = true;
    bone->Flash(Colour::White(0), Colour::White(1), kFade);
  };
  // With one colour drawn there is no older one to cover, so the upper layer stays out of it.
  if (list_JellyfishColorPattern.size() >= 2) fadeIn(kUpper);
  fadeIn(kPattern);
}

void Sea_Animals_JellyfishAnimation::FadeOut() {
  if (Bone* bone = selfAnim->FindBone(kPattern)) bone->Flash(Colour::White(1), Colour::White(0), kFade);
}

void Sea_Animals_JellyfishAnimation::StartShake() {
  PlayUnlessPlaying(SOUND_TYPE::ITEM_LEAFS);
  SceneObject& body = Object();
  // The angles are counted from startRotation and not from the present one, so repeated shakes
  // cannot drift. Out takes 0.25 seconds and back 0.75, the second tween being delayed until the
  // first is done.
  tween::RotateTo(body, startRotation + kWiggle,
                  {.time = kWiggleOut, .ease = Ease::InOutSine, .local = true});
  tween::RotateTo(body, startRotation,
                  {.time = kWiggleBack, .delay = kWiggleOut, .ease = Ease::OutElastic, .local = true});
  // Asks for the next shake 4 seconds after this one began, which leaves about 3 seconds of rest.
  StartShake(kWiggleEvery);
}

void Sea_Animals_JellyfishAnimation::StopShake() {
  FadeOutSound(SOUND_TYPE::ITEM_LEAFS, 0);
  // Without this the shake already asked for would start the whole chain again.
  CancelInvoke(&Sea_Animals_JellyfishAnimation::StartShake);
  Object().SetLocalRotation(startRotation);
  tween::Stop(Object());
}

}  // namespace pip
