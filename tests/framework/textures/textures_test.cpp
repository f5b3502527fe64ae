/*
 * Writes image files of chosen sizes, loads them through the texture registry and checks which
 * texture each renderer wears. Sprites and skeletons begin with small placeholders and are swapped
 * to atlas textures on request or at their start, sharing textures through the registry. Other
 * tests cover damaged files, releasing and reloading, and planes that size themselves to their
 * image. Since default test images are 64 pixels wide, a width of 64 tells a real texture from a
 * placeholder.
 */
#include "engine/assembly.h"
#include "engine/scene.h"
#include "framework/config/config_main.h"
#include "framework/textures/back_ground_controller.h"
#include "framework/textures/plane_texture_controller.h"
#include "framework/textures/sprite_textures_controller.h"
#include "support/framework_test.h"

namespace pip {

namespace {

using Registry = SpriteTexturesController;
using TexturesTest = FrameworkTest;

// Needs a renderer that already has a material with a texture; neither pointer is checked.
const Texture& Worn(const Renderer& renderer) { return *renderer.material->mainTexture; }

TEST_F(TexturesTest, TheSharpVariantIsForScreensAbove768AndMayBeMissing) {
  for (const char* path : {"Images/Atlas/Both", "Images/Atlas/Both@2x", "Images/Atlas/Plain"})
    WriteImage(path);
  // Exactly 768 still gets the plain image; one pixel more asks for "@2x".
  SetScreen(1024, 768);
  EXPECT_EQ(Registry::LoadTexture("Both", kAtlasFolder)->name, "Both");
  SetScreen(1100, 769);
  EXPECT_EQ(Registry::LoadTexture("Both", kAtlasFolder)->name, "Both@2x");
  EXPECT_EQ(Registry::LoadTexture("Plain", kAtlasFolder)->name, "Plain");
  // A missing sharp file is recorded as information, not as an error, and the plain image is used.
  EXPECT_THAT(infos, ::testing::ElementsAre("Images/Atlas/Plain@2x Load Error text"));
}

// The plain variant stands in for a sharper one that is damaged, and each damaged file is told of once.
TEST_F(TexturesTest, AnImageThatIsGarbledOrOfTheWrongSizeCountsAsMissing) {
  // The table states the expected pixel size for each variant. A default image written under the
  // "@2x" name is 64x64 and therefore fails against 128x128.
  Write("Images/Tables/Sized.json", R"({"images": [], "pictures": {"": [64, 64], "@2x": [128, 128]}})");
  WriteImage("Images/Placeholders/Sized", 4, 4);
  const struct {
    std::string path;
    std::string sharp;  // what stands in the sharper variant's file
    std::string error;
  } cases[] = {{kAtlasFolder + "/Sized", "small", " is 64x64 pixels, where its table says 128x128"},
               {kBackgroundFolder + "/Tiny", "tiny", " is only 8x32 pixels"},
               {kBackgroundFolder + "/Garbled", "no picture", " is missing or garbled"},
               {kBackgroundFolder + "/Gone", "", " is missing or garbled"}};
  SetScreen(1100, 769);
  for (const auto& [path, sharp, error] : cases) {
    WriteImage(path);
    if (sharp == "small") WriteImage(path + kSharpSuffix);
    if (sharp == "tiny") WriteImage(path + kSharpSuffix, 8, 32);
    if (sharp == "no picture") Write(path + kSharpSuffix + ".png", sharp);
    // Loads twice: both must give the plain image, yet the error may appear once.
    for (int time = 0; time < 2; ++time) {
      const auto texture = Registry::LoadTextureForScreen(path);
      ASSERT_TRUE(texture) << path;
      EXPECT_EQ(texture->Width(), 64) << path;
    }
    EXPECT_THAT(errors, ::testing::ElementsAre(path + kSharpSuffix + ".png" + error));
    errors.clear();
  }
  Write(kAtlasFolder + "/Sized.png", "no picture");
  // Empties the registry so that the damaged plain file is really read; otherwise the texture
  // loaded earlier could still answer. The sharp file, still wrong, is not reported a second time.
  Registry::removeAllTextures();
  EXPECT_FALSE(Registry::LoadTexture("Sized", kAtlasFolder));
  EXPECT_THAT(errors, ::testing::ElementsAre("Images/Atlas/Sized.png is missing or garbled"));
}

TEST_F(TexturesTest, SpritesShareAMaterialAndSkeletonsOwnTheirs) {
  WriteImage("Images/Atlas/Test@2x");
  SceneObject& root = NewSquare();
  Sprite& child = Dress(root.AddChild("child"));
  Sprite& asleep = Dress(root.AddChild("asleep"));
  asleep.Object().SetActive(false);
  Skeleton& puppet = NewPuppet();

  Registry::ChangeTexturesAllChild(root);
  EXPECT_EQ(Worn(child).Width(), 64);
  EXPECT_EQ(child.material, root.Get<Sprite>()->material);
  // The walk over children passes by a switched-off object, which keeps its placeholder; the
  // scene-wide change further down does reach it.
  EXPECT_LE(Worn(asleep).Width(), 32);

  // The result tells whether there was a skeleton to change: a tree of sprites gives false.
  EXPECT_FALSE(Registry::ChangeMaterials(root));
  EXPECT_TRUE(Registry::ChangeMaterials(puppet.Object()));
  Registry::ChangeAllTexturesInScene();
  EXPECT_EQ(asleep.material, child.material);
  EXPECT_NE(puppet.material, child.material);
  // The skeleton's material is its own, but both materials point at the same texture object, so
  // the image is loaded once.
  EXPECT_EQ(&Worn(puppet), &Worn(child));
  EXPECT_FLOAT_EQ(Registry::GetLoadTextureSize(), 1 / 64.f);
}

// A template's pictures wear placeholders until their start, which for one built switched off comes when it
// is first switched on; looking at a template loads nothing.
TEST_F(TexturesTest, WhatATemplateMakesIsDressedAtItsStartHoweverLateThatIs) {
  WriteImage("Images/Atlas/Test@2x");
  const Drawing& drawing = Drawing::Get("puppet");
  Ref<Sprite> eyes;
  Ref<Skeleton> puppet;
  // The template runs twice, for Inspect and for Instantiate, and each run overwrites eyes and
  // puppet. The checks below therefore look at the instantiated copies.
  const Template build = [&](SceneObject& root) {
    AddSprite(root, drawing, "body");
    eyes = AddPart(root, drawing, "eyes");
    eyes->Object().SetActive(false);
    puppet = AddSkeleton(root.AddChild("puppet"), drawing);
  };
  Inspect(build, [](SceneObject&) {});
  EXPECT_TRUE(Registry::Entries().empty());

  const Sprite& body = *Instantiate(build).Get<Sprite>();
  EXPECT_LE(Worn(body).Width(), 32);
  Step();
  EXPECT_EQ(Worn(body).Width(), 64);
  EXPECT_NE(puppet->material, body.material);
  EXPECT_EQ(&Worn(*puppet), &Worn(body));
  // However long it waits, a part that was never switched on has not started and stays undressed.
  Run(5);
  EXPECT_LE(Worn(*eyes).Width(), 32);
  eyes->Object().SetActive(true);
  Step();
  EXPECT_EQ(eyes->material, body.material);
}

TEST_F(TexturesTest, OnlyAPlaceholderWithASoundAtlasIsSwapped) {
  const struct {
    std::string atlas;
    int width;
    bool garbled;
    bool swapped;
  } cases[] = {{"Narrow", 32, false, true}, {"Real", 33, false, false}, {"Garbled", 4, true, false}};
  for (const auto& [atlas, width, garbled, swapped] : cases) {
    WriteImage("Images/Placeholders/" + atlas, width, 512);
    garbled ? Write("Images/Atlas/" + atlas + ".png", "no picture") : WriteImage("Images/Atlas/" + atlas);
    Sprite& sprite = Dress(NewObject(atlas), atlas);
    Registry::ChangeTextures(sprite.Object());
    EXPECT_EQ(Worn(sprite).Width(), swapped ? 64 : width) << atlas;
  }
}

TEST_F(TexturesTest, AReleaseFreesAllButTheAtlasesOfEveryScene) {
  // "Bat@2x" stays but "Batman" goes, so sharing the first letters of a kept name is not enough.
  const std::pair<std::string, bool> cases[] = {
      {"Bat@2x", true}, {"PopUp_Main", true}, {"Batman", false}, {"Train", false}};
  for (const auto& [name, stays] : cases) {
    WriteImage("Images/Atlas/" + name);
    // Holding the texture here lets the test ask, after the release, whether it is still on the
    // device.
    const auto texture = Registry::LoadTexture("Images/Atlas/" + name);
    Registry::removeAllTextures();
    EXPECT_EQ(texture->OnDevice() != nullptr, stays) << name;
  }
  EXPECT_EQ(Registry::Entries().size(), 2u);
}

TEST_F(TexturesTest, TheEndOfAPauseGivesEveryoneFreshTextures) {
  WriteImage("Images/Atlas/Test@2x");
  Sprite& sprite = *NewSquare().Get<Sprite>();
  Skeleton& puppet = NewPuppet();
  Registry::ChangeTextures(sprite.Object());
  Registry::ChangeAllMaterialsInScene();
  const auto before = sprite.material->mainTexture;

  // An end without a pause before it changes nothing, and neither does the pause itself. The
  // textures are replaced by the next false, which follows a true.
  for (const bool pause : {false, true}) Registry::WP8UpdateAllTexturesAndMaterials(pause);
  EXPECT_TRUE(before->OnDevice());
  Registry::WP8UpdateAllTexturesAndMaterials(false);
  EXPECT_FALSE(before->OnDevice());
  EXPECT_TRUE(Worn(sprite).OnDevice());
  EXPECT_EQ(&Worn(puppet), &Worn(sprite));
}

TEST_F(TexturesTest, APlaneFallsBackToEnglishAndOwnsItsImage) {
  WriteImage("Images/Sign-en", 512, 256);
  WriteImage("Images/Sign-de");
  ConfigMain::SetCurrentLanguage("ja");
  auto& plane = NewObject("sign").Add<Plane>();
  auto& sign = plane.Object().Add<PlaneTextureController>();
  sign.pngName = "Sign";
  Step();
  // There is no Japanese sign, so the English one is used and the plane takes that image's size.
  EXPECT_THAT(plane.Bounds().Size(), IsAt(512, 256));

  ConfigMain::SetCurrentLanguage("de");
  sign.fillHorisontal = true;
  sign.UpdateImage();
  // Filling horizontally stretches the width to 1280 and leaves the height at the image's 64.
  EXPECT_THAT(plane.Bounds().Size(), IsAt(1280, 64));
  // One entry means that the English image was released when the German one replaced it.
  EXPECT_EQ(Registry::Entries().size(), 1u);
  plane.Object().Destroy();
  EXPECT_TRUE(Registry::Entries().empty());
}

TEST_F(TexturesTest, ABackgroundFillsTheHeightAndOutlivesAMissingSuccessor) {
  WriteImage("Images/Bg/Wide", 128, 64);
  auto& plane = NewObject("back").Add<Plane>(Plane::Shape::Quad);
  auto& background = plane.Object().Add<BackGroundController>();
  // Asks for the same image twice and then for one that does not exist; the last good background
  // must stay in place and on the device.
  for (const char* name : {"Wide", "Wide", "Missing"}) {
    background.pngName = {name};
    background.GenerateBg();
    // The height of 64 is scaled by 12.5 to fill 800, and the same factor takes the width from 128
    // to 1600.
    EXPECT_THAT(plane.Bounds().Size(), IsAt(1600, 800));
    EXPECT_TRUE(Worn(plane).OnDevice());
  }
}

}  // namespace

}  // namespace pip
