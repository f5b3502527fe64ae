#pragma once

#include <optional>
#include <string>

// Integers and strings that outlive the run. A value that cannot be read as asked counts as absent.
namespace pip::preferences {

std::optional<int> GetInt(const std::string& key);
std::optional<std::string> GetString(const std::string& key);
void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);

// Replaces the file in one move. A failure is logged, and the values stay for this run.
void Save();

}  // namespace pip::preferences
