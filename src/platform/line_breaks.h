#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pip {

// How Chinese and Japanese, which are written without blanks, may be broken.
enum class Unspaced {
  Anywhere,      // between any two characters, but for the marks that may not begin or end a line
  AfterPhrases,  // only after a comma, a stop, a question or a closing mark, like a word
};

// Fills lines with as much as `fits`, breaking at newlines, at blanks and in Chinese or Japanese as
// `unspaced` says. A word that fits nowhere stays whole, on a line of its own.
std::vector<std::u32string> BreakLines(std::u32string_view text,
                                       const std::function<bool(std::u32string_view)>& fits,
                                       Unspaced unspaced = Unspaced::Anywhere);

// Whether the text has Chinese or Japanese in it.
bool HasUnspaced(std::u32string_view text);

}  // namespace pip
