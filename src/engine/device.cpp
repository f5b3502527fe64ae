/*
 * Gives the game access to the device. Facts about the screen and language come from the platform
 * at each call, while the busy indicator and memory saving are just flags set in the runtime.
 * Links are checked for a scheme before they reach the platform.
 */
#include "engine/device.h"

#include <algorithm>
#include <cctype>

#include "engine/internal/runtime.h"
#include "engine/log.h"

namespace pip::device {

bool IsDesktop() { return Runtime::Get().input.desktop; }
const std::string& Locale() { return Runtime::Get().platform.Device().locale; }
Vec2 ScreenSize() { return Runtime::Get().platform.Device().screen; }
Rect SafeArea() { return Runtime::Get().platform.Device().safeArea; }

void SetBusyStyle(BusyStyle style) { Runtime::Get().busyStyle = style; }
BusyStyle GetBusyStyle() { return Runtime::Get().busyStyle; }
void StartBusyIndicator() { Runtime::Get().busy = true; }
void StopBusyIndicator() { Runtime::Get().busy = false; }
bool IsBusy() { return Runtime::Get().busy; }

void SpareMemory() { Runtime::Get().sparesMemory = true; }

namespace {

// A scheme is a letter, then letters, digits, "+", "-" or ".", then a colon. A link without one could be
// taken for a file of that name, and one beginning with "-" for an option.
bool HasScheme(std::string_view url) {
  const auto colon = url.find(':');
  // An empty link has no colon, so it is refused before front() is called on it. The cast is
  // needed because isalpha is undefined for negative values.
  if (colon == 0 || colon == url.npos || !std::isalpha(static_cast<unsigned char>(url.front()))) return false;
  return std::ranges::all_of(url.substr(0, colon), [](const char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '+' || letter == '-' ||
           letter == '.';
  });
}

}  // namespace

void OpenUrl(const std::string& url) {
  if (!HasScheme(url)) return LogError("Refused to open \"" + url + "\"");
  Runtime::Get().platform.OpenUrl(url);
}

std::string EscapeUrl(std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  constexpr std::string_view kPlainSigns = "-_.~";
  std::string escaped;
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    // The test for 128 keeps the bytes of accented letters out of isalnum, whose answer for them
    // depends on the locale. Each such byte is escaped by itself.
    if ((byte < 128 && std::isalnum(byte)) || kPlainSigns.find(letter) != std::string_view::npos) {
      escaped += letter;
    } else if (letter == ' ') {
      escaped += '+';
    } else {
      // The upper and lower four bits each give a digit: "&" is 38, so 2 and 6 make "%26".
      escaped += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
  return escaped;
}

}  // namespace pip::device
