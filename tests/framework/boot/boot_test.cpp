/*
 * Runs the way from launch through the loading scene to a game, with small generated pictures in
 * place of real atlases. The fixture writes the pictures and registers the scenes; the tests then
 * start a load, let time pass and look at the current scene, the darkness of the screen and the
 * names of the registered textures. Several tests damage or vary a picture to see which variant is
 * taken instead.
 */
#include "engine/device.h"
#include "engine/preferences.h"
#include "framework/audio/play.h"
#include "framework/boot/first_loader_general.h"
#include "framework/boot/loading_general.h"
#include "framework/boot/loading_scene_controller.h"
#include "framework/effects/camera_fade_controller.h"
#include "framework/textures/sprite_textures_controller.h"
#include "support/framework_test.h"

namespace pip {

namespace {

using ::testing::UnorderedElementsAre;

class BootTest : public FrameworkTest {
 protected:
  BootTest() {
    // The path must be set before Restart, which starts the engine anew with it.
    options.device.preferencesFile = Scratch() / "preferences";
    Restart();
    // Bat comes in a plain and an "@2x" variant, the others just plain. The tests rely on this to
    // see which one is chosen.
    for (const char* atlas :
         {"Bat", "Bat@2x", "Train", "MainMenu_General", "Sea_LandScape", "Winter_Animals_Yak",
          "Winter_Aditional", "Autumn_Animals_Wolf", "Autumn_Animals_Hedgehog"}) {
      WriteImage(kAtlasFolder + "/" + atlas);
    }
    WriteImage("Images/Bg/MainMenu_Back");
    for (const char* scene : {"MainMenu", "Sea"}) scenes::Register(scene, [] {});
    scenes::Register("Loading", [] { NewObject("loading").Add<Loading_General>(); });
  }

  static std::vector<std::string> Registered() {
    std::vector<std::string> names;
    for (const auto& entry : SpriteTexturesController::Entries()) names.push_back(entry.texture->name);
    return names;
  }
  static float Darkness() { return Find<ScreenFade>()->opacity; }
  // Loading must take at least one step, as it may not be finished right after the call. The exact
  // match also fails if the callback runs twice.
  void Preload(GAME_LIST game) {
    LoadingSceneController::OnLoadingSceneControllerDone = Note("done");
    LoadingSceneController::LoadLevelTexture(game);
    EXPECT_FALSE(LoadingSceneController::IsLoadingDone());
    Step(5);
    EXPECT_EQ(TakeEvents(), "done");
  }
};

TEST_F(BootTest, TheFirstSceneCountsTheLaunchBlinksAndOpensTheMenu) {
  NewObject("first").Add<FirstLoader_General>();
  Step();
  EXPECT_GT(Darkness(), 0.9f);
  EXPECT_EQ(preferences::GetInt("UsesUntilPrompt"), 2);
  // The screen starts black, clears within about 0.6 seconds and darkens again before the scene
  // changes.
  Run(0.58f);
  EXPECT_LT(Darkness(), 0.1f);
  Run(0.55f);
  EXPECT_GT(Darkness(), 0.85f);
  Run(0.15f);
  EXPECT_EQ(scenes::Current(), "MainMenu");
  EXPECT_THAT(Registered(), UnorderedElementsAre("MainMenu_General", "Bat@2x", "MainMenu_Back"));
  Restart();
  // Read back after a restart, so the count was really stored. No loader runs in this new start,
  // hence still 2.
  EXPECT_EQ(preferences::GetInt("UsesUntilPrompt"), 2);
}

TEST_F(BootTest, TheLoadingSceneSwapsAtlasesAndChangesSceneBehindBlack) {
  NewObject("audio").Add<AudioController>();
  AllowSoundsAndVoices(false);
  Preload(GAME_LIST::MainMenu);
  Loading_General::GoTo(GAME_LIST::Sea);
  ASSERT_TRUE(RunUntil(device::IsBusy, 1));
  // Sounds were switched off above, so an answer greater than 0 shows that they are allowed again
  // by now.
  EXPECT_GT(PlaySound(SOUND_TYPE::WING), 0);

  float lastDarkness = 0;
  RunUntil(
      [&] {
        if (scenes::Current() != "Loading") return true;
        // Keeps the darkness of the last check made before the scene changed. A change in full
        // view would leave a low value here.
        lastDarkness = Darkness();
        return false;
      },
      1);
  EXPECT_EQ(scenes::Current(), "Sea");
  EXPECT_GT(lastDarkness, 0.95f);
  EXPECT_FALSE(device::IsBusy());
  EXPECT_THAT(Registered(), UnorderedElementsAre("Bat@2x", "Sea_LandScape", "Train"));
}

TEST_F(BootTest, WithNothingOrNoWorldToLoadItOpensTheMenu) {
  // Enters the loading scene without GoTo, so no game has been chosen.
  scenes::Load("Loading");
  Run(2);
  EXPECT_EQ(scenes::Current(), "MainMenu");
  Loading_General::GoTo(static_cast<GAME_LIST>(-1));
  Run(2);
  EXPECT_EQ(scenes::Current(), "MainMenu");
}

TEST_F(BootTest, WinterBorrowsAutumnAnimalsAndAGarbledAtlasHoldsNothingUp) {
  // The damaged atlas is left out, and the preload must still report that it is done.
  Write("Images/Atlas/Stars.png", "no picture");
  Preload(GAME_LIST::Winter);
  // The hedgehog atlas exists as well, but Winter takes just the wolf from Autumn.
  EXPECT_THAT(Registered(), UnorderedElementsAre("Winter_Animals_Yak", "Winter_Aditional",
                                                 "Autumn_Animals_Wolf", "Bat@2x", "Train"));
}

TEST_F(BootTest, APreloadTakesThePlainVariantInPlaceOfADamagedSharpOne) {
  // The table promises 128x128 for the sharp variant, while WriteImage makes 64x64. The file can
  // be read but is refused for its size, and the plain one, which fits its 64x64, is taken.
  Write("Images/Tables/Train.json", R"({"images": [], "pictures": {"": [64, 64], "@2x": [128, 128]}})");
  WriteImage(kAtlasFolder + "/Train@2x");
  Write(kAtlasFolder + "/Bat@2x.png", "no picture");
  WriteImage(kAtlasFolder + "/Bat");
  Preload(GAME_LIST::Sea);
  EXPECT_THAT(Registered(), UnorderedElementsAre("Bat", "Sea_LandScape", "Train"));
  EXPECT_THAT(errors, ::testing::IsSupersetOf({"Images/Atlas/Bat@2x.png is missing or garbled",
                                               "Images/Atlas/Train@2x.png is 64x64 pixels, where its "
                                               "table says 128x128"}));
}

TEST_F(BootTest, OnALowScreenThePreloadTakesWhatTheSwapWillUse) {
  SetScreen(1024, 768);
  Preload(GAME_LIST::Afrika);
  // Asks for the atlas again by its base name. The list must still hold a single "Bat", with no
  // "Bat@2x" next to it.
  SpriteTexturesController::LoadTexture("Bat", kAtlasFolder);
  EXPECT_THAT(Registered(), UnorderedElementsAre("Bat", "Train"));
}

TEST_F(BootTest, AFadeTakesOverFromTheLastWhenItsDelayEnds) {
  CameraFadeController::CameraFadeOut(Note("clear"));
  CameraFadeController::CameraFadeIn(0.3f, Note("black"));
  Run(0.6f);
  // The second fade takes over after 0.3 seconds, at a darkness of about 0.5, and goes on from
  // there. Halfway to black it is at 0.5 + 0.5 / 2 = 0.75.
  EXPECT_NEAR(Darkness(), 0.75f, 0.04f);
  Run(0.35f);
  EXPECT_EQ(Darkness(), 1);
  // The fade that was overtaken must not report "clear".
  EXPECT_EQ(events, "black");
}

}  // namespace

}  // namespace pip
