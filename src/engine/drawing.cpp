/*
 * Builds drawings from JSON text and keeps them in the runtime's table under their names. Get goes
 * through Optional, which reads a drawing at the first request and puts an empty one in its place
 * if that fails. Part indices are checked during reading, so later code can use them without a
 * test. Lookups then search the finished lists, and a non-empty missing_ keeps them from logging.
 */
#include "engine/drawing.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/internal/runtime.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace pip {
namespace {

using nlohmann::json;

// Read catches what this throws, just as it catches a missing key or a wrong type in the JSON, so
// one bad value rejects the whole drawing.
void Check(bool holds) {
  if (!holds) throw std::runtime_error("garbled drawing");
}

Vec2 ReadPoint(const json& point) { return {point.at(0), point.at(1)}; }

// The words stand in the order of the enumeration's values.
template <class Enum>
Enum ReadWord(const json& word, std::initializer_list<std::string_view> words) {
  const auto found = std::ranges::find(words, word.get<std::string>());
  Check(found != words.end());
  // The position in the list becomes the value: "out" is fourth among the approaches, so it gives
  // 3, which is Approach::Out. A new enumerator needs its word at the same position.
  return static_cast<Enum>(found - words.begin());
}

ClipTrack ReadTrack(const json& entry, int partCount) {
  ClipTrack track{.part = entry.at("part"),
                  .channel = ReadWord<ClipTrack::Channel>(
                      entry.at("channel"), {"move", "rotate", "scale", "alpha", "show", "image"})};
  for (const json& key : entry.at("keys")) {
    track.keys.push_back(
        {key.at("frame"), ReadPoint(key.at("value")), key.at("image"),
         ReadWord<ClipKey::Approach>(key.at("approach"), {"smooth", "linear", "in", "out", "step"})});
  }
  // Unlike a mark, a track must belong to a part, so -1 is refused here.
  Check(track.part >= 0 && track.part < partCount && !track.keys.empty());
  return track;
}

Clip ReadClip(const json& entry, int partCount) {
  constexpr int kMostLayers = 64;
  Clip clip{.name = entry.at("name"),
            .layer = entry.at("layer"),
            .frames = entry.at("frames"),
            .frameRate = entry.at("fps"),
            .ending = ReadWord<Clip::Ending>(entry.at("ending"), {"loop", "hold", "once"}),
            .automatic = entry.at("auto")};
  // Layers 0 to 63 pass. Zero or negative lengths and rates are refused.
  Check(clip.layer >= 0 && clip.layer < kMostLayers && clip.frames > 0 && clip.frameRate > 0);
  for (const json& track : entry.at("tracks")) clip.tracks.push_back(ReadTrack(track, partCount));
  for (const json& trigger : entry.at("triggers"))
    clip.triggers.push_back({trigger.at("frame"), trigger.at("tag")});
  return clip;
}

// A missing drawing was reported once, when it was read.
template <class T>
const T& Named(const std::vector<T>& list, std::string_view name, const std::string& drawing, bool missing,
               const T& fallback) {
  // Where names repeat, the first in the list wins.
  const auto found = std::ranges::find(list, name, &T::name);
  if (found != list.end()) return *found;
  if (!missing) LogError("The drawing " + drawing + " has nothing named " + std::string(name));
  return fallback;
}

// The pointers lead into the list itself, so they hold only while that list is neither changed nor
// destroyed. An empty prefix matches every entry.
template <class T>
std::vector<const T*> StartingWith(const std::vector<T>& list, std::string_view prefix) {
  std::vector<const T*> found;
  for (const T& entry : list) {
    if (entry.name.starts_with(prefix)) found.push_back(&entry);
  }
  return found;
}

}  // namespace

Rect DrawingMark::Box() const {
  // Starts from the first point because a default Rect would draw the origin into the box. Points
  // (2, 1) and (5, 3) give a box at (2, 1), 3 wide and 2 high.
  Rect box = Rect::Around(points.front(), {});
  for (const Vec2 point : points) box = box.Union(Rect::Around(point, {}));
  return box;
}

const Drawing& Drawing::Get(std::string_view name) {
  const Drawing& drawing = Optional(name);
  // The failure stays with the kept drawing, so each later Get of that name throws as well.
  if (!drawing.missing_.empty()) throw MissingResource(drawing.missing_);
  return drawing;
}

const Drawing& Drawing::Optional(std::string_view name) {
  // Gives a failed drawing something to point at, since GetAtlas dereferences atlas_ without a
  // test.
  static const Atlas noAtlas;
  auto& drawings = Runtime::Get().drawings;
  // Failed drawings are found here too, so their files are not tried again.
  if (const auto known = drawings.find(name); known != drawings.end()) return known->second;

  Drawing& drawing = drawings[std::string(name)];
  const std::string path = "Drawings/" + std::string(name);
  const auto file = resources::Load(path);
  std::string missing;
  if (!file || !drawing.Read(file->bytes)) {
    LogError(path + ".json is missing or garbled");
    missing = path + ".json";
  } else if (!drawing.atlas_->HasTable()) {
    // Its pictures cannot be found without the table, which has told of itself.
    missing = drawing.atlas_->TableFile();
  }
  if (!missing.empty()) {
    // Read may have filled some lists before it failed; this drops them. It also clears the other
    // fields, so the atlas, the missing file and the name must be set afterwards.
    drawing = {};
    drawing.atlas_ = &noAtlas;
    drawing.missing_ = std::move(missing);
  }
  drawing.name_ = name;
  return drawing;
}

bool Drawing::Read(const std::string& text) try {
  const json root = json::parse(text);
  // Counted before the loop because a parent may come later in the list: with three parts, part 0
  // may name parent 2.
  const int partCount = static_cast<int>(root.at("parts").size());
  for (const json& part : root.at("parts")) {
    parts_.push_back({part.at("name"), part.at("image"), part.at("parent"), ReadPoint(part.at("position")),
                      part.at("hidden")});
    Check(parts_.back().parent >= -1 && parts_.back().parent < partCount);
  }
  for (const json& entry : root.at("marks")) {
    DrawingMark mark{.name = entry.at("name"), .part = entry.at("part"), .angle = entry.at("angle")};
    for (const json& point : entry.at("points")) mark.points.push_back(ReadPoint(point));
    Check(mark.part >= -1 && mark.part < partCount && !mark.points.empty());
    marks_.push_back(std::move(mark));
  }
  for (const json& clip : root.at("clips")) clips_.push_back(ReadClip(clip, partCount));
  atlas_ = &Atlas::Get(root.at("atlas").get<std::string>());
  return true;
} catch (const std::exception&) {
  return false;
}

const DrawingPart& Drawing::Part(std::string_view name) const {
  static const DrawingPart nothing;
  return Named(parts_, name, name_, !missing_.empty(), nothing);
}

const DrawingMark& Drawing::Mark(std::string_view name) const {
  // Holds one point because Point and Box both read the first without a test.
  static const DrawingMark nothing{.points = {Vec2{}}};
  return Named(marks_, name, name_, !missing_.empty(), nothing);
}

Vec2 Drawing::PlaceOf(std::string_view name) const {
  const DrawingMark& mark = Mark(name);
  // The part's position is already measured from the origin, so its parents are not added. A mark
  // at (1, 2) on a part at (3, 0) lies at (4, 2).
  return mark.Point() + (mark.part < 0 ? Vec2{} : parts_[mark.part].position);
}

std::vector<const DrawingPart*> Drawing::PartsStartingWith(std::string_view prefix) const {
  return StartingWith(parts_, prefix);
}

std::vector<const DrawingMark*> Drawing::MarksStartingWith(std::string_view prefix) const {
  return StartingWith(marks_, prefix);
}

}  // namespace pip
