#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace pip::device {

// Whether the pointer last pressed was the mouse.
bool IsDesktop();

// The system's language and region, as "pt_BR", "zh_TW" or "de"; empty when it names none.
const std::string& Locale();

// The view in pixels, and the part of it that nothing covers.
Vec2 ScreenSize();
Rect SafeArea();

// The busy indicator's switch. The scene supplies its picture.
enum class BusyStyle { Small, Large, InvertedSmall, InvertedLarge };
void SetBusyStyle(BusyStyle style);
BusyStyle GetBusyStyle();
void StartBusyIndicator();
void StopBusyIndicator();
bool IsBusy();

// For the rest of the scene the device spends no memory that it can do without, as on a picture of the
// still background, and its frames cost more time to paint. The scene in which memory reaches its highest, as
// the next one's images arrive, calls it as it starts.
void SpareMemory();

// Hands a link to the system. One without a scheme, such as a bare identifier, is refused and logged.
void OpenUrl(const std::string& url);

// Escapes text for a query string; a blank becomes "+".
std::string EscapeUrl(std::string_view text);

}  // namespace pip::device
