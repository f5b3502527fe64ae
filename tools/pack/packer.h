#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace pip::pack {

struct Job {
  std::filesystem::path content;
  std::filesystem::path resources;  // its Images and Drawings folders are the packer's alone
  std::filesystem::path ledger;     // remembers what has been packed
  std::size_t toolVersion = 0;      // everything is packed again when it changes
};

// Packs the atlases and pictures whose sources have changed, with a line to `progress` for each, and removes
// what no drawing makes any more. Returns the faults that it found: none means success.
std::vector<std::string> Pack(const Job& job, std::ostream& progress);

}  // namespace pip::pack
