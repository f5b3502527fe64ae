#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "pack/packer.h"
#include "pack/work.h"

namespace pip::pack {

using Json = nlohmann::json;

// A content folder of the test's own, and what the packer makes of it.
class PackTest : public ::testing::Test {
 protected:
  PackTest() {
    std::string pattern = std::filesystem::temp_directory_path() / "pip-pack-XXXXXX";
    folder = mkdtemp(pattern.data());
  }
  ~PackTest() override { std::filesystem::remove_all(folder); }

  // The view box is 200 square, so the origin is at (100, 100).
  static std::string Svg(const std::string& body, const std::string& root = "data-atlas='A'") {
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 200' " + root + ">" + body + "</svg>";
  }

  void Put(const std::string& file, const std::string& text) {
    std::filesystem::create_directories((folder / "content" / file).parent_path());
    WriteFile(folder / "content" / file, text);
  }

  // Returns the faults, one to a line.
  std::string Run() {
    std::ostringstream lines;
    std::string faults;
    for (const std::string& fault : Pack({folder / "content", folder / "out", folder / "ledger"}, lines)) {
      faults += fault + "\n";
    }
    progress = lines.str();
    return faults;
  }

  Json Made(const std::string& file) const { return Json::parse(ReadFile(folder / "out" / file)); }

  static Json Named(const Json& list, const std::string& name) {
    for (const Json& item : list) {
      if (item["name"] == name) return item;
    }
    return nullptr;
  }

  std::filesystem::path folder;
  std::string progress;
};

}  // namespace pip::pack
