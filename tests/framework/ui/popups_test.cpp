/*
 * Drives the pop-ups through taps and keys and checks what they do to the rest of the game: the
 * open flag, the time scale, the dimming plane and the stored rating counters. The fixture builds
 * each pop-up in code from bare buttons and labels, hangs a recording handler on it and lets it
 * slide in before a test acts. Handlers are expected to speak only after the pop-up has slid out,
 * so tests run for a slide between a click and a look at the events. Several tests reuse one
 * fixture for many rounds, so events and counters carry over unless taken or set anew.
 */
#include <limits>

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/preferences.h"
#include "framework/ui/popup_exit.h"
#include "framework/ui/popup_notification.h"
#include "framework/ui/popup_parent_lock.h"
#include "framework/ui/popup_rate_app.h"
#include "support/framework_test.h"

namespace pip {

namespace {

constexpr float kSlide = 0.6f;  // a slide and a little more

class PopUpTest : public FrameworkTest {
 protected:
  PopUpTest() {
    // The raw string puts a backslash and an n into the file, not a line break. Each such pair is
    // expected to be shown as one space, so the doubled one gives the two spaces in "Do you like
    // it?".
    Write("Localization/en/popupsLocalizable-en.txt", R"("PopUpRate_Description" = "Do you\nlike\n\nit?")");
  }

  // The buttons of a pop-up stand in one row.
  static ButtonsMain& Button(SceneObject& root, const std::string& name = "") {
    // The count is taken before this button is added: the first stands at -400, the second at
    // -340, the thirteenth at 320. With colliders 40 wide a gap of 20 remains, so a tap on one
    // never touches its neighbour.
    const float x = 60.f * static_cast<float>(root.GetAllInChildren<ButtonsMain>().size()) - 400;
    SceneObject& object = Dress(root.AddChild(name, {x, 0, 0})).Object();
    object.Add<BoxCollider>(Rect{-20, -20, 40, 40});
    auto& button = object.Add<ButtonsMain>();
    button.useTouchBy = touchType::touchTestBy_collider;
    return button;
  }
  static TextLabel& Label(SceneObject& root) {
    return root.AddChild("label").Add<TextLabel>(Vec2{10, 10}, 10, Colour{});
  }

  template <class PopUp>
  static Ref<PopUp> Make(const std::function<void(PopUp&, SceneObject&)>& furnish) {
    // The parts shared by all pop-ups are set first and the kind's own parts by furnish, all
    // inside the build function, so that the pop-up is fully wired when Instantiate returns.
    return Instantiate<PopUp>([&](SceneObject& root) {
      auto& popUp = root.Add<PopUp>();
      popUp.selfBgSprite = Dress(root);
      popUp.script_PopUp_FadeController = root.Add<PopUp_FadeController>();
      popUp.buttonClose = Button(root);
      furnish(popUp, root);
    });
  }
  static Ref<PopUp_Notification> MakeNote() {
    return Make<PopUp_Notification>([](auto& note, auto& root) {
      note.descriptionTxt = Label(root);
      note.okBtn = Button(root);
    });
  }
  Ref<PopUp_RateApp> OpenPrompt() {
    const auto made = Make<PopUp_RateApp>([](auto& prompt, auto& root) {
      for (auto* label :
           {&prompt.descriptionTxt, &prompt.rateBtnTxt, &prompt.remindBtnTxt, &prompt.declideBtnTxt})
        *label = Label(root);
      for (auto* button : {&prompt.rateBtn, &prompt.remindBtn, &prompt.declideBtn}) *button = Button(root);
    });
    made->OnPopUpRateApply = Note("rate");
    // The buttons move with the sliding pop-up, and Click aims at where a button stands at that
    // moment, so tests get the prompt only after it has had time to settle.
    Run(kSlide);
    return made;
  }
  Ref<PopUp_ParentLock> OpenGate() {
    const auto made = Make<PopUp_ParentLock>([](auto& gate, auto& root) {
      for (auto* label : {&gate.captionTxt, &gate.sampleTxt, &gate.decisionTxt}) *label = Label(root);
      for (auto* button : {&gate.applyBtn, &gate.escBtn}) *button = Button(root);
      // Pushed in rising order, so that the index equals the digit. Type depends on this when it
      // turns a character into an index.
      for (int digit = 0; digit < 10; ++digit) gate.numBtnArr.push_back(Button(root, std::to_string(digit)));
    });
    made->OnPopUpParentLockApply = Note("open");
    Run(kSlide);
    return made;
  }

  void Click(const Ref<ButtonsMain>& button) { Tap(button->Object().Position().xy()); }
  void Type(const PopUp_ParentLock& gate, const std::string& digits) {
    for (const char digit : digits) Click(gate.numBtnArr[digit - '0']);
  }
  // Reads the sum off the label: "3+4=" has its digits at places 0 and 2, which gives 3 + 4 and
  // the text "7". Answers therefore run from 2 to 16 and may have two digits.
  static std::string Answer(const PopUp_ParentLock& gate) {
    const std::string& sum = gate.sampleTxt->text;
    EXPECT_THAT(sum, ::testing::MatchesRegex("[1-8]\\+[1-8]="));
    return std::to_string(sum.at(0) - '0' + sum.at(2) - '0');
  }
  // Each call of IsRateNow counts as one arrival and changes the stored counters, so this is no
  // mere query. A result of 0 means that no prompt came within twenty arrivals.
  static int ArrivalsUntilPrompt() {
    for (int arrivals = 1; arrivals <= 20; ++arrivals) {
      if (PopUp_RateApp::IsRateNow()) return arrivals;
    }
    return 0;
  }
  // All three have to hold, since a pop-up could clear its flag and still leave time stopped or
  // the scene dimmed.
  static bool GameGoesOn() {
    return !PopUp_Controller::isPopUpOpen && clocks::TimeScale() == 1 && !Find<Plane>();
  }
};

TEST_F(PopUpTest, ItWaitsOutOfViewThenStopsTimeAndDimsTheScene) {
  Camera::Main().Object().SetPosition(Vec2{1000, 0});
  const auto note = MakeNote();
  note->showDelay = 1;
  note->notificationStr = "Sorry";
  note->isError = true;
  note->OnPopUpShow = Note("shown");
  Run(0.9f);
  // The flag is already up during the delay of one second, while time still runs and the picture
  // stays outside the view.
  EXPECT_TRUE(PopUp_Controller::isPopUpOpen);
  EXPECT_EQ(clocks::TimeScale(), 1);
  EXPECT_FALSE(note->selfBgSprite->Bounds().Overlaps(Camera::Main().View()));

  // Together with the 0.9 above this makes 1.1 seconds, just past the delay, and then a slide.
  Run(0.2f + kSlide);
  EXPECT_EQ(events, "shown");
  EXPECT_EQ(clocks::TimeScale(), 0);
  EXPECT_EQ(note->Object().Position(), (Vec3{1000, 0, -97}));
  EXPECT_EQ(note->descriptionTxt->text, "Sorry");
  EXPECT_EQ(note->okBtn->Object().Get<Sprite>()->ImageName(), "PopUpRate_ButtonDeclide");
  const Plane& dimming = *Find<Plane>();
  EXPECT_THAT(dimming.Bounds().Size(), IsAt(1280, 800));
  // The camera was moved to x = 1000 at the start, so a plane or a pop-up placed at the scene's
  // origin would be found out here.
  EXPECT_THAT(dimming.Bounds().Centre(), IsAt(1000, 0));
  EXPECT_NEAR(dimming.Depth(), -96.9f, 0.001f);
  EXPECT_FLOAT_EQ(dimming.material->floats.at("_Opacity"), 200 / 255.f);

  Click(note->okBtn);
  Run(kSlide);
  EXPECT_FALSE(note);
  EXPECT_TRUE(GameGoesOn());
}

TEST_F(PopUpTest, ASecondThatShowsItselfIsDestroyedAndLeavesTheFirstAlone) {
  const auto first = OpenPrompt();
  // The gate still exists when OpenGate sets its handler and goes during the run that follows, so
  // the Ref comes back empty.
  const auto second = OpenGate();
  EXPECT_FALSE(second);
  first->Show();
  EXPECT_TRUE(first);
  EXPECT_TRUE(PopUp_Controller::isPopUpOpen);
  EXPECT_EQ(clocks::TimeScale(), 0);
}

TEST_F(PopUpTest, OneThatWaitsCanBeShownAgainAndTheKeysCloseItOnce) {
  const auto note = MakeNote();
  // Hiding now only switches the object off, which lets the second round show the same note again.
  note->popupHideAction = PopUp_Controller::POPUP_HIDE_ACTION::SetInactive;
  Step();
  for (const Key key : {Key::Escape, Key::Menu}) {
    EXPECT_FALSE(note->Object().IsActive());
    note->Show();
    note->OnPopUpHide = Note("hidden");
    Run(kSlide);
    EXPECT_EQ(FindAll<Plane>().size(), 1u);
    // The second press falls half a slide after the first, while the note may still be on its way
    // out. It must not report "hidden" twice.
    for (int i = 0; i < 2; ++i) {
      PressKey(key);
      Run(kSlide / 2);
    }
    EXPECT_EQ(TakeEvents(), "hidden");
    EXPECT_TRUE(GameGoesOn());
  }
}

TEST_F(PopUpTest, ClosingDuringTheDelayOrLosingTheSceneNeverLeavesTheGameStopped) {
  const auto note = MakeNote();
  note->popupHideAction = PopUp_Controller::POPUP_HIDE_ACTION::SetInactive;
  note->showDelay = 1;
  Step();
  note->Show();
  PressKey(Key::Escape);
  // Three seconds outlast the delay of one, so a delayed show that had survived the key would stop
  // time by now.
  Run(3);
  EXPECT_TRUE(GameGoesOn());

  OpenPrompt();
  scenes::Register("Next", [] {});
  scenes::Load("Next");
  Step(2);
  EXPECT_TRUE(GameGoesOn());
}

TEST_F(PopUpTest, ThePromptComesOnTheSecondArrivalAndItsChoicesSetTheNext) {
  EXPECT_EQ(ArrivalsUntilPrompt(), 2);
  const struct {
    // A pointer to member, because the prompt whose button it names is only made inside the loop.
    Ref<ButtonsMain> PopUp_RateApp::*button;
    const char* events;
    int arrivals;
  } cases[] = {{&PopUp_RateApp::rateBtn, "rate", 4},
               {&PopUp_RateApp::remindBtn, "", 6},
               {&PopUp_RateApp::buttonClose, "", 6},
               {&PopUp_RateApp::declideBtn, "", 0}};
  for (const auto& given : cases) {
    const auto prompt = OpenPrompt();
    EXPECT_EQ(prompt->descriptionTxt->text, "Do you like  it?");
    Click((*prompt).*given.button);
    // A late press that counted would be noticed: after rateBtn it would turn 4 arrivals into 6,
    // and after declideBtn it would bring the prompt back.
    if (given.button != &PopUp_RateApp::buttonClose) Click(prompt->remindBtn);  // too late to count
    EXPECT_EQ(events, "");
    Run(kSlide);
    EXPECT_EQ(TakeEvents(), given.events);
    EXPECT_EQ(ArrivalsUntilPrompt(), given.arrivals);
  }
  PopUp_RateApp::CountLaunch();
  // After the refusal a launch is no longer counted, so the uses stay at 0.
  EXPECT_EQ(preferences::GetInt("UsesUntilPrompt"), 0);
  EXPECT_EQ(preferences::GetInt("NeedEventsUntilPrompt"), 6);
  EXPECT_EQ(preferences::GetInt("RateNotShow"), 1);
}

TEST_F(PopUpTest, TheBackKeyCallsOffARatingThatIsOnItsWay) {
  PopUp_RateApp::SetCurEventsUntilPrompt(5);
  Click(OpenPrompt()->rateBtn);
  PressKey(Key::Escape);
  Run(kSlide);
  EXPECT_EQ(events, "");
  // Calling off the rating silences its handler but does not bring back the 5 set above: the count
  // has started again.
  EXPECT_EQ(PopUp_RateApp::CurEventsUntilPrompt(), 0);
}

TEST_F(PopUpTest, StoredCountersStopAtTheTopAndUnreadableOnesCountAsAbsent) {
  constexpr int kTop = std::numeric_limits<int>::max();
  preferences::SetInt("EventsUntilPrompt", kTop);
  preferences::SetInt("UsesUntilPrompt", kTop);
  // This number is too large for an int and "1x" has a letter behind its digit. Both must read as
  // if nothing were stored, which gives the usual need of 2 and leaves the prompt allowed.
  preferences::SetString("NeedEventsUntilPrompt", "99999999999");
  preferences::SetString("RateNotShow", "1x");
  EXPECT_EQ(PopUp_RateApp::NeedEventsUntilPrompt(), 2);
  // Adding one to either counter would overflow, so both have to stay at the top, and the prompt
  // still comes.
  PopUp_RateApp::CountLaunch();
  EXPECT_TRUE(PopUp_RateApp::IsRateNow());
  EXPECT_EQ(preferences::GetInt("EventsUntilPrompt"), kTop);
  EXPECT_EQ(preferences::GetInt("UsesUntilPrompt"), kTop);
}

TEST_F(PopUpTest, AnApplyHandlerMayOpenTheNextPopUp) {
  const auto prompt = OpenPrompt();
  Ref<PopUp_Notification> next;
  // The new note is made while the prompt is being closed. It must not be taken for a second
  // pop-up and destroyed, nor may the prompt's end set time going again under it.
  prompt->OnPopUpRateApply = [&](PopUp_Controller&) { next = MakeNote(); };
  Click(prompt->rateBtn);
  Run(2 * kSlide);
  EXPECT_TRUE(next && !prompt);
  EXPECT_EQ(clocks::TimeScale(), 0);
}

TEST_F(PopUpTest, TheGateOpensOnceAsSoonAsTheSumIsTyped) {
  // The sum differs from gate to gate, hence the many rounds. Odd ones type a zero first, as in
  // "07" for 3+4, which must not keep the gate shut.
  for (int round = 0; round < 12; ++round) {
    const auto gate = OpenGate();
    Type(*gate, (round % 2 ? "0" : "") + Answer(*gate));
    EXPECT_EQ(gate->applyBtn->Object().Get<Sprite>()->ImageName(), "Button_ApplyEnable");
    Click(gate->applyBtn);
    Run(kSlide);
    EXPECT_EQ(TakeEvents(), "open");
    EXPECT_FALSE(gate);
  }
}

TEST_F(PopUpTest, AWrongAnswerEndsAtThreeDigitsAndNothingButTheSumOpensTheGate) {
  const auto gate = OpenGate();
  // Each digit looks as it behaves: "k" takes a press, "-" does not.
  const auto looks = [&] {
    std::string keys;
    for (const auto& digit : gate->numBtnArr) {
      const bool shown = digit->Object().Get<Sprite>()->ImageName() == PopUp_ParentLock::kKeyImage;
      EXPECT_EQ(shown, !digit->isDisable) << digit->Object().name;
      keys += shown ? 'k' : '-';
    }
    return keys;
  };
  // No beginning of this is a possible answer: 1 is below 2, and 17 and 178 are above 16. The 9
  // finds the three places full and is dropped.
  Type(*gate, "1789");
  Click(gate->applyBtn);
  EXPECT_EQ(gate->decisionTxt->text, "178");
  EXPECT_EQ(looks(), "----------");
  Click(gate->escBtn);
  EXPECT_EQ(looks(), "-kkkkkkkkk");
  // The first 0 is refused, and 1, 18 and 180 again miss every possible sum, so the gate stays
  // shut whatever it asks.
  Type(*gate, "0180");
  EXPECT_EQ(gate->decisionTxt->text, "180") << "after a clear, zero cannot come first";

  Click(gate->buttonClose);
  Run(kSlide);
  EXPECT_EQ(events, "");
  EXPECT_TRUE(GameGoesOn());
}

TEST_F(PopUpTest, TheExitQuestionTakesItsFirstAnswer) {
  for (const bool yesFirst : {true, false}) {
    const auto question = Make<PopUp_Exit>([](auto& exit, auto& root) {
      for (auto* label : {&exit.descriptionTxt, &exit.yesBtnTxt, &exit.noBtnTxt}) *label = Label(root);
      for (auto* button : {&exit.yesBtn, &exit.noBtn}) *button = Button(root);
    });
    question->OnPopUpExitYes = Note("yes");
    Run(kSlide);
    Click(yesFirst ? question->yesBtn : question->noBtn);
    // The opposite answer follows at once and must change nothing. "No" has no event of its own,
    // so that round expects silence.
    Click(yesFirst ? question->noBtn : question->yesBtn);
    Run(kSlide);
    EXPECT_EQ(TakeEvents(), yesFirst ? "yes" : "");
    EXPECT_TRUE(GameGoesOn());
  }
}

}  // namespace

}  // namespace pip
