/*
 * Runs the first scene, the menu and the Loading scene as the game links them, with empty scenes
 * in place of the worlds, and works them by taps and keys. The tests follow the player from launch
 * to a world and back, through the rating prompt and the parents' gate, and look at opened
 * addresses, voices, time scale and held textures. Scene changes and pop-ups take simulated time,
 * so the helpers wait for a scene by name or for a fixed stretch after a click. Pop-ups are held
 * through refs that turn null when they close.
 */
#include <gmock/gmock.h>

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/plane.h"
#include "framework/boot/busy_indicator.h"
#include "framework/boot/loading_general.h"
#include "framework/config/config_main.h"
#include "framework/config/settings.h"
#include "framework/textures/sprite_textures_controller.h"
#include "framework/ui/popup_parent_lock.h"
#include "framework/ui/popup_rate_app.h"
#include "journey/hero/bat_controller.h"
#include "journey/interludes/first_scene.h"
#include "journey/interludes/loading_scene.h"
#include "journey/menu/main_menu_general.h"
#include "journey/menu/main_menu_scene.h"
#include "support/engine_test.h"

namespace pip {
namespace {

using Type = MainMenu_Buttons::MENU_BUTTONS_TYPE;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using ::testing::StartsWith;

// The real first scene, menu and Loading scene, with empty worlds.
class MenuTest : public EngineTest {
 protected:
  // Every test fails if an error is left in the list, so a test that expects some must take them
  // out itself.
  void TearDown() override { EXPECT_THAT(errors, IsEmpty()); }

  void Launch() {
    scenes::Register(kFirstScene, BuildFirstScene);
    scenes::Register(kMainMenuScene, BuildMainMenuScene);
    scenes::Register(kLoadingScene, BuildLoadingScene);
    for (const char* world : {"Afrika", "Sea", "Autumn", "Winter"}) scenes::Register(world, [] {});
    scenes::Load(kFirstScene);
    ASSERT_TRUE(Reaches(kMainMenuScene));
  }
  // The buttons stay disabled until they have popped in; the extra time lets all of them become
  // usable.
  void LaunchAndSettle() {
    Launch();
    Run(2.5f);
  }
  void ComeBack() {
    Loading_General::GoTo(GAME_LIST::MainMenu);
    // The scenes are awaited from left to right, so a jump that skipped the Loading scene would
    // fail.
    ASSERT_TRUE(Reaches(kLoadingScene) && Reaches(kMainMenuScene));
    Run(2.5f);
  }
  bool Reaches(const std::string& scene) {
    return RunUntil([&] { return scenes::Current() == scene; });
  }

  // Looks the menu up on each call, since every visit builds a new one. It must be the current
  // scene, as the result is used unchecked.
  static MainMenu_Buttons& Button(Type type) { return *Find<MainMenu_General>()->GetButtonByType(type); }
  void Click(const ButtonsMain& button) { Tap(PlaceOf(button)); }
  // Long enough for one pop-up to leave and the next to arrive.
  void ClickAndWait(const ButtonsMain& button) {
    Click(button);
    Run(1.2f);
  }

  void OpenGate(Type link) {
    ClickAndWait(Button(link));
    // The rating link has a pop-up of its own first, and only its button leads to the gate.
    if (link == Type::Rate) ClickAndWait(*Find<PopUp_RateApp>()->rateBtn);
    gate = Find<PopUp_ParentLock>();
    ASSERT_TRUE(gate);
  }
  // Reads a sum such as 7+5: the first number stops at the sign and the second starts at the third
  // character, giving 12. This holds only while the first number has one digit and no spaces
  // follow it.
  int Sum() const { return std::stoi(gate->sampleTxt->text) + std::stoi(gate->sampleTxt->text.substr(2)); }
  void Answer(int number) {
    // Types the number digit by digit, so 12 presses button 1 and then button 2.
    for (const char digit : std::to_string(number)) Click(*gate->numBtnArr[digit - '0']);
    Run(1);
  }

  std::vector<std::string> Voices() const {
    auto played = Played();
    // Keeps only the menu's own clips, in the order played. The list grows through the whole test
    // and is not reset between visits.
    std::erase_if(played, [](const std::string& clip) { return !clip.starts_with("menu_"); });
    return played;
  }

  Ref<PopUp_ParentLock> gate;
};

TEST_F(MenuTest, EachWorldButtonLeadsThroughLoadingToItsWorld) {
  const struct {
    Type button;
    const char* scene;
    const char* voice;
    bool turnsLeft;
  } cases[] = {{Type::Level, "Afrika", "menu_fly_africa", true},
               {Type::Level2, "Sea", "menu_fly_sea", false},
               {Type::Level3, "Autumn", "menu_fly_autumn", true},
               {Type::Level4, "Winter", "menu_fly_winter", false}};
  // Without this the prompt would open on the second arrival and cover the world buttons.
  PopUp_RateApp::SetIsRateNotShow(true);
  LaunchAndSettle();
  for (const auto& world : cases) {
    SCOPED_TRACE(world.scene);
    Click(Button(world.button));
    // A negative horizontal scale means the bat is mirrored to face left, and it must turn as soon
    // as the button is tapped.
    EXPECT_EQ(Bat_Controller::instance->Object().LocalScale().x < 0, world.turnsLeft);
    ASSERT_TRUE(Reaches(kLoadingScene));
    EXPECT_THAT(Voices().back(), StartsWith(world.voice));

    Step();
    // Held as a ref because the world may load and remove the picture while the next wait still
    // asks for it.
    const Ref<SceneObject> indicator = Find<BusyIndicator>()->picture;
    EXPECT_FALSE(indicator->IsActive());
    EXPECT_TRUE(RunUntil([&] { return indicator && indicator->IsActive(); }, 1));
    ASSERT_TRUE(Reaches(world.scene));
    EXPECT_FALSE(device::IsBusy());
    ComeBack();
    // Switches the way taps are sent, so the cases alternate between the two kinds of input.
    byFinger = !byFinger;
  }
}

TEST_F(MenuTest, AWorldCannotBeChosenBeforeItHasPoppedInNorAfterAnother) {
  Launch();
  // Stops at the moment the first world button becomes usable, when the fourth is still disabled.
  // The first tap on the fourth is thus ignored, and the second comes after a choice has been
  // made; neither may change the destination.
  ASSERT_TRUE(RunUntil([] { return !Button(Type::Level).isDisable; }));
  Click(Button(Type::Level4));
  Click(Button(Type::Level));
  Run(0.6f);
  Click(Button(Type::Level4));
  EXPECT_TRUE(Reaches("Afrika"));
}

TEST_F(MenuTest, TheFirstArrivalGreetsAndTheSecondAsksForARating) {
  Launch();
  Run(20);
  EXPECT_THAT(Voices(), ElementsAre(StartsWith("menu_hi"), StartsWith("menu_bat"), StartsWith("menu_letters"),
                                    StartsWith("menu_choose")));
  EXPECT_FALSE(PopUp_Controller::isPopUpOpen);

  ComeBack();
  // The four clips of the first visit plus one: the later visit goes straight to the invitation to
  // choose.
  EXPECT_THAT(Voices(), SizeIs(5));
  EXPECT_THAT(Voices().back(), StartsWith("menu_choose"));
  const Ref<PopUp_RateApp> prompt = Find<PopUp_RateApp>();
  ASSERT_TRUE(prompt);
  const std::string language = ConfigMain::CurrentLanguage();
  Click(Button(Type::Lang));
  EXPECT_EQ(ConfigMain::CurrentLanguage(), language) << "the menu answered from behind a pop-up";

  // Putting the prompt off must give the menu its buttons back.
  ClickAndWait(*prompt->remindBtn);
  Run(1.5f);
  Click(Button(Type::Level2));
  EXPECT_TRUE(Reaches("Sea"));
}

TEST_F(MenuTest, TheLanguageButtonGoesRoundAllFlagsFromAnUnknownLanguage) {
  ConfigMain::SetString("currentLanguage", "fi");
  LaunchAndSettle();
  // The unknown language has no voice files, so errors are expected. They are checked and removed
  // here, or TearDown would fail.
  EXPECT_THAT(std::exchange(errors, {}), ::testing::Each(StartsWith("Sounds/Voice/fi/")));
  auto languages = ConfigMain::LanguagesSupported;
  // The first language is added again at the end: an unknown one leads to the first flag, and
  // after the last flag the round closes.
  languages.push_back(languages.front());
  for (const std::string& code : languages) {
    Click(Button(Type::Lang));
    EXPECT_EQ(ConfigMain::GetString("currentLanguage", ""), code);
    EXPECT_EQ(Button(Type::Lang).selfSprite->ImageName(), "LanguagesFlag_" + code);
  }
  ClickAndWait(Button(Type::Rate));
  // The last click came back to the first language, so the prompt must appear in it.
  EXPECT_EQ(Find<PopUp_RateApp>()->rateBtnTxt->text, "立即评分");
}

TEST_F(MenuTest, EveryLinkOpensAfterTheRightSumAndNeverOtherwise) {
  const std::pair<Type, std::string> links[] = {
      {Type::Rate, std::string("market://details?id=") + kSettings.googlePlayId},
      {Type::Fb, kSettings.firstSocialPage},
      {Type::Bk, kSettings.secondSocialPage},
      {Type::Email, std::string("mailto:") + kSettings.supportAddress + "?subject=Doctor%20Pip&body="},
      {Type::App, "market://search?q=pub:"}};
  StoreController::_storeType = StoreController::STORE_TYPE::googlePlay;
  LaunchAndSettle();
  std::size_t opened = 0;
  for (const auto& [link, url] : links) {
    SCOPED_TRACE(url);
    OpenGate(link);
    Answer(Sum() + 1);
    // After a wrong sum the apply button neither opens the link nor closes the gate.
    ClickAndWait(*gate->applyBtn);
    ASSERT_TRUE(gate);
    ClickAndWait(*gate->buttonClose);
    OpenGate(link);
    PressKey(Key::Escape);
    Run(1);
    // The count is still that of the links before: a wrong answer, the close button and the Escape
    // key have opened nothing.
    EXPECT_THAT(platform->OpenedUrls(), SizeIs(opened));

    OpenGate(link);
    Answer(999);
    // Clears the wrong digits, so the right sum is typed into an empty field. It opens the link by
    // itself, without the apply button.
    Click(*gate->escBtn);
    Answer(Sum());
    ASSERT_THAT(platform->OpenedUrls(), SizeIs(++opened));
    EXPECT_THAT(platform->OpenedUrls().back(), StartsWith(url));
    EXPECT_EQ(clocks::TimeScale(), 1);
    byFinger = !byFinger;
  }
}

// The gate has stopped time but drawn no sum yet: a key pressed then, and a press on the apply button as the
// gate goes, must open nothing.
TEST_F(MenuTest, AGateClosedBeforeItHasSlidInEndsAtOnceAndOpensNothing) {
  const struct {
    Type link;
    const char* name;
    Key key;
  } cases[] = {{Type::Rate, "rate", Key::Escape},
               {Type::Fb, "first page", Key::Menu},
               {Type::Bk, "second page", Key::Escape},
               {Type::Email, "e-mail", Key::Menu},
               {Type::App, "other apps", Key::Escape}};
  StoreController::_storeType = StoreController::STORE_TYPE::googlePlay;
  LaunchAndSettle();
  // The count before any pop-up; a dimming plane left behind would raise it.
  const std::size_t planes = FindAll<Plane>().size();
  for (const auto& [link, name, key] : cases) {
    SCOPED_TRACE(name);
    if (link == Type::Rate) {
      ClickAndWait(Button(link));
      // No pause after this click, unlike in OpenGate, so that the gate is caught before it has
      // slid in.
      Click(*Find<PopUp_RateApp>()->rateBtn);
    } else {
      Click(Button(link));
    }
    ASSERT_TRUE(RunUntil([&] { return Find<PopUp_ParentLock>() && clocks::TimeScale() == 0; }, 2));
    gate = Find<PopUp_ParentLock>();
    EXPECT_TRUE(gate->applyBtn->isDisable);
    // Read now, because the button is gone after the key and the later tap needs its place.
    const Vec2 apply = PlaceOf(*gate->applyBtn);
    PressKey(key);
    // Checked with no further step: the key alone must remove the gate, free the pop-up flag and
    // let time run again.
    EXPECT_FALSE(gate);
    EXPECT_FALSE(PopUp_Controller::isPopUpOpen);
    EXPECT_EQ(clocks::TimeScale(), 1);
    EXPECT_EQ(FindAll<Plane>().size(), planes) << "the scene is still dimmed";
    Tap(apply);
    Run(1);
    EXPECT_THAT(platform->OpenedUrls(), IsEmpty());
    EXPECT_FALSE(Find<PopUp_Controller>());
  }
}

TEST_F(MenuTest, TheDeviceMakersEditionHasOnlyWorldsAndNeverAsksForARating) {
  StoreController::_storeType = StoreController::STORE_TYPE::lumitab;
  LaunchAndSettle();
  // The second arrival is the one that brings the prompt in the other editions.
  ComeBack();
  EXPECT_FALSE(PopUp_Controller::isPopUpOpen);
  EXPECT_THAT(FindAll<MainMenu_Buttons>(), SizeIs(4));
}

// What the menu holds, by the registry's keys and the textures alive.
struct Holding {
  std::vector<std::string> atlases;
  int textures = 0;
  // Compares names and count together; the names must be sorted first, as holding does.
  bool operator==(const Holding&) const = default;
};

// GoogleTest finds this by name and uses it to print both sides when a comparison fails.
void PrintTo(const Holding& holding, std::ostream* out) {
  *out << holding.textures << " textures;";
  for (const std::string& atlas : holding.atlases) *out << " " << atlas;
}

TEST_F(MenuTest, EveryVisitHoldsTheSameAtlasesAndNoneOfTheScenesBefore) {
  PopUp_RateApp::SetIsRateNotShow(true);
  const auto holding = [this] {
    Holding now{.textures = platform->LiveTextures()};
    for (const TexturesContainer& entry : SpriteTexturesController::Entries())
      now.atlases.push_back(entry.name);
    std::ranges::sort(now.atlases);
    return now;
  };
  LaunchAndSettle();
  const Holding first = holding();
  EXPECT_THAT(first.atlases, Not(Contains(StartsWith("Images/Atlas/TitleCard"))));
  EXPECT_THAT(first.atlases, Contains("Images/Bg/MainMenu_Back@2x"));
  // The tiny placeholders of the atlases that the Loading scene named stay for good.
  std::vector<Holding> later;
  for (int visit = 2; visit <= 3; ++visit) {
    Loading_General::GoTo(GAME_LIST::Afrika);
    ASSERT_TRUE(Reaches(kLoadingScene) && Reaches("Afrika"));
    EXPECT_THAT(holding().atlases, Not(Contains(StartsWith("Images/Atlas/Loading"))));
    ComeBack();
    later.push_back(holding());
  }
  // Only names are compared with the first visit, because the placeholders add textures after it.
  // From the second visit on, the counts must match as well.
  EXPECT_EQ(later[0].atlases, first.atlases);
  EXPECT_EQ(later[1], later[0]);
}

class MenuLayoutTest : public MenuTest, public ::testing::WithParamInterface<Vec2> {};

TEST_P(MenuLayoutTest, EveryButtonIsInViewLargeEnoughAndClearOfTheOthers) {
  SetScreen(GetParam().x, GetParam().y);
  LaunchAndSettle();
  const Rect view = Camera::Main().View();
  for (MainMenu_Buttons* button : FindAll<MainMenu_Buttons>()) {
    SCOPED_TRACE(button->Object().name);
    // The touch area is measured, not the picture, since that is what a finger has to hit.
    const Rect box = button->Object().Get<Collider>()->Bounds();
    EXPECT_GE(std::min(box.width, box.height), 100);
    EXPECT_TRUE(view.Contains({box.Left(), box.Bottom()}) && view.Contains({box.Right(), box.Top()}));
    // Two opposite corners of a 90 unit square, just inside the smallest box allowed. If another
    // collider covered either point, it would be the one returned.
    for (const Vec2 step : {Vec2{-45, -45}, Vec2{45, 45}}) {
      EXPECT_EQ(ColliderAt(box.Centre() + step), button->Object().Get<Collider>());
    }
  }
}

// The shapes run from 4:3, about 1.33, to about 2.17 times as wide as high.
INSTANTIATE_TEST_SUITE_P(NarrowestAndWidest, MenuLayoutTest,
                         ::testing::Values(Vec2{1024, 768}, Vec2{2340, 1080}));

}  // namespace
}  // namespace pip
