#pragma once

#include <filesystem>
#include <optional>
#include <string>

// What the user's system tells a program about itself.
namespace pip {

// As "pt_BR" or "de"; empty when the system names no language.
std::string SystemLocale();

// Under the XDG configuration folder; empty for a user without a home.
std::filesystem::path PreferencesFile();

// Beside the program, or where an installation puts it.
std::optional<std::filesystem::path> FindResourceFolder();

}  // namespace pip
