/*
 * Makes the store object that matches the configured type at its first use and hands each menu
 * request to it through a member pointer.
 */
#include "framework/store/store_controller.h"

#include "framework/config/settings.h"

namespace pip {

StoreController::STORE_TYPE StoreController::_storeType = kSettings.store;

StoreInterface* StoreController::SInterface() {
  if (_sInterface) return _sInterface.get();
  switch (_storeType) {
    case STORE_TYPE::googlePlay:
      _sInterface = std::make_unique<Store_GooglePlay>();
      break;
    case STORE_TYPE::huawei:
      _sInterface = std::make_unique<Store_HuaweiAndroid>();
      break;
    case STORE_TYPE::lumitab:
      _sInterface = std::make_unique<Store_Lumitab>();
      break;
  }
  return _sInterface.get();
}

void StoreController::Ask(void (StoreInterface::*request)()) {
  // With no store for the type, the pointer is null and the request is dropped.
  if (StoreInterface* store = SInterface()) (store->*request)();
}

}  // namespace pip
