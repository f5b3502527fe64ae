#include <gmock/gmock.h>

#include "framework/config/settings.h"
#include "support/engine_test.h"

namespace pip {
namespace {

using StoreTest = EngineTest;

// The app markets' list of other apps is the game's bare identifier, which is no link: it is refused.
TEST_F(StoreTest, EachStoreOpensItsOwnLinks) {
  using ::testing::AllOf, ::testing::ElementsAre, ::testing::HasSubstr, ::testing::Not, ::testing::StartsWith;
  StoreController::_storeType = StoreController::STORE_TYPE::huawei;
  StoreController::Rate();
  StoreController::OtherApps();
  StoreController::Cross();
  Store_Lumitab().OtherApps();
  Store_GooglePlay().Rate();
  Store_GooglePlay().OtherApps();
  EXPECT_THAT(platform->OpenedUrls(),
              ElementsAre(std::string("appmarket://details?id=") + kSettings.huaweiId,
                          std::string("market://details?id=") + kSettings.googlePlayId,
                          AllOf(StartsWith("market://search?q=pub:"), Not(HasSubstr(" ")))));
  EXPECT_THAT(errors, ElementsAre(HasSubstr(kSettings.huaweiId), HasSubstr(kSettings.lumitabId)));
}

}  // namespace
}  // namespace pip
