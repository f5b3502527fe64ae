/*
 * Shows a long tool by dropping it 180 below the bag.
 */
#include "journey/medical/garden_tool.h"

namespace pip {

namespace {

constexpr float kBelowTheBag = 180;

}  // namespace

void GardenTool::Show() { DropBelowBag(kBelowTheBag); }

}  // namespace pip
