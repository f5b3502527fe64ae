/*
 * Sets up the problems in the wolf's mouth and answers the tools that remove them. OnStart places
 * the stuck items and gives a tooth at most one problem; the tool methods then compare a work
 * point with sprite bounds, and CleanDirty wears an overlay down until the tooth has no problem.
 * The counting methods read the teeth themselves, so there is no separate tally to keep in step.
 */
#include "worlds/autumn/wolf/wolf_mouth_controller.h"

#include <algorithm>

#include "engine/random.h"
#include "framework/audio/play.h"
#include "framework/stage/depth.h"
#include "framework/textures/sprite_textures_controller.h"

namespace pip {

namespace {

// An opacity this close to nothing is nothing, so that forty strokes clean a tooth.
constexpr float kGone = WolfMouthController::kStrokeClean / 2;

bool Holds(const Sprite& sprite, Vec2 point) { return sprite.Bounds().Contains(point); }

// Drilled, and with nothing in the hole yet.
bool WaitsForFilling(const WolfTooth& tooth) {
  const Sprite* hole = tooth.cariesSprite.Get();
  // A healthy tooth has no problem either; the visible hole is what tells a drilled one apart.
  return tooth.SelfProblem() == PROBLEM_TYPE::none && hole && hole->Object().IsActiveSelf() &&
         !tooth.Script_WolfFilling();
}

}  // namespace

void WolfMouthController::OnStart() {
  SpriteTexturesController::ChangeMaterials(selfAnim->Object());
  GenerateItems();
  const int caries = RandomInt(1, 3);
  const int stones = RandomInt(2, 5);
  const int dirty = RandomInt(3, 8);
  GenerateToothProblems(caries, stones, dirty);
}

void WolfMouthController::GenerateItems() {
  for (int kind = 1; kind <= kItems; ++kind) {
    SceneObject& object = Instantiate(prefab_Item);
    auto& item = *object.Get<WolfItem>();
    item.SetSelfType(kind);
    // TakeRandom removes the place it returns, so no two items share one; list_ItemsPos must hold
    // at least kItems entries.
    const Ref<SceneObject> place = TakeRandom(list_ItemsPos);
    object.SetPosition(place->Position());
    object.SetLocalRotation(place->LocalRotation());
    list_ToothItems.push_back(item);
  }
}

void WolfMouthController::GenerateToothProblems(int cariesCount, int stoneCount, int dirtyCount) {
  // A copy is used up here, since the later searches need list_Tooth whole.
  std::vector<Ref<WolfTooth>> left = list_Tooth;
  while (!left.empty()) {
    WolfTooth& tooth = *TakeRandom(left);
    PROBLEM_TYPE problem = PROBLEM_TYPE::none;
    // With ten teeth and a deal of 4 stones, 2 caries and 6 dirty, the last two dirty ones are
    // dropped; with more teeth than problems, the rest get none.
    if (stoneCount > 0) {
      problem = PROBLEM_TYPE::stone;
      --stoneCount;
    } else if (cariesCount > 0) {
      problem = PROBLEM_TYPE::caries;
      --cariesCount;
    } else if (dirtyCount > 0) {
      problem = PROBLEM_TYPE::dirty;
      --dirtyCount;
    }
    // The setter shows the problem: showing it once more would shift a stone twice.
    tooth.SetSelfProblem(problem);
  }
}

int WolfMouthController::GetProblemsTeath(PROBLEM_TYPE problemsType) const {
  return static_cast<int>(std::ranges::count_if(
      list_Tooth, [&](const Ref<WolfTooth>& tooth) { return tooth->SelfProblem() == problemsType; }));
}

WolfItem* WolfMouthController::CheckTweezersItem(const MedicalTweezers& tweezersScript) const {
  const Vec2 tips = tweezersScript.workPointGO->Position().xy();
  for (const Ref<WolfItem>& item : list_ToothItems) {
    if (item && Holds(*item->selfSprite, tips)) return item.Get();
  }
  return nullptr;
}

bool WolfMouthController::CheckStone(const MedicalOdontolith& odontolithScript) {
  const Vec2 tip = odontolithScript.workPointGO->Position().xy();
  for (const Ref<WolfTooth>& tooth : list_Tooth) {
    if (tooth->SelfProblem() != PROBLEM_TYPE::stone || !Holds(*tooth->spriteProblem, tip)) continue;
    tooth->RemoveStone();
    PlaySound(SOUND_TYPE::ITEM_STONE);
    return true;
  }
  return false;
}

void WolfMouthController::CleanDirty(const SceneObject& workpointGO, PROBLEM_TYPE problemType) {
  const Vec2 shift{static_cast<float>(RandomInt(-80, 80)), static_cast<float>(RandomInt(-20, 20))};
  const Vec3 point = workpointGO.Position();
  bool overATooth = false;
  for (const Ref<WolfTooth>& tooth : list_Tooth) {
    if (!Holds(*tooth->selfSprite, point.xy())) continue;
    overATooth = true;
    // Passing on lets the stroke reach an overlapping tooth that does have this problem, while a
    // clean one still counts for the sound.
    if (tooth->SelfProblem() != problemType) continue;
    Colour& colour = tooth->spriteProblem->colour;
    // Snapping to exactly zero lets the next line compare with 0 and end the problem.
    colour.a = colour.a - kStrokeClean < kGone ? 0 : colour.a - kStrokeClean;
    if (colour.a == 0) tooth->SetSelfProblem(PROBLEM_TYPE::none);
    script_WolfParticalController->getDirtyPack(point.x + shift.x, point.y + shift.y, point.z + depth::kStep,
                                                problemType);
    break;
  }
  if (!overATooth) return;
  // The drill is done here: bubbles belong to the brush alone.
  if (problemType == PROBLEM_TYPE::caries) {
    PlayUnlessPlaying(SOUND_TYPE::ITEM_DENTIST);
    return;
  }
  PlayUnlessPlaying(SOUND_TYPE::ITEM_TOOTH_CLEAN);
  if (WolfParticalBubble* bubble = script_WolfParticalController->getBubbles()) {
    bubble->Object().SetPosition(point + Vec3{shift, -depth::kStep});
  }
}

int WolfMouthController::GetFillingNeed() const {
  return static_cast<int>(
      std::ranges::count_if(list_Tooth, [](const Ref<WolfTooth>& tooth) { return WaitsForFilling(*tooth); }));
}

void WolfMouthController::AddFilling(WolfFilling& script_Filling) {
  // The same test as in GetFillingNeed, so the tooth chosen is one of those it counted.
  const auto tooth =
      std::ranges::find_if(list_Tooth, [](const Ref<WolfTooth>& tooth) { return WaitsForFilling(*tooth); });
  if (tooth != list_Tooth.end()) (*tooth)->SetScript_WolfFilling(script_Filling);
}

}  // namespace pip
