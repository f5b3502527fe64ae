/*
 * Parses the text of a clip file line by line into a JSON array of clips, then adds default face
 * and blink clips when the drawing's bones have looks. A clip line opens a new entry at the end of
 * the array, and the track, trigger and look lines after it act on that last entry. Tracks and
 * triggers are written at once, while looks wait in a map until the clip ends, because a later
 * image track may already key the same bone. The first mistake throws and ends the run.
 */
#include "pack/clips.h"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

#include "pack/fault.h"

namespace pip::pack {
namespace {

using Json = nlohmann::json;
using Line = std::vector<std::string>;

constexpr std::array kChannels{"move", "rotate", "scale", "alpha", "show", "image"};
constexpr std::array kApproaches{"smooth", "linear", "in", "out", "step"};
constexpr std::array kEndings{"loop", "hold", "once"};
// "normal" is missing here on purpose of the lookup in ReadLook: a bone counts as part of the face
// when it has one of these three, and "normal" is accepted there by name.
constexpr std::array kMoods{"happy", "sad", "crazy"};
constexpr std::array<std::array<const char*, 2>, 4> kFaces{
    {{"FaceNormal", "normal"}, {"FaceHapy", "happy"}, {"FaceSad", "sad"}, {"FaceCrazy", "crazy"}}};
constexpr std::array kBlinks{"Eye_clip", "Eye_clipHapy", "Eye_clipCrazy"};
constexpr const char* kBlinkLength = "frames=4";
constexpr double kFrameRate = 30;

// The word is a std::string, so it is compared with the table's C strings by their text and not by
// pointer. The same call serves the constant arrays and the list of layers.
bool IsOneOf(const std::string& word, const auto& words) {
  return std::ranges::find(words, word) != words.end();
}

Json Key(double frame, Point value, const std::string& image, const std::string& approach) {
  return {{"frame", frame}, {"value", {value.x, value.y}}, {"image", image}, {"approach", approach}};
}

// Keeps references to its three inputs, so they must outlive it. It is good for one Compile: the
// line count, the layers and the clips carry on from where they stand.
class Compiler {
 public:
  Compiler(const std::string& file, const SourceDrawing& drawing, const std::set<std::string>& images)
      : file_(file), drawing_(drawing), images_(images) {}

  Json Compile(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      // Counted before blank lines and comments are dropped, so that a fault names the line as an
      // editor shows it.
      ++lineNumber_;
      const Line words = Words(line.substr(0, line.find('#')));
      if (!words.empty()) Read(words);
    }
    AddFacesAndBlinks();
    // Nothing follows the last clip to flush its looks, so it is done here. With no clips there
    // are no looks either, and the call does nothing.
    FinishClip();
    return clips_;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw Fault(file_ + ":" + std::to_string(lineNumber_), what);
  }

  double Number(const std::string& text) const {
    const auto numbers = ParseNumbers(text);
    if (!numbers || numbers->size() != 1) Fail(Quoted(text) + " is no number");
    return numbers->front();
  }

  // Needs an open clip whose length is already checked. Both ends are allowed: with frames=30,
  // frame 0 and frame 30 pass and 31 fails.
  double Frame(const std::string& text) {
    const double frame = Number(text);
    if (frame < 0 || frame > Clip()["frames"].get<double>()) {
      Fail("frame " + text + " lies outside " + Quoted(Clip()["name"]));
    }
    return frame;
  }

  int Bone(const std::string& id) const {
    const int bone = drawing_.FindBone(id);
    if (bone < 0) Fail(Quoted(id) + " is no bone of the drawing");
    return bone;
  }

  // An image may also be called by the id of the group that it is cut from.
  std::string Image(const std::string& name) const {
    const auto part = std::ranges::find(drawing_.parts, name, &SourcePart::id);
    if (part != drawing_.parts.end()) return part->image;
    if (!images_.contains(name)) Fail(Quoted(name) + " is no image of " + drawing_.atlas);
    return name;
  }

  // Must not be called while there are no clips. A clip added later may move the others, so don't
  // hold the reference across ReadClip.
  Json& Clip() { return clips_.back(); }

  bool HasClip(const std::string& name) const {
    return std::ranges::any_of(clips_, [&](const Json& clip) { return clip["name"] == name; });
  }

  Json* FindTrack(int bone, const std::string& channel) {
    for (Json& track : Clip()["tracks"]) {
      if (track["part"] == bone && track["channel"] == channel) return &track;
    }
    return nullptr;
  }

  // The reference lasts until the next track is added to this clip, which may move the array's
  // elements.
  Json& AddTrack(int bone, const std::string& channel) {
    return Clip()["tracks"].emplace_back(Json{{"part", bone}, {"channel", channel}, {"keys", Json::array()}});
  }

  // The keywords are tried before bones, so a bone whose id is one of them cannot be given a
  // track.
  void Read(const Line& line) {
    if (line[0] == "layers") return ReadLayers(line);
    if (line[0] == "clip") return ReadClip(line);
    if (clips_.empty()) Fail(Quoted(line[0]) + " stands before the first clip");
    if (line[0] == "look") return ReadLook(line);
    if (line[0] == "trigger") return ReadTrigger(line);
    ReadTrack(line);
  }

  // Clips store their layer as an index, so the list may be replaced only while no clip exists.
  void ReadLayers(const Line& line) {
    if (!clips_.empty() || line.size() < 2) Fail("the layers are named before the first clip");
    layers_.clear();
    for (std::size_t i = 1; i < line.size(); ++i) {
      if (IsOneOf(line[i], layers_)) Fail("the layer " + Quoted(line[i]) + " is doubled");
      layers_.push_back(line[i]);
    }
  }

  void ReadClip(const Line& line) {
    // Must come before the new clip is pushed: the waiting looks belong to the clip that is still
    // last.
    FinishClip();
    if (line.size() < 2) Fail("a clip needs a name");
    if (HasClip(line[1])) Fail("the clip " + Quoted(line[1]) + " is doubled");
    Json clip{{"name", line[1]},
              {"layer", 0},
              {"frames", 0},
              {"fps", kFrameRate},
              {"ending", "hold"},
              {"auto", false},
              {"tracks", Json::array()},
              {"triggers", Json::array()}};
    for (std::size_t i = 2; i < line.size(); ++i) {
      const std::string& word = line[i];
      const std::string value = word.substr(word.find('=') + 1);
      if (IsOneOf(word, kEndings)) {
        clip["ending"] = word;
      } else if (word == "auto") {
        clip["auto"] = true;
      } else if (word.starts_with("frames=") || word.starts_with("fps=")) {
        clip[word.substr(0, word.find('='))] = Number(value);
      } else if (word.starts_with("layer=")) {
        if (!IsOneOf(value, layers_)) Fail(Quoted(value) + " is no layer");
        // The place in the list, not the name: with the layers body, face and blink, "layer=blink"
        // gives 2.
        clip["layer"] = std::ranges::find(layers_, value) - layers_.begin();
      } else {
        Fail(Quoted(word) + " means nothing to a clip");
      }
    }
    // Checked after the whole line, as settings come in free order. A missing frames= leaves 0 and
    // fails here.
    if (clip["frames"] <= 0 || clip["fps"] <= 0) Fail(Quoted(line[1]) + " needs frames= and fps= above 0");
    clips_.push_back(clip);
  }

  void ReadTrigger(const Line& line) {
    if (line.size() != 3) Fail("a trigger takes a frame and a tag");
    Clip()["triggers"].push_back({{"frame", Frame(line[1])}, {"tag", line[2]}});
  }

  // Left to itself a look keys only the face, so a mood never undoes a look such as an open lid.
  void ReadLook(const Line& line) {
    if (line.size() < 2) Fail("a look needs a name");
    const std::string& look = line[1];
    const auto hasLook = [&](const SourceBone& bone) { return bone.looks.contains(look); };
    if (look != "normal" && !IsOneOf(look, kMoods) && std::ranges::none_of(drawing_.bones, hasLook)) {
      Fail("no part has the look " + Quoted(look));
    }
    const auto take = [&](int bone) {
      const SourceBone& source = drawing_.bones[bone];
      // A bone without this look gets its own image back, so "look sad" also clears a happy mouth
      // that has no sad version. A later look line replaces an earlier one for the same bone.
      looks_[bone] = hasLook(source) ? source.looks.at(look) : drawing_.PartOf(bone).image;
    };
    for (std::size_t i = 2; i < line.size(); ++i) take(Bone(line[i]));
    if (line.size() > 2) return;
    for (int bone = 0; bone < std::ssize(drawing_.bones); ++bone) {
      const SourceBone& source = drawing_.bones[bone];
      const auto hasMood = [&](const char* mood) { return source.looks.contains(mood); };
      if (hasLook(source) || std::ranges::any_of(kMoods, hasMood)) take(bone);
    }
  }

  void ReadTrack(const Line& line) {
    const int bone = Bone(line[0]);
    if (line.size() < 3) Fail(Quoted(line[0]) + " needs a channel and keys");
    const std::string& channel = line[1];
    if (!IsOneOf(channel, kChannels)) Fail(Quoted(channel) + " is no channel");
    if (FindTrack(bone, channel)) Fail(Quoted(line[0] + " " + channel) + " is doubled");
    Json& keys = AddTrack(bone, channel)["keys"];
    for (std::size_t i = 2; i < line.size(); ++i) {
      const Json key = ReadKey(channel, line[i]);
      // Frames must rise strictly, so two keys on one frame are refused. FinishClip relies on the
      // first key being the earliest.
      if (!keys.empty() && key["frame"] <= keys.back()["frame"]) Fail(Quoted(line[i]) + " is out of order");
      keys.push_back(key);
    }
  }

  // frame:value[/approach]
  Json ReadKey(const std::string& channel, const std::string& word) {
    const std::size_t colon = word.find(':');
    if (colon == std::string::npos) Fail(Quoted(word) + " is no key");
    const double frame = Frame(word.substr(0, colon));
    const std::size_t slash = word.find('/', colon);
    // For "10:90/linear" the colon is at 2 and the slash at 5, which gives "90". Without a slash
    // the count becomes huge and substr stops at the end of the word.
    const std::string value = word.substr(colon + 1, slash - colon - 1);
    const std::string approach = slash == std::string::npos ? "smooth" : word.substr(slash + 1);
    if (!IsOneOf(approach, kApproaches)) Fail(Quoted(approach) + " is no way to reach a key");
    if (channel == "image") return Key(frame, {}, Image(value), approach);

    // Text that doesn't parse becomes an empty list, so the count check below reports it too.
    std::vector<double> numbers = ParseNumbers(value).value_or(std::vector<double>{});
    // One number scales both ways: "0:2" becomes 2, 2. A move must spell out both.
    if (numbers.size() == 1 && channel == "scale") numbers.push_back(numbers[0]);
    const bool pair = channel == "move" || channel == "scale";
    if (numbers.size() != (pair ? 2u : 1u)) Fail(Quoted(word) + " is no key for " + channel);
    return Key(frame, {numbers[0], pair ? numbers[1] : 0}, "", approach);
  }

  // Looks become keys at frame 0, wherever the clip has not keyed that image itself.
  void FinishClip() {
    for (const auto& [bone, image] : looks_) {
      Json* track = FindTrack(bone, "image");
      Json& keys = (track ? *track : AddTrack(bone, "image"))["keys"];
      // A first image key at frame 10 gets the look in front of it, which shows until then; one at
      // frame 0 wins and the look is dropped.
      if (keys.empty() || keys.front()["frame"] > 0) keys.insert(keys.begin(), Key(0, {}, image, "step"));
    }
    looks_.clear();
  }

  // A clip of that name in the file takes precedence. Otherwise the clip is built from the same
  // words a file would use, so it passes the same checks. A missing layer goes at the end, which
  // leaves the indexes in earlier clips valid.
  void AddDefault(const std::string& name, const std::string& layer, const Line& settings, const Line& look) {
    if (HasClip(name)) return;
    if (!IsOneOf(layer, layers_)) layers_.push_back(layer);
    Line heading{"clip", name, "layer=" + layer};
    heading.insert(heading.end(), settings.begin(), settings.end());
    ReadClip(heading);
    ReadLook(look);
  }

  void AddFacesAndBlinks() {
    if (std::ranges::all_of(drawing_.bones, [](const SourceBone& bone) { return bone.looks.empty(); }))
      return;
    for (const auto& [name, look] : kFaces) AddDefault(name, "face", {"frames=1", "hold"}, {"look", look});
    const int eyes = drawing_.FindBone("eyes");
    // Blinks need a bone called "eyes" that has the look "blink"; faces are added without either.
    if (eyes < 0 || !drawing_.bones[eyes].looks.contains("blink")) return;
    for (const char* name : kBlinks)
      AddDefault(name, "blink", {kBlinkLength, "once"}, {"look", "blink", "eyes"});
  }

  const std::string& file_;
  const SourceDrawing& drawing_;
  const std::set<std::string>& images_;
  int lineNumber_ = 0;
  Line layers_{"body", "face", "blink"};
  Json clips_ = Json::array();
  std::map<int, std::string> looks_;  // of the clip being read: from bone to image
};

}  // namespace

Json CompileClips(const std::string& file, const std::string& text, const SourceDrawing& drawing,
                  const std::set<std::string>& images) {
  return Compiler(file, drawing, images).Compile(text);
}

}  // namespace pip::pack
