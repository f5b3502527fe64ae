/*
 * Writes a small resource folder and dresses scene objects from it. The base class has already
 * started an engine on the built resources, so the constructor first writes its files, then points
 * `options` at them and restarts. The helpers look up the atlas and the drawing by name, and
 * therefore work only after that.
 */
#include "support/framework_test.h"

#include "paths/paths.h"
#include "platform/image_file.h"

namespace pip {

namespace {

std::string SquaresTable() {
  std::vector<std::string> names = {"square",
                                    "open",
                                    "shut",
                                    "Button_ApplyEnable",
                                    "Button_ApplyDisable",
                                    "PopUpRate_ButtonRate",
                                    "PopUpRate_ButtonDeclide",
                                    "key",
                                    "key_disabled"};
  for (int i = 1; i <= 16; ++i) names.push_back("bow" + std::to_string(i));
  for (int i = 1; i <= 8; ++i) names.push_back("candy" + std::to_string(i));
  std::string table = R"({"images": [)";
  for (const std::string& name : names) {
    // The entries end in a comma, which is valid only because "corner" always follows as the last
    // one.
    table += R"({"name": ")" + name +
             R"(", "frame": [-50, -50, 100, 100], "paint": [-50, -50, 100, 100], "uv": [0, 0, 1, 1]},)";
  }
  return table +
         R"({"name": "corner", "frame": [0, 0, 40, 20], "paint": [0, 0, 40, 20], "uv": [0, 0, 1, 1]}]})";
}

// "Blink" lasts 44.5 / 22, about 2.02 seconds, and swaps the eyes' image from its first frame;
// "Walk" loops every 45 / 30 = 1.5 seconds. They are on different layers.
constexpr char kPuppet[] = R"({"atlas": "Test", "marks": [], "parts": [
  {"name": "body", "image": "square", "parent": -1, "position": [0, 0], "hidden": false},
  {"name": "eyes", "image": "open", "parent": 0, "position": [200, 0], "hidden": false}], "clips": [
  {"name": "Blink", "layer": 1, "frames": 44.5, "fps": 22, "ending": "once", "auto": false, "triggers": [],
   "tracks": [{"part": 1, "channel": "image",
               "keys": [{"frame": 0, "value": [0, 0], "image": "shut", "approach": "step"}]}]},
  {"name": "Walk", "layer": 0, "frames": 45, "fps": 30, "ending": "loop", "auto": false, "triggers": [],
   "tracks": []}]})";

}  // namespace

FrameworkTest::FrameworkTest() {
  Write("Images/Tables/Test.json", SquaresTable());
  Write("Drawings/puppet.json", kPuppet);
  WriteImage("Images/Placeholders/Test", 4, 4);
  // Needs the scratch folder, which the writes above have made. Cleaning up removes the link and
  // not the sounds, as remove_all does not follow links.
  std::filesystem::create_directory_symlink(BuiltResources() / "Sounds", Scratch() / "Sounds");
  options.device.resourceFolder = Scratch();
  Restart();
}

void FrameworkTest::WriteImage(const std::string& path, int width, int height) {
  // Writing an empty file first makes the folders on the way to it. The picture then replaces it,
  // all bytes 255: opaque white.
  Write(path + ".png", "");
  ASSERT_TRUE(WritePng({width, height, std::vector<std::uint8_t>(4 * width * height, 255)},
                       Scratch() / (path + ".png")));
}

Sprite& FrameworkTest::Dress(SceneObject& object, const std::string& atlas) {
  // An atlas other than "Test" lends only its placeholder material. The shape is still the
  // "square" of "Test", so the other atlas needs no image of that name.
  if (atlas != "Test") {
    auto& sprite = Dress(object);
    sprite.material = Atlas::Get(atlas).Placeholder();
    return sprite;
  }
  return object.Add<Sprite>(Atlas::Get(atlas), "square");
}

SceneObject& FrameworkTest::NewSquare(Vec3 position) { return Dress(NewObject("square", position)).Object(); }

Skeleton& FrameworkTest::NewPuppet(Vec3 position) {
  return Skeleton::AddTo(NewObject("puppet", position), Drawing::Get("puppet"));
}

}  // namespace pip
