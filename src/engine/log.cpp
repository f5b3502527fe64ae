/*
 * Both levels pass through one function, which hands the message to a process-wide sink or prints
 * it.
 */
#include "engine/log.h"

#include <cstdio>

namespace pip {
namespace {

std::function<void(LogLevel, const std::string&)> logSink;

void Log(LogLevel level, const std::string& message) {
  // The sink gets the bare message, without the level's prefix or the line feed.
  if (logSink) return logSink(level, message);
  std::fprintf(stderr, "%s: %s\n", level == LogLevel::Error ? "error" : "info", message.c_str());
}

}  // namespace

void LogInfo(const std::string& message) { Log(LogLevel::Info, message); }
void LogError(const std::string& message) { Log(LogLevel::Error, message); }
void SetLogSink(std::function<void(LogLevel, const std::string&)> sink) { logSink = std::move(sink); }

}  // namespace pip
