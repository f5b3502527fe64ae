#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "framework/boot/game_list.h"

namespace pip {

// What holds for the whole run, and the stored preferences.
class ConfigMain {
 public:
  // In the order that the menu's language button takes.
  static inline const std::vector<std::string> LanguagesSupported = {"zh", "en", "pt", "ja", "de",
                                                                     "fr", "ru", "es", "it"};
  static bool IsSupported(const std::string& language);

  static inline bool isPlayVoice = true;
  static inline bool isPlayMusic = true;
  static inline bool isPlaySfx = true;

  // The view's size and its safe area in world units, measured at their first use.
  static Vec2 CameraSize();
  static Rect SafeAres();

  static const std::string& CurrentLanguage();
  // Stores it for later runs too. The texts are the caller's to reload.
  static void SetCurrentLanguage(const std::string& code);

  // The scene's name: the menu's for anything but a world.
  static std::string GetStringByGameList(GAME_LIST game);

  // Every write is saved at once.
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int fallback);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& fallback);
  static void SaveSettings();

  // Chooses the language and loads its texts, once.
  static void OnInit();

 private:
  static inline std::string currentLanguage;
  static inline Vec2 cameraSize;
  static inline Rect _safeAres;
  static inline bool isInit = false;
};

}  // namespace pip
