#pragma once

#include <string_view>

#include "engine/assembly.h"
#include "engine/drawing.h"
#include "journey/medical/kit_template.h"

namespace pip {

// The sheet of the rake, the shovel and the hammer, in the squirrel's atlas, which Winter loads as well.
const Drawing& GardenTools();

// One of the three, in the animal's kit, with its working point at the mark of that name.
template <class Tool>
Tool& AddGardenTool(AnimalsGeneralMedical& animal, MEDICAL_ITEMS_TYPE type, std::string_view part,
                    std::string_view mark, Vec2 spot = {}) {
  Tool& tool = AddPiece<Tool>(animal, type, GardenTools(), part, spot);
  tool.workPointsGO = AddMark(tool.Object(), GardenTools(), mark);
  return tool;
}

}  // namespace pip
