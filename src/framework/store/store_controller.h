#pragma once

#include <memory>

#include "framework/store/stores.h"

namespace pip {

// Sends the menu's requests to the store of this build.
class StoreController {
 public:
  // `lumitab` is a device maker's own edition: English only, with no links in its menu.
  enum class STORE_TYPE { googlePlay, huawei, lumitab };

  static STORE_TYPE _storeType;

  // Made at its first use; none for an unknown store type.
  static StoreInterface* SInterface();

  static void Rate() { Ask(&StoreInterface::Rate); }
  static void OtherApps() { Ask(&StoreInterface::OtherApps); }
  static void Cross() { Ask(&StoreInterface::Cross); }

 private:
  static void Ask(void (StoreInterface::*request)());

  static inline std::unique_ptr<StoreInterface> _sInterface;
};

}  // namespace pip
