/*
 * Keeps two separate states for each stripe: the alpha of its bone, which is what shows, and the
 * active switch of its strip object, which says whether it is still missing. A tap switches the
 * nearest missing strip off and hands it back, while StartShow later fades its bone in. Hints work
 * on the missing strips only, and a spoken reminder renews itself until a fade-in cancels it.
 */
#include "worlds/africa/zebra/zebra_strips_controller.h"

#include <algorithm>

#include "engine/random.h"
#include "framework/audio/play.h"
#include "worlds/africa/zebra/zebra_strip.h"

namespace pip {

namespace {

// In the order of STRIPS.
constexpr std::string_view kBones[] = {"strip_1",    "strip_2",    "strip_3",    "strip_4",     "strip_5",
                                       "strip_6",    "strip_7",    "strip_8",    "strip_hand1", "strip_hand2",
                                       "strip_leg1", "strip_leg2", "strip_head", "strip_tail"};
// A stripe added to the enum without a bone name stops the build here.
static_assert(std::size(kBones) == ZebraStripsController::kStripCount);

constexpr float kReach = 50;
constexpr float kShowAllTime = 0.5f;
constexpr float kReminderInterval = 5;

}  // namespace

std::string_view ZebraStripsController::GetBoneName(STRIPS strip) {
  const auto index = static_cast<std::size_t>(strip);
  // The unsigned index makes one comparison enough for both ends: tail is 13 and has a name, COUNT
  // is 14 and has none.
  return index < std::size(kBones) ? kBones[index] : "";
}

std::vector<ZebraStrip*> ZebraStripsController::MissingStrips() const {
  std::vector<ZebraStrip*> missing;
  for (const auto& strip : list_Strips) {
    if (strip->Object().IsActiveSelf()) missing.push_back(strip.Get());
  }
  return missing;
}

void ZebraStripsController::SetAllStripActive(bool active) {
  // Changes only what shows. The strip objects keep their switches, so the count of painted
  // stripes stays the same.
  for (int i = 0; i < kStripCount; ++i) SetStripActive(static_cast<STRIPS>(i), active);
}

void ZebraStripsController::SetStripAlpha(STRIPS strip, float alpha) {
  if (Bone* bone = selfAnim->FindBone(GetBoneName(strip))) bone->colour = Colour::White(alpha);
}

ZebraStrip* ZebraStripsController::CheckTapStrip(Vec2 point) {
  const auto missing = MissingStrips();
  const auto distance = [point](const ZebraStrip* strip) { return strip->GetMinDistance(point); };
  const auto nearest = std::ranges::min_element(missing, {}, distance);
  // The end check guards the dereference when no stripe is missing. A tap exactly 50 away still
  // counts.
  if (nearest == missing.end() || distance(*nearest) > kReach) return nullptr;

  ZebraStrip& strip = **nearest;
  StopShine();
  SetStripActive(strip.stripType, false);
  strip.Object().SetActive(false);
  strip.SetScript_ZebraStripsController(this);
  return &strip;
}

// --- Fading in

void ZebraStripsController::StartShow(STRIPS strip, float time) {
  StopVoiceTutorial();
  if (Bone* bone = selfAnim->FindBone(GetBoneName(strip))) AddShineScript(*bone).StartShow(time);
}

void ZebraStripsController::ShowAllStrips() {
  // MissingStrips returns a list of its own, so switching strips off inside the loop does not
  // disturb it.
  for (const ZebraStrip* strip : MissingStrips()) {
    StartShow(strip->stripType, kShowAllTime);
    strip->Object().SetActive(false);
  }
}

ZebraStripColor& ZebraStripsController::AddShineScript(Bone& bone) {
  auto& colour = bone.Object().Add<ZebraStripColor>();
  colour.SetSelfAnim(selfAnim);
  colour.SetShineBone(bone);
  return colour;
}

// --- Hints

bool ZebraStripsController::StartHelp() {
  const auto missing = MissingStrips();
  if (missing.empty()) return false;
  StartShine(missing[RandomIndex(missing)]->stripType);
  return true;
}

void ZebraStripsController::StartShine(STRIPS strip) {
  shineBone = selfAnim->FindBone(GetBoneName(strip));
  if (!shineBone) return;
  shineStrip = AddShineScript(*shineBone);
  shineStrip->StartShine();
}

void ZebraStripsController::StopShine() {
  if (shineStrip) shineStrip->StopShine();
}

void ZebraStripsController::StartVoiceTutorial() {
  Invoke(&ZebraStripsController::VoiceTutorial, kReminderInterval);
}

void ZebraStripsController::VoiceTutorial() {
  PlayVoice(VOICE_TYPE::AFRICA_ZEBRA_STRIPS);
  // Each reminder books the next one, 5 seconds on, so cancelling the pending call ends the whole
  // chain.
  StartVoiceTutorial();
}

}  // namespace pip
