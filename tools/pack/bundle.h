#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/cutout.h"

namespace pip::pack {

// The drawings that share an atlas, or one picture: what is packed together, or not at all.
class Bundle {
 public:
  struct Member {
    std::string name;
    SourceDrawing drawing;
    std::string svgText;
    std::string clipFile;
    std::string clipText;
  };

  void Add(Member member);

  // The resource path of its image, without an extension.
  static std::string PathOf(const SourceDrawing& drawing);

  // Changes whenever one of its sources does.
  std::size_t Fingerprint() const;

  // Relative to the resource folder.
  std::vector<std::string> Outputs() const;

  // Writes all its outputs and returns a line about their size. Throws a Fault.
  std::string Write(const std::filesystem::path& resources) const;

 private:
  std::vector<Member> members_;
};

}  // namespace pip::pack
