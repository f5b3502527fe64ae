#pragma once

#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "pack/source_drawing.h"

namespace pip::pack {

// The "clips" of a drawing's JSON: those of its clip file, whose text may be empty, then the faces and blinks
// that follow from its looks. `images` are those of its whole atlas. Throws a Fault that names file and line.
nlohmann::json CompileClips(const std::string& file, const std::string& text, const SourceDrawing& drawing,
                            const std::set<std::string>& images);

}  // namespace pip::pack
