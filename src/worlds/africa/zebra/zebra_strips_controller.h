#pragma once

#include <string_view>
#include <vector>

#include "worlds/africa/zebra/zebra_strip_color.h"

namespace pip {

class ZebraStrip;

// The zebra's stripes. What shows of one is its bone's alpha; it counts as painted once its strip object is
// switched off.
class ZebraStripsController : public Component {
 public:
  enum class STRIPS {
    body1,
    body2,
    body3,
    body4,
    body5,
    body6,
    body7,
    body8,
    hand1,
    hand2,
    leg1,
    leg2,
    head,
    tail,
    COUNT
  };
  static constexpr int kStripCount = static_cast<int>(STRIPS::COUNT);

  Ref<Skeleton> selfAnim;
  std::vector<Ref<ZebraStrip>> list_Strips;

  // Empty for a value that is no stripe.
  static std::string_view GetBoneName(STRIPS strip);

  void SetAllStripActive(bool active);
  // Picks the missing stripe nearest to a world point, if one is near enough. From then on it counts as
  // painted.
  ZebraStrip* CheckTapStrip(Vec2 point);
  // Makes a random missing stripe shine. False when none is missing.
  bool StartHelp();
  // Fades a stripe in, and ends the reminders.
  void StartShow(STRIPS strip, float time);
  void ShowAllStrips();

  bool IsHasHideStrip() const { return !MissingStrips().empty(); }
  // How many are painted.
  int GetActiveStripCount() const { return static_cast<int>(list_Strips.size() - MissingStrips().size()); }

  // Reminds the child again and again, until the next stripe fades in.
  void StartVoiceTutorial();

 private:
  std::vector<ZebraStrip*> MissingStrips() const;
  void StartShine(STRIPS strip);
  void StopShine();
  ZebraStripColor& AddShineScript(Bone& bone);
  void SetStripActive(STRIPS strip, bool active) { SetStripAlpha(strip, active ? 1 : 0); }
  void SetStripAlpha(STRIPS strip, float alpha);
  void VoiceTutorial();
  void StopVoiceTutorial() { CancelInvoke(&ZebraStripsController::VoiceTutorial); }

  Ref<Bone> shineBone;
  Ref<ZebraStripColor> shineStrip;
};

}  // namespace pip
