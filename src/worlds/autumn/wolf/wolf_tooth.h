#pragma once

#include "engine/sprite.h"
#include "worlds/autumn/wolf/wolf_filling.h"

namespace pip {

// One of the wolf's teeth, with what is wrong with it shown on an overlay, and the hole that drilling leaves.
class WolfTooth : public Component {
 public:
  enum class PROBLEM_TYPE { none, stone, dirty, caries };

  Ref<Sprite> selfSprite;     // the tooth; its bounds are where it is worked on
  Ref<Sprite> spriteProblem;  // the stone, dirt or caries; gone once the stone has been knocked off
  Ref<Sprite> cariesSprite;   // the hole, shown from when the tooth has caries

  PROBLEM_TYPE SelfProblem() const { return selfProblem; }
  // Shows the problem too.
  void SetSelfProblem(PROBLEM_TYPE problem);
  WolfFilling* Script_WolfFilling() const { return script_WolfFilling.Get(); }
  // Keeps the filling, and sends it into the hole.
  void SetScript_WolfFilling(WolfFilling& filling);

  void SetProblems();
  // The stone tumbles out of the view, and the tooth is left with nothing wrong.
  void RemoveStone();

 private:
  void OnCreate() override;

  PROBLEM_TYPE selfProblem = PROBLEM_TYPE::none;
  Ref<WolfFilling> script_WolfFilling;
};

using PROBLEM_TYPE = WolfTooth::PROBLEM_TYPE;

}  // namespace pip
