/*
 * Splits text into lines by taking the longest fitting start of each paragraph, over and over,
 * until nothing is left. FirstLineLength tries each break that MayBreak allows and asks the
 * caller's measure about the trimmed text.
 */
#include "platform/line_breaks.h"

#include <algorithm>

namespace pip {
namespace {

// The blank is listed too, so a run of blanks stays with the line before it: "ab  cd" breaks only
// after the second blank.
constexpr std::u32string_view kNeverFirst =
    U" !?:;,.)]}»、。，．！？：；）］｝」』】》〉〕〗〙〛”’…‥・ー～々ゝゞヽヾ"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ";
constexpr std::u32string_view kNeverLast = U"([{«（［｛「『【《〈〔〖〘〚“‘";
constexpr std::u32string_view kPhraseEnds = U"、。，．！？：；」』）】》”　";

// Ideographs, kana and their punctuation, which are written without blanks.
bool IsUnspaced(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }

std::u32string_view Trimmed(std::u32string_view line) {
  while (line.starts_with(U' ')) line.remove_prefix(1);
  while (line.ends_with(U' ')) line.remove_suffix(1);
  return line;
}

bool MayBreak(std::u32string_view before, char32_t next, Unspaced unspaced) {
  const std::u32string_view written = Trimmed(before);
  if (written.empty() || kNeverLast.find(written.back()) != kNeverLast.npos) return false;
  if (kNeverFirst.find(next) != kNeverFirst.npos) return false;
  // The marks were checked first, so even a blank gives no break before "!".
  if (before.back() == U' ') return true;
  const bool unspacedBefore = IsUnspaced(before.back());
  const bool unspacedNext = IsUnspaced(next);
  if (!unspacedBefore && !unspacedNext) return false;
  // Where the two kinds of script meet, a break is allowed in either mode.
  if (unspaced == Unspaced::Anywhere || unspacedBefore != unspacedNext) return true;
  return kPhraseEnds.find(before.back()) != kPhraseEnds.npos;
}

// How much of the paragraph goes on its first line.
std::size_t FirstLineLength(std::u32string_view paragraph,
                            const std::function<bool(std::u32string_view)>& fits, Unspaced unspaced) {
  std::size_t length = 0;
  for (std::size_t end = 1; end <= paragraph.size(); ++end) {
    const std::u32string_view line = paragraph.substr(0, end);
    if (end < paragraph.size() && !MayBreak(line, paragraph[end], unspaced)) continue;
    // The first break is taken unmeasured. This keeps an overlong word whole and makes every
    // non-empty paragraph yield at least one character, without which BreakLines would never end.
    if (length > 0 && !fits(Trimmed(line))) break;
    length = end;
  }
  return length;
}

}  // namespace

bool HasUnspaced(std::u32string_view text) { return std::ranges::any_of(text, IsUnspaced); }

std::vector<std::u32string> BreakLines(std::u32string_view text,
                                       const std::function<bool(std::u32string_view)>& fits,
                                       Unspaced unspaced) {
  std::vector<std::u32string> lines;
  while (!text.empty()) {
    const std::size_t length = FirstLineLength(text.substr(0, text.find(U'\n')), fits, unspaced);
    lines.emplace_back(Trimmed(text.substr(0, length)));
    text.remove_prefix(length);
    // An empty paragraph has length 0 and moves on only here: "a\n\nb" gives "a", "" and "b",
    // while a final newline adds no line.
    if (text.starts_with(U'\n')) text.remove_prefix(1);
  }
  return lines;
}

}  // namespace pip
