/*
 * Turns drops from the bottle into healed eyes in two steps. A drop is counted for its eye when it
 * is released, but the fish changes only when a drop lands and OnDropDownComplete compares both
 * counts with kDropsPerEye. The first eye to heal changes the blink alone; the second brings back
 * the whole set of normal faces.
 */
#include "worlds/sea/fish/fish_eyes.h"

#include <cmath>

#include "framework/audio/play.h"

namespace pip {

namespace {

constexpr float kEyeHalfWidth = 30;
constexpr float kAboveTheEye = 5;
constexpr float kHappyFor = 1;

bool IsOver(const SceneObject& tip, const SceneObject& eye) {
  const Vec3 at = tip.Position();
  const Vec3 target = eye.Position();
  // There is no upper limit on the height: over an eye at (100, 200), a tip at (129, 206) counts
  // and so does (129, 900), but (130, 206) does not.
  return std::abs(at.x - target.x) < kEyeHalfWidth && at.y > target.y + kAboveTheEye;
}

}  // namespace

void FishEyes::CheckDrops(MedicalDrops& drops) {
  if (IsOver(*drops.workPointGO, *eyeRightPointGO)) {
    DropRight(drops);
  } else if (IsOver(*drops.workPointGO, *eyeLeftPointGO)) {
    DropLeft(drops);
  }
}

void FishEyes::DropLeft(MedicalDrops& drops) {
  Drop(drops, *eyeLeftPointGO, dropCountEyeLeft, FishDrop::DROP_EYES_TYPE::left);
}

void FishEyes::DropRight(MedicalDrops& drops) {
  Drop(drops, *eyeRightPointGO, dropCountEyeRight, FishDrop::DROP_EYES_TYPE::right);
}

void FishEyes::Drop(MedicalDrops& drops, const SceneObject& eye, int& count, FishDrop::DROP_EYES_TYPE type) {
  FishDrop* drop = drops.ShowDrop(eye.Position());
  // Without a drop there is no sound and nothing is counted.
  if (!drop) return;
  PlaySound(SOUND_TYPE::TOOL_WATER);
  // From the fourth drop on, the count still grows and the drop still falls, but its landing is
  // not reported here.
  if (++count > kDropsPerEye) return;
  drop->SetEyesType(type);
  drop->OnDropDownComplete = Call(&FishEyes::OnDropDownComplete);
}

void FishEyes::OnDropDownComplete(FishDrop& drop) {
  Sea_Animals_FishAnimation& fish = *script_Sea_Animals_FishAnimation;
  const bool leftHealed = dropCountEyeLeft >= kDropsPerEye;
  const bool rightHealed = dropCountEyeRight >= kDropsPerEye;
  if (drop.EyesType() == FishDrop::DROP_EYES_TYPE::left && leftHealed) {
    if (rightHealed) {
      SetEyeNormal();
    } else {
      fish.SetStrEyeClip("Eye_clip_Ill_Right");
    }
  } else if (drop.EyesType() == FishDrop::DROP_EYES_TYPE::right && rightHealed) {
    if (leftHealed) {
      SetEyeNormal();
    } else {
      fish.SetStrEyeClip("Eye_clip_Ill_Left");
    }
  }
  // Comes after the clip names are set, and runs for a landing that heals nothing as well.
  fish.EyeClip();
}

void FishEyes::SetEyeNormal() {
  Sea_Animals_FishAnimation& fish = *script_Sea_Animals_FishAnimation;
  fish.SetStrFaceHapy("FaceHapy");
  fish.SetStrFaceNormal("FaceNormal");
  fish.SetStrFaceSad("FaceSad");
  fish.SetStrEyeClip("Eye_clip");
  fish.SetStrEyeClipHapy("Eye_clipHapy");
  fish.Happy();
  fish.Normal(kHappyFor);
}

}  // namespace pip
