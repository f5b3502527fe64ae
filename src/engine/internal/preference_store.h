#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace pip {

// The preferences file: a line "key=value" for each entry, both escaped as in a URL. Every line stands alone,
// so damage costs only the lines that it touches.
class PreferenceStore {
 public:
  explicit PreferenceStore(std::filesystem::path file);

  bool Save() const;

  std::map<std::string, std::string> values;

 private:
  std::filesystem::path file_;
};

}  // namespace pip
