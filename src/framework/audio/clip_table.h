#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace pip {

// One value of an audio enumeration and the files that it can play.
template <class Type>
struct ClipRow {
  Type type;
  std::string_view name;           // the value's own, as "STAR_BELL"
  std::vector<std::string> files;  // one for each take, without the kind's folder; none for a silent value
};

template <class Type>
using ClipTable = std::vector<ClipRow<Type>>;

// None for a number that is no value of the enumeration.
template <class Type>
const std::vector<std::string>& FilesOf(const ClipTable<Type>& table, Type type) {
  static const std::vector<std::string> kNone;
  const auto row = std::ranges::find(table, type, &ClipRow<Type>::type);
  return row == table.end() ? kNone : row->files;
}

inline std::string LowerCase(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The stem followed by 1, 2, ... `count`, which is at most 9.
inline std::vector<std::string> NumberedFiles(const std::string& stem, int count) {
  std::vector<std::string> files;
  for (int take = 1; take <= count; ++take) files.push_back(stem + std::to_string(take));
  return files;
}

}  // namespace pip
