#pragma once

#include <filesystem>

namespace pip {

// For tests and tools, which run where they were built. The game finds its resources by itself.
std::filesystem::path BuiltResources();
std::filesystem::path SourceFolder();

}  // namespace pip
