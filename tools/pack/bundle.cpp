/*
 * Turns a set of source drawings into picture and JSON files: a picture at two sizes, a
 * description of each drawing and, for an atlas, a table of its images and a small placeholder.
 * Add collects the members, and Write does the rest in a fixed order: it lists the pieces, checks
 * image names, cuts in parallel, describes the drawings, then arranges and saves the sheet. The
 * list of pieces ties these steps together, as its index also picks the cell in the layout and its
 * cutouts can supply pivots. A drawing without an atlas is painted whole instead.
 */
#include "pack/bundle.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "pack/clips.h"
#include "pack/fault.h"
#include "pack/layout.h"
#include "pack/work.h"

namespace pip::pack {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Members = std::vector<Bundle::Member>;

constexpr int kPlaceholderSide = 32;

std::string TableFile(const std::string& atlas) { return "Images/Tables/" + atlas + ".json"; }
std::string PlaceholderFile(const std::string& atlas) { return "Images/Placeholders/" + atlas + ".png"; }
std::string DrawingFile(const std::string& name) { return "Drawings/" + name + ".json"; }

double Tidy(double number) { return std::round(number * 1e4) / 1e4; }

// From the drawing's axes to the game's.
Json Measured(Point point, Point from) { return {Tidy(point.x - from.x), Tidy(from.y - point.y)}; }

// The y axis is turned over, so the corner given is the lower left. A box at y 10 and 20 high,
// measured from y 50, gets 50 - 10 - 20 = 20, and its top lies at 40.
Json Measured(const Box& box, Point from) {
  if (box.Empty()) return {0, 0, 0, 0};
  return {Tidy(box.x - from.x), Tidy(from.y - box.y - box.height), Tidy(box.width), Tidy(box.height)};
}

// One image of the atlas.
struct Piece {
  // Both pointers lead into the bundle's members, which must stay in place as long as the pieces
  // are used.
  const SourceDrawing* drawing = nullptr;
  const SourcePart* part = nullptr;
  Cutout cutout;
};

std::vector<Piece> ListPieces(const Members& members) {
  std::vector<Piece> pieces;
  for (const Bundle::Member& member : members) {
    for (const SourcePart& part : member.drawing.parts) {
      if (part.cut) pieces.push_back({&member.drawing, &part});
    }
  }
  return pieces;
}

// The first pass refuses two pieces with one image name, even from different drawings. The second
// refuses a part that shows a name no piece supplies, so a part without a cut may reuse another's
// image but cannot name a new one.
std::set<std::string> CheckedImageNames(const Members& members, const std::vector<Piece>& pieces) {
  std::set<std::string> images;
  for (const Piece& piece : pieces) {
    const std::string& image = piece.part->image;
    if (images.insert(image).second) continue;
    const Piece& first =
        *std::ranges::find(pieces, image, [](const Piece& other) { return other.part->image; });
    throw Fault(piece.drawing->file, "the image " + Quoted(image) + " is doubled in " + piece.drawing->atlas +
                                         ": it is also in " + first.drawing->file);
  }
  for (const Bundle::Member& member : members) {
    for (const SourcePart& part : member.drawing.parts) {
      if (images.contains(part.image)) continue;
      throw Fault(member.drawing.file, Quoted(part.id) + " shows " + Quoted(part.image) +
                                           ", which is no image of " + member.drawing.atlas);
    }
  }
  return images;
}

// Its own, or that of the bone whose look it is, or its middle.
Point PivotOf(const SourceDrawing& drawing, const SourcePart& part, const std::vector<Piece>& pieces) {
  if (part.pivot) return *part.pivot;
  // A look other than the bone's own part takes the pivot of that part, so changing looks does not
  // shift the joint.
  if (part.bone >= 0 && &drawing.PartOf(part.bone) != &part) {
    return PivotOf(drawing, drawing.PartOf(part.bone), pieces);
  }
  const Box& frame = std::ranges::find(pieces, &part, &Piece::part)->cutout.frame;
  return frame.Empty() ? drawing.origin : frame.Middle();
}

Json Describe(const SourceDrawing& drawing, const std::vector<Piece>& pieces, const Json& clips) {
  Json parts = Json::array();
  for (const SourceBone& bone : drawing.bones) {
    const SourcePart& part = drawing.parts[bone.part];
    parts.push_back({{"name", part.id},
                     {"image", part.image},
                     {"parent", part.parent},
                     {"position", Measured(PivotOf(drawing, part, pieces), drawing.origin)},
                     {"hidden", part.hidden}});
  }
  Json marks = Json::array();
  for (const SourceMark& mark : drawing.marks) {
    // A mark on a bone is measured from that bone's pivot, and one with a bone below zero from the
    // drawing's origin.
    const Point from = mark.bone < 0 ? drawing.origin : PivotOf(drawing, drawing.PartOf(mark.bone), pieces);
    Json points = Json::array();
    for (const Point point : mark.points) points.push_back(Measured(point, from));
    marks.push_back(
        {{"name", mark.name}, {"part", mark.bone}, {"angle", Tidy(mark.angle)}, {"points", points}});
  }
  return {{"atlas", drawing.atlas}, {"parts", parts}, {"marks", marks}, {"clips", clips}};
}

Json Table(const std::vector<Piece>& pieces, const Layout& layout) {
  const double width = layout.width, height = layout.height;
  Json images = Json::array();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const auto& [drawing, part, cutout] = pieces[i];
    const PixelBox& cell = layout.cells[i];
    const Point pivot = PivotOf(*drawing, *part, pieces);
    // A cell includes a gutter on each side, which uv leaves out. Were the gutter 2, a cell 20
    // wide at x 100 in a sheet 400 wide would give 102 / 400 = 0.255 and 16 / 400 = 0.04.
    const Json uv = cutout.pixels.Empty()
                        ? Json{0, 0, 0, 0}
                        : Json{(cell.x + kGutter) / width, (cell.y + kGutter) / height,
                               (cell.width - 2 * kGutter) / width, (cell.height - 2 * kGutter) / height};
    Json image = {{"name", part->image},
                  {"frame", Measured(cutout.frame, pivot)},
                  {"paint", Measured(cutout.paint, pivot)},
                  {"uv", uv}};
    // Outline and core keep the cutout's own numbers; the shift to the pivot and the turned axis
    // of frame and paint are not applied to them.
    if (!cutout.outline.empty()) {
      Json& outline = image["outline"] = Json::array();
      for (const Point corner : cutout.outline) outline.push_back({corner.x, corner.y});
    }
    if (const Box& core = cutout.core; !core.Empty())
      image["core"] = {core.x, core.y, core.width, core.height};
    images.push_back(std::move(image));
  }
  // The sizes of the pictures that SaveAtlas makes, by the end of their names.
  const Json pictures = {{"", {layout.width / 2, layout.height / 2}}, {"@2x", {layout.width, layout.height}}};
  return {{"images", images}, {"pictures", pictures}};
}

// A piece whose pixels are those of an earlier one shares its cell.
Layout ArrangePieces(const std::vector<Piece>& pieces, const SourceDrawing& first) {
  std::vector<std::size_t> cellOf;
  std::vector<const Pixels*> looks;
  for (const Piece& piece : pieces) {
    const Pixels& pixels = piece.cutout.pixels;
    const auto same = std::ranges::find_if(looks, [&](const Pixels* look) { return *look == pixels; });
    // When nothing matches, the distance to the end is looks.size(), the index that the push_back
    // below gives. Looks A, B, A yield 0, 1, 0.
    cellOf.push_back(same - looks.begin());
    if (same == looks.end()) looks.push_back(&pixels);
  }
  std::vector<PixelBox> sizes;
  for (const Pixels* look : looks) sizes.push_back({.width = look->Width(), .height = look->Height()});
  std::optional<Layout> layout = Arrange(sizes);
  if (!layout) {
    throw Fault(first.file, "the atlas " + Quoted(first.atlas) + " does not fit a square of " +
                                std::to_string(kLongestSide) + " pixels");
  }
  // Spread from one cell a look to one a piece, since Table and Compose take layout.cells[i] for
  // pieces[i].
  std::vector<PixelBox> cells;
  for (const std::size_t cell : cellOf) cells.push_back(layout->cells[cell]);
  layout->cells = std::move(cells);
  return *layout;
}

// Every cell is finished by itself before it is pasted, so none takes colour from a neighbour.
template <typename Finish>
Pixels Compose(const std::vector<Piece>& pieces, const Layout& layout, int divisor, Finish finish) {
  Pixels sheet(layout.width / divisor, layout.height / divisor);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // The place shrinks with the pixels: with a divisor of 2, a cell at x 64 is pasted at 32.
    sheet.Paste(finish(pieces[i].cutout.pixels), layout.cells[i].x / divisor, layout.cells[i].y / divisor);
  }
  return sheet;
}

void SaveAtlas(const std::vector<Piece>& pieces, const Layout& layout, const std::string& stem,
               const fs::path& placeholder) {
  // Each job composes a sheet of its own and writes a file of its own, so they can run side by
  // side.
  const std::function<void()> jobs[] = {
      [&] { Compose(pieces, layout, 1, std::mem_fn(&Pixels::Straightened)).SavePng(stem + "@2x.png"); },
      [&] {
        const auto finish = [](const Pixels& cell) { return cell.Halved().Straightened(); };
        Compose(pieces, layout, 2, finish).SavePng(stem + ".png");
      },
      [&] {
        const Pixels sheet = Compose(pieces, layout, 1, std::identity());
        sheet.Shrunk(kPlaceholderSide, kPlaceholderSide).Straightened().SavePng(placeholder);
      }};
  ForEachInParallel(std::size(jobs), [&](std::size_t i) { jobs[i](); });
}

std::string SizeLine(const std::string& name, int width, int height) {
  constexpr double kMegabyte = 1 << 20;
  std::ostringstream line;
  line << name << ": " << width << "x" << height << ", " << std::fixed << std::setprecision(1)
       << width * height * sizeof(Pixel) / kMegabyte << " MB at 2x";
  return line.str();
}

}  // namespace

void Bundle::Add(Member member) {
  const SourceDrawing& drawing = member.drawing;
  // The joined names are empty only if neither drawing has a picture name, and just then may a
  // further member be added. A drawing with a picture name therefore stands alone in its bundle.
  if (!members_.empty() && !(drawing.picture + members_.front().drawing.picture).empty()) {
    throw Fault(drawing.file, Quoted(PathOf(drawing)) + " is also made by " + members_.front().drawing.file);
  }
  members_.push_back(std::move(member));
}

std::string Bundle::PathOf(const SourceDrawing& drawing) {
  return drawing.picture.empty() ? "Images/Atlas/" + drawing.atlas : "Images/" + drawing.picture;
}

// Covers names and source texts in the order they were added. The zero after the name keeps "ab"
// with "c" from reading the same as "a" with "bc".
std::size_t Bundle::Fingerprint() const {
  std::string sources;
  for (const Member& member : members_)
    sources += member.name + '\0' + member.svgText + member.clipText + '\0';
  return std::hash<std::string>()(sources);
}

// Needs at least one member, whose drawing settles the path and whether there is an atlas. Write
// makes its folders from this list, so a new output has to be named here too.
std::vector<std::string> Bundle::Outputs() const {
  const SourceDrawing& first = members_.front().drawing;
  std::vector<std::string> files{PathOf(first) + ".png", PathOf(first) + "@2x.png"};
  if (!first.atlas.empty()) files.insert(files.end(), {TableFile(first.atlas), PlaceholderFile(first.atlas)});
  for (const Member& member : members_) files.push_back(DrawingFile(member.name));
  return files;
}

std::string Bundle::Write(const fs::path& resources) const {
  std::vector<Piece> pieces = ListPieces(members_);
  const std::set<std::string> images = CheckedImageNames(members_, pieces);
  // Each call fills only the cutout of its own index, so the pieces need no lock. This must come
  // before Describe, which may take a pivot from a cutout's frame.
  ForEachInParallel(pieces.size(),
                    [&](std::size_t i) { pieces[i].cutout = CutOut(*pieces[i].drawing, *pieces[i].part); });

  for (const std::string& file : Outputs()) fs::create_directories((resources / file).parent_path());
  for (const Member& member : members_) {
    const Json clips = CompileClips(member.clipFile, member.clipText, member.drawing, images);
    WriteFile(resources / DrawingFile(member.name), Describe(member.drawing, pieces, clips).dump());
  }

  const SourceDrawing& first = members_.front().drawing;
  const std::string stem = resources / PathOf(first);
  // Without an atlas the picture is painted at the 2x size and halved for the plain file, and no
  // table or placeholder is written.
  if (first.atlas.empty()) {
    const Pixels picture = PaintPicture(first);
    picture.Straightened().SavePng(stem + "@2x.png");
    picture.Halved().Straightened().SavePng(stem + ".png");
    return SizeLine(first.picture, picture.Width(), picture.Height());
  }
  const Layout layout = ArrangePieces(pieces, first);
  SaveAtlas(pieces, layout, stem, resources / PlaceholderFile(first.atlas));
  WriteFile(resources / TableFile(first.atlas), Table(pieces, layout).dump());
  return SizeLine(first.atlas, layout.width, layout.height);
}

}  // namespace pip::pack
