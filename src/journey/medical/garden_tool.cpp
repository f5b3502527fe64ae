#include "journey/medical/garden_tool.h"

namespace pip {

namespace {

constexpr Vec2 kRise{0, 50};
constexpr Vec2 kBelowTheBag{0, -180};

}  // namespace

void GardenTool::Show() {
  SetStartPos(Object().Position());
  ArcOut(kRise, kBelowTheBag);
}

}  // namespace pip
