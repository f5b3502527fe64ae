/*
 * Fills the grid with jars, finds the jar under a microbe and sends the jars away again.
 * GeneratePot appends each jar to list_Pots, and the other two methods walk that list, passing
 * over entries whose jar is gone.
 */
#include "worlds/autumn/hedgehog/hedgehog_pot_controller.h"

#include <numeric>

#include "engine/camera.h"
#include "engine/random.h"
#include "framework/audio/play.h"
#include "framework/config/config_main.h"
#include "framework/stage/depth.h"
#include "journey/hero/bat_controller.h"

namespace pip {

namespace {

constexpr float kSideMargin = 130;
constexpr float kTopMargin = 150;
constexpr float kRowsSpan = 280;  // the view's height that the rows leave out
constexpr float kStagger = 0.1f;
constexpr float kBeforeTheBat = 1;
static_assert(depth::kBat - kBeforeTheBat == depth::kBeforeTheKit);

struct Cell {
  int column;
  int row;
};
// Four along the top, then two rows of two on the right.
constexpr Cell kGrid[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 1}, {3, 1}, {2, 2}, {3, 2}};

}  // namespace

void HedgehogPotController::GeneratePot() {
  std::vector<int> types(std::size(kGrid));
  std::iota(types.begin(), types.end(), 1);
  const Vec2 view = ConfigMain::CameraSize();
  const Rect seen = Camera::Main().View();
  const float z = TheBat().Object().Position().z - kBeforeTheBat;
  for (int i = 0; i < std::ssize(kGrid); ++i) {
    auto& pot = Instantiate<HedgehogPot>(prefab_Pot);
    pot.SetSelfPotType(TakeRandom(types));
    // The four columns share the width between the side margins. In a view of 1280 by 720 a column
    // is (1280 - 260) / 3 = 340 wide and a row (720 - 280) / 2 = 220 high, so cell {2, 1} lies 810
    // from the left and 370 below the top.
    pot.Object().SetPosition(
        Vec3{seen.Left() + kSideMargin + (view.x - 2 * kSideMargin) / 3 * kGrid[i].column,
             seen.Top() - kTopMargin - (view.y - kRowsSpan) / 2 * kGrid[i].row, z});
    pot.Show(static_cast<float>(i) * kStagger);
    list_Pots.push_back(pot);
  }
  PlayVoice(VOICE_TYPE::AUTUMN_HEDGEHOG_BANK);
}

float HedgehogPotController::HidePots() {
  for (int i = 0; i < std::ssize(list_Pots); ++i) {
    if (list_Pots[i]) list_Pots[i]->Hide(static_cast<float>(i) * kStagger);
  }
  // For eight jars this is 1.8 s: the last one starts after 0.7 s and moves for 1 s, so it has
  // gone at 1.7 s.
  return static_cast<float>(list_Pots.size()) * kStagger + 1;
}

HedgehogPot* HedgehogPotController::CheckPotByPos(const HedgehogMicrobe& microbe) const {
  for (const auto& pot : list_Pots) {
    if (pot && pot->CheckContains(microbe.Object())) return pot.Get();
  }
  return nullptr;
}

}  // namespace pip
