/*
 * Turns the text of an SVG into a SourceDrawing: its parts, bones, looks and marks, and markup
 * that is ready to nest. A Reader holds the parsed tree and fills the drawing in passes, where
 * later passes look up what earlier ones stored. Parts, bones and parents refer to one another by
 * index, with -1 for none. The tree itself is changed at the end, when the marks are taken out and
 * the remaining elements are printed. Whatever cannot be accepted is thrown as a Fault that names
 * the file and, where possible, the nearest element with an id.
 */
#include "pack/source_drawing.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <set>
#include <sstream>

#include "pack/fault.h"

namespace pip::pack {
namespace {

using Node = pugi::xml_node;

std::string Text(Node node, const char* attribute) { return node.attribute(attribute).value(); }

// Removing first keeps the attribute from appearing twice, and does nothing when it is absent.
void Set(Node node, const char* attribute, const std::string& value) {
  node.remove_attribute(attribute);
  node.append_attribute(attribute) = value.c_str();
}

// Outranks whatever the element or a style sheet says of the property.
void AddStyle(Node node, const std::string& declaration) {
  const std::string style = Text(node, "style");
  Set(node, "style", style.empty() ? declaration : style + ";" + declaration);
}

bool HasClass(Node node, const std::string& name) {
  return std::ranges::count(Words(Text(node, "class")), name) > 0;
}

bool IsPart(Node node) { return node.name() == std::string_view("g") && node.attribute("id"); }

// Looks at the path as written, one component at a time: "a/../b" is refused, while "a..b" is an
// ordinary name.
bool StaysInItsFolder(const std::filesystem::path& path) {
  return path.is_relative() && std::ranges::count(path, "..") == 0;
}

// Keeps an angle as it was written unless the matrix turns it.
double TurnedAngle(const Matrix& matrix, double degrees) {
  // The way through atan2 would bring 270 back as -90, so moves and even scaling leave the number
  // alone.
  if (matrix.xx > 0 && matrix.xx == matrix.yy && matrix.xy == 0 && matrix.yx == 0) return degrees;
  constexpr double kDegree = std::numbers::pi / 180;
  // Angles run anticlockwise while y points down, hence the minus here and again below. Under
  // rotate(90) an angle of 0 points along (0, 1) and comes out as -90.
  Point way{std::cos(degrees * kDegree), -std::sin(degrees * kDegree)};
  cairo_matrix_transform_distance(&matrix, &way.x, &way.y);
  return std::atan2(-way.y, way.x) / kDegree;
}

// Good for one Read, which moves the drawing out. The nodes kept here are handles into document_,
// so they last no longer than it does.
class Reader {
 public:
  Reader(const std::string& file, const std::string& text) {
    drawing_.file = file;
    const pugi::xml_parse_result result = document_.load_buffer(text.data(), text.size());
    if (!result) {
      const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
      throw Fault(file + ":" + std::to_string(line), result.description());
    }
    // Without an <svg> root this is a null node, whose attributes read as empty, and ReadRoot then
    // fails for want of a target.
    root_ = document_.child("svg");
  }

  // The order matters. Unique ids come first, since bones are found by id; all bones must exist
  // before looks and parents search for them; and marks must be read and removed before the markup
  // is printed. A picture has no parts or bones.
  SourceDrawing Read() {
    ReadRoot();
    CheckNames();
    if (drawing_.picture.empty()) {
      ReadParts();
      ReadLooks();
      ReadParents();
    }
    ReadMarks();
    WriteMarkup();
    return std::move(drawing_);
  }

 private:
  [[noreturn]] void Fail(Node node, const std::string& what) const {
    while (node && !node.attribute("id")) node = node.parent();
    throw Fault(drawing_.file, node ? Quoted(Text(node, "id")) + " " + what : "the drawing " + what);
  }

  std::vector<double> Numbers(Node node, const char* attribute, std::size_t count) const {
    const auto numbers = ParseNumbers(Text(node, attribute));
    if (!numbers || numbers->size() != count) {
      Fail(node, "needs " + std::to_string(count) + " number(s) in " + attribute);
    }
    return *numbers;
  }

  // `otherwise` stands in for a missing attribute, not for one that cannot be read, which is a
  // fault.
  double Number(Node node, const char* attribute, double otherwise = 0) const {
    return node.attribute(attribute) ? Numbers(node, attribute, 1)[0] : otherwise;
  }

  Point PointIn(Node node, const char* attribute) const {
    const std::vector<double> v = Numbers(node, attribute, 2);
    return {v[0], v[1]};
  }

  Box BoxIn(Node node, const char* attribute) const {
    const std::vector<double> v = Numbers(node, attribute, 4);
    const Box box{v[0], v[1], v[2], v[3]};
    if (box.Empty()) Fail(node, std::string("has an empty ") + attribute);
    return box;
  }

  double Density(Node node, double otherwise) const {
    const double density = Number(node, "data-density", otherwise);
    if (density <= 0 || density > 1) Fail(node, "needs a data-density above 0 and up to 1");
    return density;
  }

  // Climbs to the root and applies the transforms from the outside in. The root's own transform is
  // left out.
  Matrix MatrixOf(Node node) const {
    if (node == root_) return kIdentity;
    const auto matrix = ParseTransform(Text(node, "transform"), MatrixOf(node.parent()));
    if (!matrix) Fail(node, "has a transform that cannot be read");
    return *matrix;
  }

  int ParentBone(Node node) const {
    const std::string name = Text(node, "data-parent");
    const int bone = drawing_.FindBone(name);
    if (bone < 0) Fail(node, "follows " + Quoted(name) + ", which is no bone");
    return bone;
  }

  void ReadRoot() {
    drawing_.atlas = Text(root_, "data-atlas");
    drawing_.picture = Text(root_, "data-picture");
    // Equal means that both are empty or both are given, and either is refused. The sum below is
    // therefore the one that was given.
    if (drawing_.atlas.empty() == drawing_.picture.empty()) Fail(root_, "needs data-atlas or data-picture");
    const std::string target = drawing_.atlas + drawing_.picture;
    if (!StaysInItsFolder(target)) Fail(root_, "names " + Quoted(target) + ", outside the resources");
    drawing_.view = BoxIn(root_, "viewBox");
    drawing_.origin = root_.attribute("data-origin") ? PointIn(root_, "data-origin") : drawing_.view.Middle();
    drawing_.density = Density(root_, 1);
  }

  // A doubled id or a reference to none would quietly paint the wrong thing.
  void CheckNames() const {
    std::set<std::string> ids;
    for (const pugi::xpath_node& found : root_.select_nodes("//*[@id]")) {
      if (!ids.insert(Text(found.node(), "id")).second) Fail(found.node(), "is doubled");
    }
    // This also finds colours such as "#fff", which neither check below takes for a reference.
    for (const pugi::xpath_node& found : root_.select_nodes("//@*[contains(., '#')]")) {
      const std::string value = found.attribute().value();
      const auto require = [&](const std::string& id) {
        if (!ids.contains(id)) Fail(found.parent(), "refers to " + Quoted(id) + ", which is missing");
      };
      // Matches both href and xlink:href.
      if (std::string_view(found.attribute().name()).ends_with("href") && value.starts_with('#')) {
        require(value.substr(1));
      }
      constexpr std::string_view kLink = "url(#";
      // One value may hold several links, so the search resumes after each "url(#" that it finds.
      for (std::size_t at = 0; (at = value.find(kLink, at)) != std::string::npos;) {
        at += kLink.size();
        require(value.substr(at, value.find(')', at) - at));
      }
    }
  }

  void ReadParts() {
    for (Node node : root_.children()) {
      if (!IsPart(node)) continue;
      const Matrix matrix = MatrixOf(node);
      // A group with data-shows borrows the image of that name; any other is cut out as an image
      // of its own, named by data-image or else by its id.
      SourcePart part{.id = Text(node, "id"), .cut = !node.attribute("data-shows")};
      part.image = node.attribute(part.cut ? "data-image" : "data-shows").as_string(part.id.c_str());
      part.hidden = HasClass(node, "hidden");
      part.density = Density(node, drawing_.density);
      if (node.attribute("data-pivot")) part.pivot = Transformed(matrix, PointIn(node, "data-pivot"));
      if (node.attribute("data-box")) part.box = Transformed(matrix, BoxIn(node, "data-box"));
      // An alt group is no bone. Its `bone` stays -1 until ReadLooks finds the one it belongs to.
      if (!HasClass(node, "alt")) {
        if (!part.cut && !part.pivot) Fail(node, "has data-shows, so it needs a data-pivot");
        part.bone = static_cast<int>(drawing_.bones.size());
        // Takes the index that the part is about to get, so this must come before the push_back
        // below.
        drawing_.bones.push_back({.part = static_cast<int>(drawing_.parts.size())});
      }
      // Pushed together with the group, so that one index serves both lists.
      drawing_.parts.push_back(part);
      groups_.push_back(node);
    }
  }

  // The longest bone's name wins: ear_near_sad is a look of ear_near, not of ear.
  void ReadLooks() {
    for (SourcePart& part : drawing_.parts) {
      // Tries each underscore from the right. With bones ear and ear_near, "ear_near_sad" splits
      // at 8 and its image becomes the look "sad" of ear_near. A part that already has a bone is
      // skipped.
      for (std::size_t split = part.id.size(); part.bone < 0 && split-- > 0;) {
        if (part.id[split] != '_') continue;
        part.bone = drawing_.FindBone(part.id.substr(0, split));
        if (part.bone >= 0) drawing_.bones[part.bone].looks[part.id.substr(split + 1)] = part.image;
      }
    }
  }

  void ReadParents() {
    for (const SourceBone& bone : drawing_.bones) {
      const Node node = groups_[bone.part];
      if (!node.attribute("data-parent")) continue;
      SourcePart& part = drawing_.parts[bone.part];
      part.parent = ParentBone(node);
      // Parents are filled in one by one, so a ring shows up at the link that closes it. If a
      // follows b and b follows a, a passes while b has no parent yet, and b then meets itself. As
      // earlier links hold no ring, the walk ends.
      for (int above = part.parent; above >= 0; above = drawing_.PartOf(above).parent) {
        if (above == part.bone) Fail(node, "follows itself");
      }
    }
  }

  std::vector<Point> MarkPoints(Node node) const {
    const Matrix matrix = MatrixOf(node);
    const std::string shape = node.name();
    if (shape == "circle") return {Transformed(matrix, Point{Number(node, "cx"), Number(node, "cy")})};
    if (shape == "rect") {
      const Box box = Transformed(
          matrix, Box{Number(node, "x"), Number(node, "y"), Number(node, "width"), Number(node, "height")});
      // The bottom left and top right corners, as y points down. A turned rect gives those of the
      // box around it.
      return {{box.x, box.y + box.height}, {box.x + box.width, box.y}};
    }
    if (shape != "polyline" && shape != "polygon") Fail(node, "must be a circle, rect, polyline or polygon");
    const auto numbers = ParseNumbers(Text(node, "points"));
    if (!numbers || numbers->empty() || numbers->size() % 2) Fail(node, "needs pairs of numbers in points");
    std::vector<Point> points;
    for (std::size_t i = 0; i < numbers->size(); i += 2) {
      points.push_back(Transformed(matrix, Point{(*numbers)[i], (*numbers)[i + 1]}));
    }
    return points;
  }

  // An explicit data-parent wins. Otherwise the mark belongs to the bone of the top-level group
  // around it, or to none when that is not a part. Inside a look, it goes to the bone whose look
  // it is.
  int MarkBone(Node node) const {
    if (node.attribute("data-parent")) return ParentBone(node);
    Node top = node;
    while (top.parent() != root_) top = top.parent();
    const auto group = std::ranges::find(groups_, top);
    if (group == groups_.end()) return -1;
    const int bone = drawing_.parts[group - groups_.begin()].bone;
    if (bone < 0) Fail(node, "lies in " + Quoted(Text(top, "id")) + ", which is no bone");
    return bone;
  }

  void ReadMarks() {
    std::vector<Node> marks;
    for (const pugi::xpath_node& found : root_.select_nodes(".//*[@class]")) {
      const Node node = found.node();
      if (!HasClass(node, "mark")) continue;
      if (!node.attribute("id")) Fail(node, "has a mark without an id");
      drawing_.marks.push_back({.name = Text(node, "id"),
                                .bone = MarkBone(node),
                                .angle = TurnedAngle(MatrixOf(node), Number(node, "data-angle")),
                                .points = MarkPoints(node)});
      marks.push_back(node);
    }
    // Removal waits until all marks are read, because their matrices and bones come from their
    // ancestors. It runs backwards so that a mark nested in another goes before the one that holds
    // it, whose removal would free both.
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) mark->parent().remove_child(*mark);
  }

  void WriteMarkup() {
    // Groups that are hidden in the source must show here.
    for (Node group : groups_) AddStyle(group, "display:inline");
    // Placing the element at its own viewBox makes one inner unit equal one outer unit with no
    // shift: a viewBox of "10 20 100 50" sits at 10, 20 and is 100 by 50.
    Set(root_, "x", std::to_string(drawing_.view.x));
    Set(root_, "y", std::to_string(drawing_.view.y));
    Set(root_, "width", std::to_string(drawing_.view.width));
    Set(root_, "height", std::to_string(drawing_.view.height));
    // A nested <svg> clips to its own area by default, which would cut off what is drawn beyond
    // the view.
    AddStyle(root_, "overflow:visible");
    std::ostringstream markup;
    root_.print(markup, "", pugi::format_raw);
    drawing_.markup = markup.str();
  }

  pugi::xml_document document_;
  Node root_;
  std::vector<Node> groups_;  // one for each part
  SourceDrawing drawing_;
};

}  // namespace

SourceDrawing SourceDrawing::Parse(const std::string& file, const std::string& text) {
  return Reader(file, text).Read();
}

// The result is an index into `bones`, not `parts`; groups that are merely looks are not found.
int SourceDrawing::FindBone(const std::string& id) const {
  const auto found =
      std::ranges::find(bones, id, [&](const SourceBone& bone) { return parts[bone.part].id; });
  return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

}  // namespace pip::pack
