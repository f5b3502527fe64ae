#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/atlas.h"
#include "engine/geometry.h"

namespace pip {

struct DrawingPart {
  std::string name;
  std::string image;
  int parent = -1;      // index of the part that it follows, which may come before or after it
  Vec2 position;        // of its pivot, from the drawing's origin
  bool hidden = false;  // starts switched off
};

// A point, box or path marked in a drawing, measured from its part's pivot or else from the origin.
struct DrawingMark {
  std::string name;
  int part = -1;
  float angle = 0;
  std::vector<Vec2> points;  // one for a point, two opposite corners for a box

  Vec2 Point() const { return points.front(); }
  Rect Box() const;  // around all its points
};

struct ClipKey {
  enum class Approach { Smooth, Linear, In, Out, Step };
  float frame = 0;
  Vec2 value;  // x alone for rotate, alpha and show
  std::string image;
  Approach approach = Approach::Smooth;  // how the value comes here from the key before
};

struct ClipTrack {
  enum class Channel { Move, Rotate, Scale, Alpha, Show, Image };
  int part = 0;
  Channel channel = Channel::Move;
  std::vector<ClipKey> keys;  // at least one, in order
};

struct ClipTrigger {
  float frame = 0;
  std::string tag;
};

struct Clip {
  enum class Ending { Loop, Hold, Once };
  std::string name;
  int layer = 0;
  float frames = 1;
  float frameRate = 30;
  Ending ending = Ending::Hold;
  bool automatic = false;  // plays whenever its layer is empty
  std::vector<ClipTrack> tracks;
  std::vector<ClipTrigger> triggers;
};

// What the build learnt from one SVG and its clip file (docs/drawings.md), in world units with y up.
// It is read from "Drawings/<name>", whose words for enumerations are the clip file's:
//   {"atlas": "Bat",
//    "parts": [{"name": "head", "image": "head", "parent": 2, "position": [x, y], "hidden": false}],
//    "marks": [{"name": "tip", "part": -1, "angle": 0, "points": [[x, y]]}],
//    "clips": [{"name": "Fly", "layer": 0, "frames": 12, "fps": 30, "ending": "loop", "auto": false,
//               "tracks": [{"part": 0, "channel": "rotate",
//                           "keys": [{"frame": 0, "value": [x, y], "image": "", "approach": "smooth"}]}],
//               "triggers": [{"frame": 3, "tag": "OnWing"}]}]}
class Drawing {
 public:
  // Read once and kept. Throws MissingResource when the drawing or its atlas's table is missing or garbled.
  static const Drawing& Get(std::string_view name);
  // For an ornament that the game can do without: a missing or garbled one is logged as an error once, and
  // is empty, and asking it for a part or a mark logs nothing more.
  static const Drawing& Optional(std::string_view name);

  const std::string& Name() const { return name_; }
  const Atlas& GetAtlas() const { return *atlas_; }
  const std::vector<DrawingPart>& Parts() const { return parts_; }
  const std::vector<Clip>& Clips() const { return clips_; }

  // An unknown name is logged as an error and gives something empty at the origin.
  const DrawingPart& Part(std::string_view name) const;
  const DrawingMark& Mark(std::string_view name) const;

  // Where a mark's first point lies, from the drawing's origin, whichever part it belongs to.
  Vec2 PlaceOf(std::string_view mark) const;

  // In drawing order.
  std::vector<const DrawingPart*> PartsStartingWith(std::string_view prefix) const;
  std::vector<const DrawingMark*> MarksStartingWith(std::string_view prefix) const;

 private:
  bool Read(const std::string& text);

  std::string name_;
  std::string missing_;  // the file that it lacks, if it is missing
  const Atlas* atlas_ = nullptr;
  std::vector<DrawingPart> parts_;
  std::vector<DrawingMark> marks_;
  std::vector<Clip> clips_;
};

}  // namespace pip
