/*
 * Presses buttons at given points and checks clicks, scale and position as time runs. A press
 * enlarges a button, and a click is raised on release if the press was accepted. Corner buttons
 * also place themselves by the screen's safe area and can slide out of view and back.
 */
#include "engine/camera.h"
#include "framework/ui/game_buttons.h"
#include "framework/ui/popup_buttons.h"
#include "support/framework_test.h"

namespace pip {

namespace {

constexpr Vec2 kOff{300, 0};

class ButtonsTest : public FrameworkTest {
 protected:
  template <class Button>
  Button& AddButton(SceneObject& object) {
    Dress(object);
    auto& button = object.Add<Button>();
    button.useTouchBy = touchType::touchTestBy_mesh;
    button.OnButtonClick = Note("click");
    return button;
  }
  // Parent, sprite and type are set inside the template, so they are in place before the button
  // starts and works out its corner.
  GameButtons& NewCornerButton(GameButtons::POPUP_BUTTONS_TYPE type) {
    return Instantiate<GameButtons>([&](SceneObject& root) {
      root.SetParent(Camera::Main().Object());
      auto& button = AddButton<GameButtons>(root);
      button.selfSprite = root.Get<Sprite>();
      button.buttonType = type;
    });
  }
};

TEST_F(ButtonsTest, AClickNeedsAnEnabledPressAndAReleaseOnTheButton) {
  auto& button = AddButton<ButtonsMain>(NewObject("button"));
  const struct {
    Vec2 press, release;
    // Being disabled counts at the press: a button disabled while held still clicks, but one
    // disabled beforehand neither grows nor clicks.
    bool disabledAtPress, disabledAtRelease;
    const char* events;
  } cases[] = {{{}, {}, false, false, "click"},
               {{}, kOff, false, false, ""},
               {kOff, {}, false, false, ""},
               {{}, {}, true, false, ""},
               {{}, {}, false, true, "click"}};
  for (const auto& given : cases) {
    button.isDisable = given.disabledAtPress;
    Press(given.press);
    Run(0.2f);
    EXPECT_FLOAT_EQ(button.Object().LocalScale().x, given.press == kOff || given.disabledAtPress ? 1 : 1.15f);
    button.isDisable = given.disabledAtRelease;
    Release(given.release);
    Run(0.2f);
    EXPECT_EQ(TakeEvents(), given.events);
    EXPECT_THAT(button.Object().LocalScale(), IsAt(1, 1));
  }
}

TEST_F(ButtonsTest, TheSquashHaltsUnderTheFingerAndGoesOnAfterHastyTaps) {
  auto& button = AddButton<ButtonsMain>(NewObject("button"));
  button.IsAnimation = true;
  Run(1);
  // The idle animation squeezes the width first and the height later. A press holds it at the even
  // 1.15, however long the finger stays.
  EXPECT_THAT(button.Object().LocalScale(), IsAt(0.95f, 1));
  Press({});
  Run(3.5f);
  EXPECT_THAT(button.Object().LocalScale(), IsAt(1.15f, 1.15f));
  Release({});
  // Taps again before the button has shrunk back, which must not leave it oversized or stop the
  // idle animation.
  Tap({});
  Run(1.15f);
  EXPECT_THAT(button.Object().LocalScale(), IsAt(1, 0.95f));
}

TEST_F(ButtonsTest, CornerButtonsKeepInsideTheSafeArea) {
  options.device.screen = {2000, 1000};
  options.device.safeArea = {100, 0, 1900, 1000};
  Restart();
  auto& back = NewCornerButton(GameButtons::POPUP_BUTTONS_TYPE::back);
  auto& skip = NewCornerButton(GameButtons::POPUP_BUTTONS_TYPE::skip);
  auto& info = AddButton<PopUp_Buttons>(NewObject("info"));
  info.buttonType = PopUp_Buttons::POPUP_BUTTONS_TYPE::info;
  Step();
  // The view is 800 units high, so a pixel is 0.8 units and half the width is 800. The 100-pixel
  // margin takes 80, and the button sits 60 further in: 800 - 80 - 60 = 660.
  EXPECT_THAT(back.Object().Position(), IsAt(-660, 340));
  EXPECT_THAT(skip.Object().Position(), IsAt(660, 340));
  EXPECT_THAT(info.Object().Position(), IsAt(725, 325));
}

TEST_F(ButtonsTest, ASkipButtonHiddenByItsOwnClickComesBackAtItsSize) {
  auto& skip = NewCornerButton(GameButtons::POPUP_BUTTONS_TYPE::skip);
  // Hides the button from within its own click, while it is still enlarged by the press. Show must
  // bring it back at scale 1, not 1.15.
  skip.OnButtonClick = [&](ButtonsMain&) { skip.Hide(); };
  constexpr Vec2 kCorner{580, 340};
  Press(kCorner);
  Run(0.3f);
  Release(kCorner);
  Run(1);
  EXPECT_TRUE(skip.isDisable);
  // Hidden means just past the top: its lower edge rests on the view's upper border at 400.
  EXPECT_NEAR(skip.selfSprite->Bounds().Bottom(), 400, 0.01f);

  skip.Show();
  Run(1);
  EXPECT_FALSE(skip.isDisable);
  EXPECT_THAT(skip.Object().LocalScale(), IsAt(1, 1));
  EXPECT_THAT(skip.Object().Position(), IsAt(kCorner.x, kCorner.y));
}

}  // namespace

}  // namespace pip
