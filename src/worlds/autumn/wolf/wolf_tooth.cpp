#include "worlds/autumn/wolf/wolf_tooth.h"

#include <string>

#include "engine/random.h"
#include "framework/stage/depth.h"
#include "journey/animals/fall_off.h"

namespace pip {

namespace {

// A stone sits a little nearer the tip than the other problems: lower on an upper tooth, which stands
// upright, and higher on a lower one, which is turned round.
constexpr float kStoneShiftUpright = -13;
constexpr float kStoneShiftTurned = 17;
constexpr float kOverlayZ = -depth::kStep;

}  // namespace

void WolfTooth::OnCreate() { cariesSprite->Object().SetActive(false); }

void WolfTooth::SetSelfProblem(PROBLEM_TYPE problem) {
  selfProblem = problem;
  SetProblems();
}

void WolfTooth::SetScript_WolfFilling(WolfFilling& filling) {
  script_WolfFilling = filling;
  filling.Add(cariesSprite->Object());
}

void WolfTooth::SetProblems() {
  if (!spriteProblem) return;
  SceneObject& overlay = spriteProblem->Object();
  switch (selfProblem) {
    case PROBLEM_TYPE::caries: {
      SceneObject& hole = cariesSprite->Object();
      hole.SetActive(true);
      hole.SetParent(Object());
      spriteProblem->SetImage("caries_1");
      break;
    }
    case PROBLEM_TYPE::dirty:
      spriteProblem->SetImage("dirty_" + std::to_string(RandomInt(1, 3)));
      break;
    case PROBLEM_TYPE::stone: {
      const float shift = overlay.LocalRotation() == 0 ? kStoneShiftUpright : kStoneShiftTurned;
      overlay.SetPosition(overlay.Position() + Vec3{0, shift, 0});
      spriteProblem->SetImage("stone");
      break;
    }
    case PROBLEM_TYPE::none:
      overlay.SetActive(false);
      return;
  }
  Vec3 local = overlay.LocalPosition();
  local.z = kOverlayZ;
  overlay.SetLocalPosition(local);
}

void WolfTooth::RemoveStone() {
  Sprite& stone = *spriteProblem;
  // The stone outlives its tooth, so it is the one that clears itself away.
  FallOffScreen(stone, Object().Position().y, stone.Call([&stone] { stone.Object().Destroy(); }));
  stone.Object().SetParent(nullptr);
  spriteProblem = {};
  SetSelfProblem(PROBLEM_TYPE::none);
}

}  // namespace pip
