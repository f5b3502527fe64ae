/*
 * Holds the language, the view's measures and the access to stored preferences. The language is
 * settled on the first call of OnInit(), which CurrentLanguage() makes by itself, so readers need
 * no set-up call. The measures are taken from the main camera at first use and kept from then on.
 */
#include "framework/config/config_main.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/device.h"
#include "engine/preferences.h"
#include "framework/i18n/localization.h"
#include "framework/store/store_controller.h"

namespace pip {

namespace {

constexpr const char* kLanguageKey = "currentLanguage";

// The code becomes part of resource paths, so nothing but a few letters may pass.
bool IsLanguageCode(const std::string& code) {
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  // "pt" passes; "e" is too short, and "pt-BR" fails on its hyphen.
  return code.size() >= 2 && code.size() <= 8 && std::ranges::all_of(code, isLetter);
}

// A supported system language is taken as it is. Ukrainian and Belarusian systems get Russian, and
// others English.
std::string DefaultLanguage() {
  const std::string system = Localization::GetSystemLanguages();
  if (ConfigMain::IsSupported(system)) return system;
  return system == "uk" || system == "be" ? "ru" : "en";
}

}  // namespace

bool ConfigMain::IsSupported(const std::string& language) {
  return std::ranges::find(LanguagesSupported, language) != LanguagesSupported.end();
}

Vec2 ConfigMain::CameraSize() {
  // A zero size means not measured yet. With a half height of 5 and an aspect of 1.5, the view is
  // 15 by 10 units.
  if (cameraSize == Vec2{}) {
    const Camera& camera = Camera::Main();
    cameraSize = Vec2{camera.Aspect(), 1} * (2 * camera.halfHeight);
  }
  return cameraSize;
}

Rect ConfigMain::SafeAres() {
  if (_safeAres == Rect{}) {
    // The view's height in units over the screen's in pixels: 10 units on 1000 pixels make 0.01,
    // so a safe area 900 pixels high becomes 9 units.
    const float unitsPerPixel = 2 * Camera::Main().halfHeight / device::ScreenSize().y;
    const Rect safe = device::SafeArea();
    _safeAres = {safe.x * unitsPerPixel, safe.y * unitsPerPixel, safe.width * unitsPerPixel,
                 safe.height * unitsPerPixel};
  }
  return _safeAres;
}

const std::string& ConfigMain::CurrentLanguage() {
  OnInit();
  return currentLanguage;
}

void ConfigMain::SetCurrentLanguage(const std::string& code) {
  currentLanguage = code;
  SetString(kLanguageKey, code);
}

void ConfigMain::OnInit() {
  if (isInit) return;
  const std::string stored = GetString(kLanguageKey, "");
  // A stored code is checked for its form alone, not against the supported languages.
  currentLanguage = IsLanguageCode(stored) ? stored : DefaultLanguage();
  // In this store's edition English overrides both the stored choice and the system's. It has to
  // be settled before the texts are loaded below.
  if (StoreController::_storeType == StoreController::STORE_TYPE::lumitab) currentLanguage = "en";
  Localization::setLanguageCode(currentLanguage);
  isInit = true;
}

std::string ConfigMain::GetStringByGameList(GAME_LIST game) {
  // clang-format off
  switch (game) {
    case GAME_LIST::Afrika: return "Afrika";
    case GAME_LIST::Sea:    return "Sea";
    case GAME_LIST::Autumn: return "Autumn";
    case GAME_LIST::Winter: return "Winter";
    default:                return kMainMenuScene;
  }
  // clang-format on
}

void ConfigMain::SetInt(const std::string& key, int value) {
  preferences::SetInt(key, value);
  SaveSettings();
}

int ConfigMain::GetInt(const std::string& key, int fallback) {
  // The fallback stands in for a missing value only: a stored 0 comes back as 0.
  return preferences::GetInt(key).value_or(fallback);
}

void ConfigMain::SetString(const std::string& key, const std::string& value) {
  preferences::SetString(key, value);
  SaveSettings();
}

std::string ConfigMain::GetString(const std::string& key, const std::string& fallback) {
  return preferences::GetString(key).value_or(fallback);
}

void ConfigMain::SaveSettings() { preferences::Save(); }

}  // namespace pip
