/*
 * Turns menu requests into links for the device to open. Google Play's are built from the settings
 * at each call, while the other stores hand their id to the base class once, at construction.
 */
#include "framework/store/stores.h"

#include <algorithm>

#include "engine/device.h"
#include "framework/config/settings.h"

namespace pip {

namespace {

void OpenMarketPage(const std::string& appId) { device::OpenUrl("market://details?id=" + appId); }

}  // namespace

void Store_GooglePlay::Rate() { OpenMarketPage(kSettings.googlePlayId); }

void Store_GooglePlay::OtherApps() {
  std::string publisher = kSettings.publisher;
  // Works on a copy: "Two Words" is searched for as "Two+Words".
  std::ranges::replace(publisher, ' ', '+');
  device::OpenUrl("market://search?q=pub:" + publisher);
}

void Store_GooglePlay::Cross() { OpenMarketPage(kSettings.crossPromotedId); }

void Store_AppMarket::Rate() { device::OpenUrl("appmarket://details?id=" + appId); }

void Store_AppMarket::OtherApps() { device::OpenUrl(appId); }

Store_HuaweiAndroid::Store_HuaweiAndroid() : Store_AppMarket(kSettings.huaweiId) {}

Store_Lumitab::Store_Lumitab() : Store_AppMarket(kSettings.lumitabId) {}

}  // namespace pip
