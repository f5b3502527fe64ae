#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace pip::pack {

// Calls `job` with 0 to count - 1 on all the cores that are idle, also when it is called from such a job.
// When all have run, rethrows the first exception among them.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& job);

// Both throw a Fault.
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& text);

}  // namespace pip::pack
