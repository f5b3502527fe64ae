/*
 * Holds the stars of one figure, gives them a shared look, and lights or dims them for the game.
 * The list fills on first use, and the game then removes taken stars from it through the reference
 * that List_Stars returns.
 */
#include "journey/stars/stars_container_controller.h"

#include <utility>

#include "engine/random.h"

namespace pip {
namespace {

constexpr int kStarLooks = 4;

}  // namespace

void StarsContainerController::Init() {
  // A second run would list the stars twice.
  if (std::exchange(isInit, true)) return;
  const int look = RandomInt(1, kStarLooks + 1);
  for (StarsOneStar* star : Object().GetAllInChildren<StarsOneStar>()) {
    star->SetStarType(look);
    list_Stars.emplace_back(star);
  }
}

std::vector<Ref<StarsOneStar>>& StarsContainerController::List_Stars() {
  Init();
  return list_Stars;
}

VOICE_TYPE StarsContainerController::FigureVoice() {
  if (selfFigure >= FIGURE_TYPE::CIRCLE && selfFigure <= FIGURE_TYPE::ZIGZAG) {
    // Relies on both enums sharing one order: FISH is 1, so it gives the voice one after
    // STAR_PAINT_CIRCLE.
    figureVoice = static_cast<VOICE_TYPE>(static_cast<int>(VOICE_TYPE::STAR_PAINT_CIRCLE) +
                                          static_cast<int>(selfFigure));
  }
  return figureVoice;
}

void StarsContainerController::SetActiveStar() {
  const auto& starters = list_ActiveStars.empty() ? List_Stars() : list_ActiveStars;
  starters[RandomIndex(starters)]->SetIsStarActive(true);
}

void StarsContainerController::SetDeactiveStar() {
  for (const Ref<StarsOneStar>& star : List_Stars()) star->SetIsStarActive(false);
}

}  // namespace pip
