#include "journey/medical/garden_tools_template.h"

namespace pip {

const Drawing& GardenTools() { return Drawing::Get("garden_tools"); }

SceneObject& AddWorkPoint(MedicalMain& tool, std::string_view mark) {
  return tool.Object().AddChild(std::string(mark), {GardenTools().Mark(mark).Point(), 0});
}

}  // namespace pip
