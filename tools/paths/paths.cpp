/*
 * Turns two macros that the build must define into paths.
 */
#include "paths/paths.h"

namespace pip {

std::filesystem::path BuiltResources() { return PIP_RESOURCES; }

std::filesystem::path SourceFolder() { return PIP_SOURCES; }

}  // namespace pip
