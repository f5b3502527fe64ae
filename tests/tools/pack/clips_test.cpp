/*
 * These tests check how clip text is compiled into the clips of a drawing's JSON. The fixture
 * writes a drawing whose parts have alternative looks. A test may then add pet.clips, runs the
 * packer, and reads the result back through Clip or ImagesOf. Run must come before either of them,
 * since both parse the file that it writes.
 */
#include "pack_test.h"

namespace pip::pack {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ClipsTest : public PackTest {
 protected:
  ClipsTest() {
    Put("pet.svg", Svg(R"(
      <g id='ear'/><g id='ear_near'/><g id='ear_near_sad' class='alt'/>
      <g id='eyes'/><g id='eyes_happy' class='alt' data-image='smile'/><g id='eyes_blink' class='alt'/>
      <g id='lid'/><g id='lid_open' class='alt'/><g id='lid_blink' class='alt'/>)"));
  }

  Json Clip(const std::string& name) const { return Named(Made("Drawings/pet.json")["clips"], name); }

  // Flattens the keys track by track, so the expected lists below fix the order of tracks as well
  // as that of keys.
  std::vector<std::string> ImagesOf(const std::string& name) const {
    const Json clip = Clip(name);
    std::vector<std::string> images;
    for (const Json& track : clip.at("tracks")) {
      for (const Json& key : track["keys"]) images.push_back(key["image"]);
    }
    return images;
  }
};

// A single scale number serves both axes, so 0:2 gives [2, 2], while a single rotate number leaves
// the second value 0. A key or trigger may sit on the frame equal to the clip's length, here 12 of
// 12. Parts are numbered as drawn, but tracks stay as written, so part 1 comes before part 0.
TEST_F(ClipsTest, CompilesTracksAndTriggers) {
  Put("pet.clips", R"(layers base wings  # lowest first
    clip Fly layer=wings frames=12 fps=24 loop auto
      ear_near scale 0:2 6:1.5,-1/out
      ear rotate 12:-8
      trigger 12 OnWing)");
  ASSERT_EQ(Run(), "");
  EXPECT_EQ(Clip("Fly"), R"({
    "name": "Fly", "layer": 1, "frames": 12, "fps": 24, "ending": "loop", "auto": true,
    "tracks": [
      {"part": 1, "channel": "scale", "keys": [
        {"frame": 0, "value": [2, 2], "image": "", "approach": "smooth"},
        {"frame": 6, "value": [1.5, -1], "image": "", "approach": "out"}]},
      {"part": 0, "channel": "rotate", "keys": [
        {"frame": 12, "value": [-8, 0], "image": "", "approach": "smooth"}]}],
    "triggers": [{"frame": 12, "tag": "OnWing"}]})"_json);
  EXPECT_EQ(Clip("FaceSad")["layer"], 2) << "faces go above the file's own layers";
}

// With no pet.clips at all, the faces and blinks still appear. The look ear_near_sad belongs to
// ear_near and not to ear, which therefore has no key in a face.
TEST_F(ClipsTest, FacesAndBlinksFollowFromTheLooks) {
  ASSERT_EQ(Run(), "");
  EXPECT_THAT(ImagesOf("FaceNormal"), ElementsAre("ear_near", "eyes"));
  EXPECT_THAT(ImagesOf("FaceHapy"), ElementsAre("ear_near", "smile"));
  EXPECT_THAT(ImagesOf("FaceSad"), ElementsAre("ear_near_sad", "eyes"));
  EXPECT_THAT(ImagesOf("Eye_clipHapy"), ElementsAre("eyes_blink"));
  EXPECT_EQ(Clip("FaceCrazy")["ending"], "hold");
  EXPECT_EQ(Clip("Eye_clip")["ending"], "once");
  EXPECT_EQ(Clip("Eye_clip")["layer"], 2);
}

// A clip's own key wins over the look from its frame on: eyes shows its plain image first, then
// smile at frame 5. Parts named after a look come out in drawing order, and one without that look,
// such as ear, shows its own image.
TEST_F(ClipsTest, LooksMixWithAClipsOwnKeys) {
  Put("pet.clips", R"(
    clip FaceSad layer=face frames=9
      look sad
      eyes image 5:eyes_happy
    clip Open frames=1
      look open
    clip Wink frames=1
      look blink lid ear)");
  ASSERT_EQ(Run(), "");
  EXPECT_THAT(ImagesOf("FaceSad"), ElementsAre("eyes", "smile", "ear_near_sad"));
  EXPECT_THAT(ImagesOf("Open"), ElementsAre("ear_near", "eyes", "lid_open"));
  EXPECT_THAT(ImagesOf("Wink"), ElementsAre("ear", "lid_blink"));
}

TEST_F(ClipsTest, AFaultNamesTheLineAndTheCulprit) {
  const std::pair<std::string, std::string> cases[] = {
      {"clip Idle frames=1", "Idle"}, {"clip Endless", "Endless"},     {"clip X frames=1 layer=top", "top"},
      {"clip X frames=1 lop", "lop"}, {"tail move 0:0,0", "tail"},     {"ear spin 0:1", "spin"},
      {"lid alpha 0:1", "lid alpha"}, {"ear move 0:1", "0:1"},         {"ear rotate 5:1 2:0", "2:0"},
      {"ear rotate 11:1", "11"},      {"ear rotate 0:1/fast", "fast"}, {"eyes image 0:wink", "wink"},
      {"look grumpy", "grumpy"},      {"look sad nose", "nose"},       {"trigger soon Tag", "soon"},
  };
  for (const auto& [line, culprit] : cases) {
    Put("pet.clips", "clip Idle frames=10\nlid alpha 0:0\n" + line);
    EXPECT_THAT(Run(), ::testing::AllOf(HasSubstr("pet.clips:3:"), HasSubstr(culprit)));
  }
}

}  // namespace
}  // namespace pip::pack
