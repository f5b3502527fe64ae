/*
 * Looks up the drawing from which the garden tools are cut.
 */
#include "journey/medical/garden_tools_template.h"

namespace pip {

const Drawing& GardenTools() { return Drawing::Get("garden_tools"); }

}  // namespace pip
