/*
 * Tests how drawings become pictures: sprites and skeletons built from small JSON files, clips
 * that move their bones, and the draw list that results. The fixture writes an atlas table, a
 * puppet drawing and a placeholder image into the scratch folder, then restarts the engine on it.
 * Clips run as the engine steps, so tests play them, run for a while and compare positions with
 * sums worked out from the files. Mistakes in names and files are read from the list of errors.
 */
#include <gmock/gmock.h>

#include "engine/assembly.h"
#include "engine/plane.h"
#include "engine/resources.h"
#include "platform/image_file.h"
#include "support/engine_test.h"

namespace pip {
namespace {

using ::testing::ElementsAre;

constexpr char kTable[] = R"({"images": [
  {"name": "body", "frame": [-20, 0, 100, 50], "paint": [-20, 0, 100, 50], "uv": [0, 0, 0.5, 0.5]},
  {"name": "eyes", "frame": [-5, -5, 10, 10], "paint": [-5, -5, 10, 10], "uv": [0.5, 0, 0.1, 0.1]},
  {"name": "shut", "frame": [-5, -1, 10, 2], "paint": [-5, -1, 10, 2], "uv": [0.7, 0, 0.1, 0.1]}]})";

// A clip of 30 frames with one straight track.
std::string ClipText(const std::string& name, int layer, const std::string& ending, int part,
                     const std::string& channel) {
  return R"({"name": ")" + name + R"(", "layer": )" + std::to_string(layer) + R"(, "ending": ")" + ending +
         R"(", "frames": 30, "fps": 30, "auto": false, "triggers": [{"frame": 30, "tag": "end"}],
         "tracks": [{"part": )" +
         std::to_string(part) + R"(, "channel": ")" + channel + R"(", "keys": [
           {"frame": 0, "value": [0, 0], "image": "shut", "approach": "linear"},
           {"frame": 30, "value": [30, 0], "image": "shut", "approach": "linear"}]}]})";
}

class PictureTest : public EngineTest {
 protected:
  PictureTest() {
    Write("Images/Tables/Test.json", kTable);
    // The eyes are listed before the body, their parent, so parents may come later in the list.
    // Positions belong to the drawing as a whole: the eyes stand at 200, not at 10 + 200.
    Write(
        "Drawings/puppet.json",
        R"({"atlas": "Test", "marks": [{"name": "tip", "part": 0, "angle": 0, "points": [[1, 2]]}], "parts": [
            {"name": "eyes", "image": "eyes", "parent": 1, "position": [200, 20], "hidden": false},
            {"name": "body", "image": "body", "parent": -1, "position": [10, 0], "hidden": false}], "clips": [)" +
            ClipText("Walk", 0, "loop", 1, "move") + "," + ClipText("Tilt", 0, "hold", 1, "rotate") + "," +
            ClipText("Lean", 1, "hold", 1, "move") + "," + ClipText("Blink", 2, "once", 0, "image") + "]}");
    Write("Images/Placeholders/Test.png", "");
    WritePng({4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255)}, Scratch() / "Images/Placeholders/Test.png");
    options.device.resourceFolder = Scratch();
    // The resource folder is an option, so the engine has to start again to use it.
    Restart();
  }

  static Skeleton& NewPuppet() { return Skeleton::AddTo(NewObject("puppet"), Drawing::Get("puppet")); }
  static Sprite& NewSprite(float x, float z) {
    return AddSprite(NewObject("sprite", {x, 0, z}), Drawing::Get("puppet"), "body");
  }
};

TEST_F(PictureTest, SpriteSizeLeavesTheTransformOutAndBoundsTakeItIn) {
  Sprite& sprite = NewSprite(100, 0);
  sprite.scale = {0.5f, 2};
  sprite.colour.a = 0;
  sprite.Object().SetLocalScale({-2, 1, 1});
  EXPECT_EQ(sprite.Size(), (Vec2{50, 100}));
  // The frame runs from -20 to 80. Halved by the sprite's scale and multiplied by -2, it runs from
  // 20 to -80, and around x = 100 that covers 20 to 120. The transparent colour makes no
  // difference.
  EXPECT_EQ(sprite.Bounds(), (Rect{20, 0, 100, 100}));
  // The pivot is measured from the middle of the frame as a share of its size: the middle is at
  // (30, 25), so -30/100 and -25/50.
  EXPECT_EQ(sprite.PivotOffset(), (Vec2{-0.3f, -0.5f}));
  // An unknown image is reported and the old one kept.
  sprite.SetImage("nothing");
  EXPECT_EQ(sprite.ImageName(), "body");
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(PictureTest, DrawsBackToFrontInBatchesAndSkipsWhatCannotBeSeen) {
  NewObject("fade").Add<ScreenFade>().opacity = 0.5f;
  NewSprite(20, -1);
  NewSprite(148, 3);
  // So close to the depth of the sprite before it that the two count as level and keep the order
  // in which they were made; strictly sorted, this one would come first.
  NewSprite(276, 3.0002f);
  NewSprite(5000, 0);
  NewSprite(0, 0).Object().SetActive(false);
  NewSprite(0, 0).Object().Destroy();
  const DrawList& list = engine->Draw();
  std::vector<long> lefts;
  // Four vertices make a quad, so this takes one corner of each.
  for (std::size_t i = 0; i < list.vertices.size(); i += 4) {
    lefts.push_back(std::lround(list.vertices[i].position.x * 10));
  }
  // The left edges lie at 0, 128 and 256, shown as 5, 6 and 7 tenths of the screen's width. The
  // far pair comes first, then the near sprite, and last the fade, which starts at 0. The three
  // sprites share one batch and the fade has its own.
  EXPECT_THAT(lefts, ElementsAre(6, 7, 5, 0));
  EXPECT_EQ(list.batches.size(), 2u);
}

TEST_F(PictureTest, AnOpaqueFadeLeavesTheFrameEmptyAndAnyLessShowsWhatIsBehind) {
  ScreenFade& fade = NewObject("fade").Add<ScreenFade>();
  NewSprite(20, -1);
  fade.opacity = 1;
  // Nothing at all is drawn, not even the fade itself.
  EXPECT_TRUE(engine->Draw().vertices.empty());
  EXPECT_TRUE(engine->Draw().batches.empty());
  fade.opacity = 0.99f;
  const DrawList& list = engine->Draw();
  // Two quads: the sprite, then the fade over it, which has no texture.
  EXPECT_EQ(list.vertices.size(), 8u);
  ASSERT_EQ(list.batches.size(), 2u);
  EXPECT_EQ(list.batches.back().texture, nullptr);
  EXPECT_FLOAT_EQ(list.vertices.back().colour.a, 0.99f);
}

TEST_F(PictureTest, LayersAddUpAndAClipReplacesOnlyItsOwnLayer) {
  Skeleton& puppet = NewPuppet();
  const SceneObject& body = puppet.FindBone("body")->Object();
  puppet.Play("Walk");
  puppet.Play("Lean");
  puppet.Play("Blink");
  EXPECT_EQ(puppet.FindBone("eyes")->ImageName(), "shut");
  Run(1.5f);
  // Walk has looped and is halfway again, giving 15; Lean has ended but holds its 30. Both are
  // added to the body's own 10, and the eyes are carried along by the same 45.
  EXPECT_NEAR(body.Position().x, 10 + 15 + 30, 0.01);
  EXPECT_NEAR(puppet.FindBone("eyes")->Object().Position().x, 200 + 15 + 30, 0.01);
  EXPECT_EQ(puppet.FindBone("eyes")->ImageName(), "eyes");
  EXPECT_TRUE(puppet.IsPlaying("Walk"));
  // A clip that holds its last pose no longer counts as playing.
  EXPECT_FALSE(puppet.IsPlaying("Lean"));

  // Tilt shares layer 0 with Walk and takes its place, while Lean on layer 1 keeps its 30.
  puppet.Play("Tilt");
  // The speed is in frames per second: 10 frames in one second turn the body by 10 degrees.
  puppet.SetSpeed("Tilt", 10);
  Run(1);
  EXPECT_NEAR(body.Position().x, 10 + 30, 0.01);
  EXPECT_NEAR(body.Rotation(), 10, 0.01);
}

TEST_F(PictureTest, LastFrameTriggersFireAndScrubbingDoesNotWrap) {
  Skeleton& puppet = NewPuppet();
  int fired = 0;
  puppet.onTrigger = [&](const std::string&) { ++fired; };
  puppet.Play("Walk");
  puppet.Play("Lean");
  Run(2);
  // Walk passes its last frame twice in two seconds and Lean reaches its own once.
  EXPECT_EQ(fired, 3);
  puppet.Stop("Lean");
  // Scrubbing to the end stays at the last frame instead of wrapping to the first, and the second
  // that follows does not move the clip on. With Lean stopped, the body stands at 10 + 30.
  puppet.Scrub("Walk", 1);
  Run(1);
  EXPECT_EQ(puppet.Progress("Walk"), 1);
  EXPECT_EQ(puppet.FindBone("body")->Object().Position().x, 40);
}

TEST_F(PictureTest, WhatNoClipKeysPersistsAndBoundsCoverShownBonesOnly) {
  Skeleton& puppet = NewPuppet();
  // The body covers -10 to 90 and the eyes 195 to 205, so the width is 215.
  EXPECT_EQ(puppet.Bounds(), (Rect{-10, 0, 215, 50}));
  Bone& eyes = *puppet.FindBone("eyes");
  eyes.shown = false;
  eyes.Object().SetLocalScale({2, 2, 1});
  eyes.ReplaceImage(*puppet.GetAtlas().Find("eyes"), *puppet.GetAtlas().Find("body"));
  puppet.Play("Blink");
  Run(2);
  EXPECT_EQ(puppet.Bounds(), (Rect{-10, 0, 100, 50}));
  // Blink does key the image, but when it ends the replacement returns, not the image named in the
  // drawing.
  EXPECT_EQ(eyes.ImageName(), "body");
  EXPECT_EQ(eyes.Object().LocalScale().x, 2);
}

TEST_F(PictureTest, AnInactiveBoneTakesItsFollowersAlongButAnInactivePuppetKeepsItsBounds) {
  Skeleton& puppet = NewPuppet();
  puppet.Object().SetActive(false);
  puppet.Play("Walk");
  Run(0.5f);
  // Unchanged, because clips stand still on an inactive puppet; half a second of Walk would have
  // shifted it by 15.
  EXPECT_EQ(puppet.Bounds(), (Rect{-10, 0, 215, 50}));
  puppet.Object().SetActive(true);
  puppet.FindBone("body")->Object().SetActive(false);
  // The eyes follow the body, so switching off that one bone leaves nothing to draw.
  EXPECT_TRUE(engine->Draw().batches.empty());
  EXPECT_EQ(puppet.Bounds().Size(), Vec2{});
}

TEST_F(PictureTest, ABonesFlashReplacesTheLastAndLeavesItsColourBehind) {
  Bone& eyes = *NewPuppet().FindBone("eyes");
  eyes.Flash(Colour::Hex(0xFF0000), Colour::White(0), 5);
  // Takes over at once: had the first flash gone on, the colour would later fade to transparent
  // instead of staying white.
  eyes.Flash(Colour::White(0), Colour::White(), 1);
  EXPECT_EQ(eyes.colour, Colour::White(0));
  Run(0.5f);
  EXPECT_NEAR(eyes.colour.a, 0.5f, 1e-3);
  Run(1);
  EXPECT_EQ(eyes.colour, Colour::White());
}

// A misspelt name would otherwise pass unseen: the clip never plays, or never stops.
TEST_F(PictureTest, AClipOrBoneThatTheDrawingLacksIsReportedWhereverItIsNamed) {
  Skeleton& puppet = NewPuppet();
  puppet.Play("Walk");
  const std::function<void()> misspelt[] = {
      [&] { puppet.Play("walk"); },          [&] { puppet.Stop("Wlak"); },
      [&] { puppet.IsPlaying("Walk "); },    [&] { puppet.SetSpeed("Walking", 0); },
      [&] { puppet.Scrub("Blinks", 0.5f); }, [&] { puppet.Progress("Lea"); },
      [&] { puppet.FindBone("tail"); },
  };
  // One error for each wrong name, and the Walk that is playing must not be touched by its near
  // namesakes.
  for (const auto& ask : misspelt) ask();
  EXPECT_EQ(errors.size(), std::size(misspelt));
  EXPECT_EQ(errors[0], "The drawing puppet has no clip walk");
  EXPECT_EQ(errors.back(), "The drawing puppet has no bone tail");
  EXPECT_TRUE(puppet.IsPlaying("Walk"));

  errors.clear();
  // Asking whether a clip exists is not a mistake, so FindClip reports nothing.
  EXPECT_FALSE(puppet.FindClip("walk"));
  puppet.Stop("Tilt");  // known, though not playing
  EXPECT_THAT(errors, ::testing::IsEmpty());
}

// A drawing that the game needs ends it, naming the file that is at fault; an ornament is left out, and told
// of once.
TEST_F(PictureTest, GarbledDrawingCountsAsMissing) {
  EXPECT_EQ(Drawing::Get("puppet").PlaceOf("tip"), (Vec2{201, 22}));
  Write("Drawings/cut.json", R"({"atlas": "Test", "parts": [{"na)");
  // Readable JSON, but the clip refers to part 7 of a drawing without parts, which makes the whole
  // drawing count as missing.
  Write("Drawings/stray.json", R"({"atlas": "Test", "parts": [], "marks": [], "clips": [)" +
                                   ClipText("A", 0, "loop", 7, "move") + "]}");
  Write("Drawings/untabled.json", R"({"atlas": "Lost", "parts": [
    {"name": "body", "image": "body", "parent": -1, "position": [0, 0], "hidden": false}],
    "marks": [], "clips": []})");
  const std::pair<const char*, std::string> cases[] = {{"cut", "Drawings/cut.json"},
                                                       {"stray", "Drawings/stray.json"},
                                                       {"absent", "Drawings/absent.json"},
                                                       {"untabled", "Images/Tables/Lost.json"}};
  for (const auto& [name, file] : cases) {
    // Playing a clip on a missing drawing does nothing and adds no error of its own, unlike a
    // wrong name on a drawing that was found.
    Skeleton::AddTo(NewObject(name), Drawing::Optional(name)).Play("A");
    EXPECT_EQ(Drawing::Optional(name).Part("body").image, "") << name;
    EXPECT_EQ(Drawing::Optional(name).PlaceOf("tip"), Vec2{}) << name;
    try {
      Drawing::Get(name);
      ADD_FAILURE() << name << " is needed, and missing";
    } catch (const MissingResource& missing) {
      EXPECT_EQ(missing.what(), "cannot go on without " + file + ", which is missing or garbled");
    }
  }
  Step();
  EXPECT_TRUE(engine->Draw().batches.empty());
  // Each drawing is asked for several times but reported once. The last one gives two lines,
  // because its atlas lacks both the image and the table.
  EXPECT_THAT(errors, ElementsAre("Drawings/cut.json is missing or garbled",
                                  "Drawings/stray.json is missing or garbled",
                                  "Drawings/absent.json is missing or garbled",
                                  "Images/Placeholders/Lost.png is missing or garbled",
                                  "Images/Tables/Lost.json is missing or garbled"));
}

}  // namespace
}  // namespace pip
