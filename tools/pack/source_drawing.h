#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pack/shapes.h"

namespace pip::pack {

// A top-level group of a drawing, its transform already applied to its pivot and box.
struct SourcePart {
  std::string id;
  std::string image;  // the one that is cut from it, or else the one that it shows
  bool cut = true;
  bool hidden = false;
  std::optional<Point> pivot;
  std::optional<Box> box;
  double density = 1;
  int bone = -1;    // its place among the bones, or that of the bone whose look it is
  int parent = -1;  // a bone
};

struct SourceBone {
  int part = 0;
  std::map<std::string, std::string> looks;  // from a look's name to its image
};

struct SourceMark {
  std::string name;
  int bone = -1;
  double angle = 0;
  std::vector<Point> points;
};

// What an SVG says, before anything is painted (docs/drawings.md).
struct SourceDrawing {
  // Throws a Fault that names `file`.
  static SourceDrawing Parse(const std::string& file, const std::string& text);

  const SourcePart& PartOf(int bone) const { return parts[bones[bone].part]; }
  int FindBone(const std::string& id) const;  // -1 when there is none

  std::string file;
  std::string atlas;    // either this
  std::string picture;  // or this
  Box view;
  Point origin;
  double density = 1;
  std::vector<SourcePart> parts;
  std::vector<SourceBone> bones;
  std::vector<SourceMark> marks;

  // An <svg> element to nest in another, which chooses the area to paint. It keeps the drawing's
  // coordinates, has no marks, and shows every part.
  std::string markup;
};

}  // namespace pip::pack
