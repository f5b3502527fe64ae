/*
 * Checks the handover of a title card atlas that is decoded before the game starts.
 * DecodeTitleCardAtlas yields a path and an image, StartGame takes them over, and the first step
 * shows which texture the card wears. An atlas that fits the screen must be registered and worn;
 * one that does not fit must leave no entry behind.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/skeleton.h"
#include "framework/textures/sprite_textures_controller.h"
#include "paths/paths.h"
#include "platform/image_file.h"
#include "support/engine_test.h"

namespace pip {
namespace {

class TitleCardTest : public EngineTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The atlas that the title card wears after its first step.
  const Texture* Worn() {
    Step();
    const Skeleton* card = Find<Skeleton>();
    return card && card->material ? card->material->mainTexture.get() : nullptr;
  }
};

TEST_P(TitleCardTest, TheAtlasDecodedAheadIsTheOneThatTheFirstFrameShows) {
  const bool tall = GetParam();
  SetScreen(1280, tall ? 800 : 768);
  TitleCardAtlas ahead = DecodeTitleCardAtlas(BuiltResources(), tall, DecodePng);
  ASSERT_TRUE(ahead.image);
  const std::string path = tall ? "Images/Atlas/TitleCard@2x" : "Images/Atlas/TitleCard";
  EXPECT_EQ(ahead.path, path);
  // Read now, because the image is moved into StartGame on the next line.
  const int width = ahead.image->width;
  StartGame(std::move(ahead));
  const auto registered = SpriteTexturesController::GetLoadedTexture(path);
  ASSERT_TRUE(registered);
  EXPECT_EQ(registered->Width(), width);
  // Compares addresses, so an equal picture loaded a second time would fail here; the single entry
  // below confirms it.
  EXPECT_EQ(Worn(), registered.get());
  EXPECT_EQ(SpriteTexturesController::Entries().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(, TitleCardTest, ::testing::Values(true, false),
                         [](const auto& tall) { return tall.param ? "Tall" : "Plain"; });

// Shares the fixture but has no parameter, so GetParam must not be called in here.
TEST_F(TitleCardTest, OneDecodedForAnotherScreenOrMissingIsLeftAndTheCardLoadsAsEver) {
  SetScreen(1024, 768);
  // The tall atlas meets a screen 768 high: nothing is registered, and the plain one is loaded
  // during the step inside Worn.
  StartGame(DecodeTitleCardAtlas(BuiltResources(), true, DecodePng));
  EXPECT_TRUE(SpriteTexturesController::Entries().empty());
  ASSERT_TRUE(Worn());
  EXPECT_THAT(SpriteTexturesController::Entries(),
              ::testing::ElementsAre(::testing::Field(&TexturesContainer::name, "Images/Atlas/TitleCard")));

  const TitleCardAtlas missing = DecodeTitleCardAtlas(Scratch(), true, DecodePng);
  EXPECT_FALSE(missing.image);
  Write("Images/Atlas/TitleCard.png", "no picture");
  EXPECT_FALSE(DecodeTitleCardAtlas(Scratch(), true, DecodePng).image);
}

}  // namespace
}  // namespace pip
