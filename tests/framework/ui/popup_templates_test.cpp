/*
 * Checks a list of pop-up texts in each supported language, then builds four ready-made pop-ups in
 * turn and inspects each on a 1024 by 768 screen. The searches for sprites and colliders cover
 * whatever is in the scene, so a pop-up has to be gone before the next is built, or its parts
 * would be measured again. The errors gathered on the way are looked at once, after the last
 * pop-up.
 */
#include "framework/ui/popup_templates.h"

#include <gmock/gmock.h>

#include "engine/camera.h"
#include "engine/sprite.h"
#include "framework/config/config_main.h"
#include "framework/i18n/localization.h"
#include "framework/ui/popup_controller.h"
#include "support/engine_test.h"

namespace pip {
namespace {

using PopUpTemplatesTest = EngineTest;

TEST_F(PopUpTemplatesTest, EveryLanguageHasEveryTextOfItsOwn) {
  for (const std::string& code : ConfigMain::LanguagesSupported) {
    Localization::setLanguageCode(code);
    for (const char* key :
         {"PopUpRate_Description", "PopUpRate_ButtonRate", "PopUpRate_ButtonRemind", "PopUpRate_ButtonDeclie",
          "PopUpParentLock_Caption", "PopUpExit_Caption", "PopUpExit_Yes", "PopUpExit_No"}) {
      EXPECT_THAT(Localization::getLocalizedString(key, false),
                  ::testing::Not(::testing::AnyOf("", "[NULL]")))
          << code << ' ' << key;
    }
  }
}

TEST_F(PopUpTemplatesTest, EachFitsTheNarrowestViewWithButtonsApartWearsItsAtlasAndCloses) {
  SetScreen(1024, 768);
  const Rect view = Camera::Main().View();
  for (const auto build : {BuildRatePopUp, BuildParentLockPopUp, BuildExitPopUp, BuildNotificationPopUp}) {
    const Ref<PopUp_Controller> popUp = Instantiate<PopUp_Controller>(build);
    Run(1);
    // It waited switched off, so nothing of it could be dressed before it was shown.
    for (const Sprite* picture : FindAll<Sprite>()) {
      // The smaller side decides, so a texture of 64 by 32 fails as surely as one of 32 by 32.
      EXPECT_GT(std::min(picture->material->mainTexture->Width(), picture->material->mainTexture->Height()),
                32)
          << picture->Object().name;
    }
    // Holds the boxes already checked, so each pair is compared once: the third button against the
    // first two.
    std::vector<Rect> taken;
    for (const Collider* button : FindAll<Collider>()) {
      SCOPED_TRACE(button->Object().name);
      const Rect box = button->Bounds();
      EXPECT_GE(std::min(box.width, box.height), 100);
      EXPECT_TRUE(view.Contains({box.Left(), box.Bottom()}) && view.Contains({box.Right(), box.Top()}));
      // With time stopped, two buttons that overlap would both take a press.
      for (const Rect& other : taken) EXPECT_FALSE(box.Overlaps(other));
      taken.push_back(box);
    }
    Tap(popUp->buttonClose->Object().Position().xy());
    Run(1);
    EXPECT_FALSE(popUp);
  }
  EXPECT_THAT(errors, ::testing::IsEmpty());
}

}  // namespace
}  // namespace pip
