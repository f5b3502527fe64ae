#pragma once

#include <functional>
#include <string>

namespace pip {

enum class LogLevel { Info, Error };

void LogInfo(const std::string& message);
void LogError(const std::string& message);

// Lines go to standard error until a sink is set, and again once it is cleared.
void SetLogSink(std::function<void(LogLevel, const std::string&)> sink);

}  // namespace pip
