#pragma once

#include "framework/store/store_controller.h"

namespace pip {

// What differs from one edition of the game to another. cmake/settings.cmake holds the values.
struct Settings {
  const char* title;
  StoreController::STORE_TYPE store;
  const char* googlePlayId;
  const char* huaweiId;
  const char* lumitabId;
  const char* crossPromotedId;
  const char* publisher;
  const char* firstSocialPage;
  const char* secondSocialPage;
  const char* supportAddress;
};

extern const Settings kSettings;

}  // namespace pip
