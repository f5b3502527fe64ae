#include <gmock/gmock.h>

#include "framework/config/settings.h"
#include "support/engine_test.h"

namespace pip {
namespace {

using StoreTest = EngineTest;

TEST_F(StoreTest, EachStoreOpensItsOwnLinks) {
  using ::testing::AllOf, ::testing::ElementsAre, ::testing::HasSubstr, ::testing::Not, ::testing::StartsWith;
  StoreController::_storeType = StoreController::STORE_TYPE::huawei;
  StoreController::Rate();
  StoreController::OtherApps();
  StoreController::Cross();
  Store_GooglePlay().Rate();
  Store_GooglePlay().OtherApps();
  EXPECT_THAT(platform->OpenedUrls(),
              ElementsAre(std::string("appmarket://details?id=") + kSettings.huaweiId, kSettings.huaweiId,
                          std::string("market://details?id=") + kSettings.googlePlayId,
                          AllOf(StartsWith("market://search?q=pub:"), Not(HasSubstr(" ")))));
}

}  // namespace
}  // namespace pip
