#include "engine/device.h"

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

void OpenUrl(const std::string& url) {
  if (url.empty() || url.starts_with('-')) return LogError("Refused to open \"" + url + "\"");
  Runtime::Get().platform.OpenUrl(url);
}

std::string EscapeUrl(std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  constexpr std::string_view kPlainSigns = "-_.~";
  std::string escaped;
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    if ((byte < 128 && std::isalnum(byte)) || kPlainSigns.find(letter) != std::string_view::npos) {
      escaped += letter;
    } else if (letter == ' ') {
      escaped += '+';
    } else {
      escaped += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
  return escaped;
}

}  // namespace pip::device
