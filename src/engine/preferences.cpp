/*
 * Keeps settings as text in one map held by the runtime. Integers are stored as their decimal
 * digits, so both kinds share the same keys, and a change stays in memory until Save is called.
 */
#include "engine/preferences.h"

#include <charconv>

#include "engine/internal/runtime.h"
#include "engine/log.h"

namespace pip::preferences {

std::optional<std::string> GetString(const std::string& key) {
  const auto& values = Runtime::Get().preferences.values;
  const auto entry = values.find(key);
  return entry == values.end() ? std::nullopt : std::optional(entry->second);
}

std::optional<int> GetInt(const std::string& key) {
  const std::string text = GetString(key).value_or("");
  int value = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one number that fits: "12" gives 12, while "12a", "" for an absent key
  // and an overflowing number give nothing.
  return failure == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

void SetString(const std::string& key, const std::string& value) {
  Runtime::Get().preferences.values[key] = value;
}

void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }

void Save() {
  if (!Runtime::Get().preferences.Save()) LogError("The preferences could not be saved");
}

}  // namespace pip::preferences
