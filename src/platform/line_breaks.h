#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pip {

// Fills lines with as much as `fits`, breaking at newlines, at blanks and between Chinese or Japanese
// characters. A word that fits nowhere stays whole, on a line of its own.
std::vector<std::u32string> BreakLines(std::u32string_view text,
                                       const std::function<bool(std::u32string_view)>& fits);

}  // namespace pip
