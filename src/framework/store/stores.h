#pragma once

#include <string>
#include <utility>

namespace pip {

class StoreInterface {
 public:
  virtual ~StoreInterface() = default;

  // Opens the game's own page.
  virtual void Rate() = 0;
  // Opens the list of the maker's apps.
  virtual void OtherApps() = 0;
  // Opens the page of the app that the game promotes.
  virtual void Cross() = 0;
};

class Store_GooglePlay : public StoreInterface {
 public:
  void Rate() override;
  void OtherApps() override;
  void Cross() override;
};

// The stores that answer "appmarket:" links. They promote no other app.
class Store_AppMarket : public StoreInterface {
 public:
  void Rate() override;
  void OtherApps() override;
  void Cross() override {}

 protected:
  explicit Store_AppMarket(std::string id) : appId(std::move(id)) {}

 private:
  std::string appId;
};

class Store_HuaweiAndroid : public Store_AppMarket {
 public:
  Store_HuaweiAndroid();
};

class Store_Lumitab : public Store_AppMarket {
 public:
  Store_Lumitab();
};

}  // namespace pip
