#pragma once

#include <stdexcept>
#include <string>

namespace pip::pack {

// Something for the artist to mend, worded as "<file>: <what is wrong>".
class Fault : public std::runtime_error {
 public:
  Fault(const std::string& file, const std::string& what) : std::runtime_error(file + ": " + what) {}
};

inline std::string Quoted(const std::string& name) { return '"' + name + '"'; }

}  // namespace pip::pack
