/*
 * These tests run the packer on small SVG drawings and check the geometry it writes as JSON and
 * the pixels it writes as PNG. Geometry is compared in drawing units with y up, measured from each
 * part's pivot. Pixel checks turn an image's uv box back into atlas pixels and look at what
 * bilinear filtering would mix there, at both densities. The last tests cover rebuilding after a
 * change and the text of faults. Each test puts its sources in place and calls Run before it reads
 * any output.
 */
#include <png.h>

#include <array>
#include <cmath>

#include "pack_test.h"

namespace pip::pack {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using Rgba = std::array<std::uint8_t, 4>;

// A decoded picture, kept as rows from the top with no padding, so pixel (x, y) is at y * width +
// x.
struct Png {
  explicit Png(const std::filesystem::path& file) {
    // libpng's simplified reader needs the version set and the rest zeroed before the first call.
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, file.c_str())) throw std::runtime_error(file);
    // Asking for RGBA makes libpng convert whatever the file holds to four bytes a pixel, which is
    // the size of one Rgba.
    image.format = PNG_FORMAT_RGBA;
    width = image.width;
    height = image.height;
    pixels.resize(width * height);
    // A row stride of 0 means tightly packed rows, matching the size of the vector. No background
    // is needed, since alpha is kept.
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
  }

  // Every pixel that filtering can reach from inside the image's uv box.
  std::vector<Rgba> Reach(const Json& image) const {
    const std::array<double, 4> uv = image["uv"];
    std::vector<Rgba> reached;
    // The range takes in one more pixel on every side: a box over pixels 10 to 29 yields 9 to 30.
    // Rounding absorbs the small error of turning fractions back into pixels.
    for (long y = std::lround(uv[1] * height) - 1; y <= std::lround((uv[1] + uv[3]) * height); ++y) {
      for (long x = std::lround(uv[0] * width) - 1; x <= std::lround((uv[0] + uv[2]) * width); ++x) {
        reached.push_back(pixels.at(y * width + x));
      }
    }
    return reached;
  }

  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;
};

class DrawingTest : public PackTest {
 protected:
  // Gives null for a name that is not in the table, which a test below uses to show that no image
  // was made.
  Json Image(const std::string& name) const { return Named(Made("Images/Tables/A.json")["images"], name); }
  Png Picture(const std::string& file) const { return Png(folder / "out/Images" / file); }
};

// The arm's pivot (0, 5) is scaled and moved to (100, 30) on the page, which is (0, 70) from the
// centre with y up. Positions stay relative to the drawing even for a part with a parent, and a
// parent may be drawn later than its child. Hidden parts and alternatives are measured like the
// others.
TEST_F(DrawingTest, MeasuresPartsAndMarksFromTheirPivotsWithYUp) {
  Put("toy.svg", Svg(R"svg(
    <rect width='200' height='200'/>
    <g id='arm' transform='translate(100 20) scale(2)' data-pivot='0 5' data-parent='body' class='hidden'>
      <rect width='20' height='10'/>
      <circle class='mark' id='tip' cx='20' cy='0' r='9' transform='rotate(90)' data-angle='20'/>
    </g>
    <g id='body' data-image='trunk'><rect x='10' y='100' width='40' height='60'/></g>
    <g id='arm_up' class='alt' style='display:none'><rect x='100' y='0' width='10' height='30'/></g>
    <g id='arm2' data-shows='arm' data-pivot='0 0'><rect width='9' height='9'/></g>
    <g id='anchor' data-pivot='110 110'/>
    <rect class='mark' id='zone' x='100' y='80' width='30' height='20'/>
    <polyline class='mark' id='path' data-parent='body' points='30,130 40,120'/>)svg"));
  ASSERT_EQ(Run(), "");

  const Json toy = Made("Drawings/toy.json");
  EXPECT_EQ(toy["parts"], R"([
    {"name": "arm", "image": "arm", "parent": 1, "position": [0, 70], "hidden": true},
    {"name": "body", "image": "trunk", "parent": -1, "position": [-70, -30], "hidden": false},
    {"name": "arm2", "image": "arm", "parent": -1, "position": [-100, 100], "hidden": false},
    {"name": "anchor", "image": "anchor", "parent": -1, "position": [10, -10], "hidden": false}])"_json);
  // The tip at (20, 0) turns to (0, 20), doubles to (0, 40) and lands at (100, 60), which is 30
  // below the arm's pivot. Its quarter turn is clockwise on the page, so -90 with y up, and
  // data-angle adds 20 to give -70.
  EXPECT_EQ(toy["marks"], R"([
    {"name": "tip", "part": 0, "angle": -70, "points": [[0, -30]]},
    {"name": "zone", "part": -1, "angle": 0, "points": [[0, 0], [30, 20]]},
    {"name": "path", "part": 1, "angle": 0, "points": [[0, 0], [10, 10]]}])"_json);
  // The circle of radius 9 is a mark, so it does not widen the arm's frame beyond its rectangle.
  EXPECT_EQ(Image("arm")["frame"], Json({0, -10, 40, 20}));
  EXPECT_EQ(Image("trunk")["frame"], Json({-20, -30, 40, 60}));
  // An alternative is measured from the pivot of the part it replaces: the arm's (100, 30) is the
  // lower left corner of this rectangle.
  EXPECT_EQ(Image("arm_up")["frame"], Json({0, 0, 10, 30}));
  EXPECT_EQ(Image("anchor")["paint"], Json({0, 0, 0, 0}));
  // The part shows the arm's image, so its own rectangle is never made into one.
  EXPECT_EQ(Image("arm2"), nullptr);
}

// The frame is the data-box where there is one, and otherwise the painted area. The paint is what
// the stored pixels cover: for the button it is the 10 by 10 pane with a margin of 1, and for the
// hazy part it is cut off at the box.
TEST_F(DrawingTest, TrimsToWhatIsReallyPaintedEvenOutsideTheView) {
  Put("toy.svg", Svg(R"svg(
    <g id='far' data-pivot='-900 900'><g opacity='.5'><rect x='-900' y='900' width='50' height='20'/></g></g>
    <g id='clipped' data-pivot='0 0'>
      <clipPath id='window'><rect id='pane' width='10' height='10'/></clipPath>
      <rect width='100%' height='100%' clip-path='url(#window)'/>
    </g>
    <g id='button' data-pivot='0 0' data-box='-50 -50 100 100'><use href='#pane'/></g>
    <g id='hazy' data-pivot='0 0' data-box='0 0 800 80' data-density='.25'><rect width='900' height='90'/></g>)svg"));
  ASSERT_EQ(Run(), "");

  EXPECT_EQ(Image("far")["frame"], Json({0, -20, 50, 20}));
  EXPECT_EQ(Image("clipped")["frame"], Json({0, -10, 10, 10}));
  EXPECT_EQ(Image("button")["frame"], Json({-50, -50, 100, 100}));
  EXPECT_EQ(Image("button")["paint"], Json({-1, -11, 12, 12}));
  EXPECT_EQ(Image("hazy")["paint"], Json({0, -80, 800, 80}));
  // At a density of .25 the 800 units take 200 pixels in the plain atlas, so 400 in the doubled
  // one.
  EXPECT_NEAR(Image("hazy")["uv"][2].get<double>() * Picture("Atlas/A@2x.png").width, 400, 1e-6);
}

// The sizes are fractional on purpose: at half density the tile is 16.7 by 10.5 pixels, so its
// edges cannot all fall on whole pixels. Tile and wall must still be solid one pixel beyond their
// boxes, or a seam would show where copies meet.
TEST_F(DrawingTest, FilteringFindsNoSeamFringeOrNeighbourAtEitherDensity) {
  Put("toy.svg", Svg(R"(
    <g id='tile' data-box='0.3 0 33.4 21' data-density='.5'><rect x='.3' width='33.4' height='21' fill='#00f'/></g>
    <g id='ball'><circle cx='50.3' cy='50' r='11' fill='#f00'/></g>
    <g id='wall' data-box='0 0 30 30'><rect x='-9' y='-9' width='90' height='90' fill='#0f0'/></g>)"));
  ASSERT_EQ(Run(), "");

  for (const char* file : {"Atlas/A.png", "Atlas/A@2x.png"}) {
    SCOPED_TRACE(file);
    const Png atlas = Picture(file);
    EXPECT_THAT(atlas.Reach(Image("tile")), ::testing::Each(Rgba{0, 0, 255, 255}));
    EXPECT_THAT(atlas.Reach(Image("wall")), ::testing::Each(Rgba{0, 255, 0, 255}));
    const std::vector<Rgba> ball = atlas.Reach(Image("ball"));
    for (std::size_t i = 1; i < ball.size(); ++i) {
      // Where both neighbours are clear their colour cannot show. Where one is painted, the clear
      // one must be red too, because filtering mixes colour as well as alpha and any other colour
      // would leave a fringe.
      if (ball[i - 1][3] == 0 && ball[i][3] == 0) continue;
      for (const Rgba& pixel : {ball[i - 1], ball[i]}) EXPECT_EQ(pixel, (Rgba{255, 0, 0, pixel[3]}));
    }
    EXPECT_GT(std::min(atlas.width, atlas.height), 32) << "it would be taken for a placeholder";
  }
  EXPECT_LE(Picture("Placeholders/A.png").width, 32);
}

// The two red circles lie a whole number of units apart, (100, 20), so they rasterise to the same
// pixels. The blue one has the same shape and must keep a cell of its own.
TEST_F(DrawingTest, PiecesThatLookAlikeShareOneCell) {
  Put("toy.svg", Svg(R"(
    <g id='left'><circle cx='30' cy='50' r='11' fill='#f00'/></g>
    <g id='right'><circle cx='130' cy='70' r='11' fill='#f00'/></g>
    <g id='other'><circle cx='80' cy='150' r='11' fill='#00f'/></g>)"));
  ASSERT_EQ(Run(), "");

  EXPECT_EQ(Image("right")["uv"], Image("left")["uv"]);
  EXPECT_NE(Image("other")["uv"], Image("left")["uv"]);
  EXPECT_EQ(Image("right")["paint"], Image("left")["paint"]);
}

// Whether a point lies inside a convex outline, on either side of which it may turn.
bool Inside(const Json& outline, double x, double y) {
  int left = 0, right = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Json& one = outline[i];
    const Json& next = outline[(i + 1) % outline.size()];
    // The sign of this cross product tells on which side of the edge the point lies. In the unit
    // square (0,0), (1,0), (1,1), (0,1), the point (2, 0.5) gives 0.5 for the first edge and -1
    // for the second, so it is outside. A point on an edge gives 0 and counts for neither side.
    const double side = (next[0].get<double>() - one[0].get<double>()) * (y - one[1].get<double>()) -
                        (next[1].get<double>() - one[1].get<double>()) * (x - one[0].get<double>());
    (side < 0 ? left : right) += side != 0;
  }
  return left == 0 || right == 0;
}

// Calls `check` with the four pixels that filtering mixes for each of many samples within `box`, a part of
// the image as fractions of it.
template <typename Check>
void ForEachSample(const Png& atlas, const Json& image, std::array<double, 4> box, Check check) {
  const std::array<double, 4> uv = image["uv"];
  constexpr int kSteps = 150;
  for (int row = 0; row <= kSteps; ++row) {
    for (int column = 0; column <= kSteps; ++column) {
      const double x = box[0] + box[2] * column / kSteps, y = box[1] + box[3] * row / kSteps;
      // Pixel centres lie at halves, so the left one of the mixed pair is found by taking off 0.5
      // first: position 10.2 mixes pixels 9 and 10, and 10.7 mixes 10 and 11.
      const long left = std::lround(std::floor((uv[0] + x * uv[2]) * atlas.width - 0.5));
      const long top = std::lround(std::floor((uv[1] + y * uv[3]) * atlas.height - 0.5));
      check(
          x, y,
          std::array{atlas.pixels.at(top * atlas.width + left), atlas.pixels.at(top * atlas.width + left + 1),
                     atlas.pixels.at((top + 1) * atlas.width + left),
                     atlas.pixels.at((top + 1) * atlas.width + left + 1)});
    }
  }
}

// An outline lets clear corners go undrawn, and a core marks what is opaque throughout. Both are
// fractions of the image, so one set of numbers has to hold for both atlases, although their
// pixels fall differently.
TEST_F(DrawingTest, AnOutlineLeavesOutOnlyWhatFilteringReadsAsClear) {
  Put("toy.svg", Svg(R"(
    <g id='ball'><circle cx='50.3' cy='50' r='31' fill='#f00' opacity='.6'/></g>
    <g id='bar'><rect x='-40' y='-5' width='80' height='10' transform='translate(60 140) rotate(35)'/></g>
    <g id='wall'><rect x='110' y='110' width='60.4' height='30' fill='#0f0'/></g>)"));
  ASSERT_EQ(Run(), "");

  EXPECT_FALSE(Image("wall").contains("outline")) << "nothing to cut";
  for (const char* name : {"ball", "bar"}) {
    SCOPED_TRACE(name);
    const Json image = Image(name);
    const Json& outline = image["outline"];
    ASSERT_GE(outline.size(), 3u);
    EXPECT_LE(outline.size(), 12u);
    // The shoelace sum is twice the area, with a sign that depends on the winding. The whole image
    // has area 1, so staying under 0.9 means that the outline cuts off at least a tenth.
    double twiceArea = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Json& one = outline[i];
      const Json& next = outline[(i + 1) % outline.size()];
      twiceArea +=
          one[0].get<double>() * next[1].get<double>() - next[0].get<double>() * one[1].get<double>();
    }
    EXPECT_LT(std::abs(twiceArea) / 2, 0.9);

    // Every sample outside it mixes only clear pixels, at either density.
    for (const char* file : {"Atlas/A.png", "Atlas/A@2x.png"}) {
      ForEachSample(Picture(file), image, {0, 0, 1, 1}, [&](double x, double y, const auto& mixed) {
        if (Inside(outline, x, y)) return;
        // ASSERT here leaves only the lambda, so the remaining samples are still checked.
        for (const Rgba& pixel : mixed) ASSERT_EQ(pixel[3], 0) << file << " at " << x << ", " << y;
      });
    }
  }

  // Where a part is opaque, every sample inside its core mixes only opaque pixels.
  EXPECT_FALSE(Image("ball").contains("core")) << "it is translucent";
  for (const char* name : {"bar", "wall"}) {
    SCOPED_TRACE(name);
    const std::array<double, 4> core = Image(name)["core"];
    // The wall fills its image, so its core must cover most of it. The slanted bar only has to
    // have some core.
    EXPECT_GT(core[2] * core[3], std::string(name) == "wall" ? 0.8 : 0);
    for (const char* file : {"Atlas/A.png", "Atlas/A@2x.png"}) {
      ForEachSample(Picture(file), Image(name), core, [&](double x, double y, const auto& mixed) {
        for (const Rgba& pixel : mixed) ASSERT_EQ(pixel[3], 255) << file << " at " << x << ", " << y;
      });
    }
  }
}

// The size comes from the view box and not from the paint: 200 units at half density make 100
// pixels, or 200 in the doubled file. The lower half is not painted and stays clear.
TEST_F(DrawingTest, APictureIsItsWholeView) {
  Put("back.svg",
      Svg("<rect width='200' height='100' fill='#f00'/>", "data-picture='Bg/Back' data-density='.5'"));
  ASSERT_EQ(Run(), "");
  EXPECT_EQ(Picture("Bg/Back.png").width, 100);
  const Png picture = Picture("Bg/Back@2x.png");
  EXPECT_EQ(picture.height, 200);
  EXPECT_EQ(picture.pixels.front(), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(picture.pixels.back()[3], 0);
}

TEST_F(DrawingTest, PacksOnlyWhatChangedAndRemovesWhatIsGone) {
  Put("a.svg", Svg("<g id='a'/>", "data-atlas='First'"));
  Put("b.svg", Svg("<g id='b'/>", "data-atlas='Second'"));
  ASSERT_EQ(Run(), "");
  // Nothing has changed since the last run, so no progress is reported.
  Run();
  EXPECT_EQ(progress, "");

  Put("a.clips", "clip Broken");
  EXPECT_NE(Run(), "");
  // A failed source must not be recorded as done, or the second run would pass over it in silence.
  EXPECT_NE(Run(), "") << "a fault stays a fault until it is mended";
  Put("a.clips", "clip Idle frames=2");
  EXPECT_EQ(Run(), "");
  // Mending the clips packs the atlas of their drawing again and leaves the other one alone.
  EXPECT_THAT(progress, AllOf(HasSubstr("First"), Not(HasSubstr("Second"))));

  // A missing output is made again though its source is unchanged, while a missing source takes
  // its atlas and its JSON with it.
  std::filesystem::remove(folder / "out/Images/Atlas/First.png");
  std::filesystem::remove(folder / "content/b.svg");
  Run();
  EXPECT_TRUE(exists(folder / "out/Images/Atlas/First.png"));
  EXPECT_FALSE(exists(folder / "out/Images/Atlas/Second@2x.png"));
  EXPECT_FALSE(exists(folder / "out/Drawings/b.json"));
}

// Each case adds one bad file beside a good a.svg and takes it away again, so a fault cannot leak
// into the next case. The good file also supplies the image name "taken" and the drawing name "a",
// which collides even from another folder.
TEST_F(DrawingTest, AFaultNamesTheFileAndTheCulprit) {
  // Two of these must not fit into one atlas. In that case the second is half transparent, since
  // two equal slabs would share a cell.
  const std::string slab = "<rect width='1100' height='1100'/>";
  const struct {
    std::string file, text, culprit;
  } cases[] = {
      {"bad.svg", "<svg>\n<g></svg>", "bad.svg:2"},
      {"bad.svg", Svg("", ""), "data-atlas"},
      {"bad.svg", Svg("", "data-picture='../up'"), "../up"},
      {"bad.svg", Svg("<g id='twin'/><g id='twin'/>"), "twin"},
      {"bad.svg", Svg("<g id='x' data-image='taken'/>"), "taken"},
      {"bad.svg", Svg("<g id='x' data-parent='nobody'/>"), "nobody"},
      {"bad.svg", Svg("<g id='hen' data-parent='egg'/><g id='egg' data-parent='hen'/>"), "egg"},
      {"bad.svg", Svg("<g id='x' data-shows='ghost' data-pivot='0 0'/>"), "ghost"},
      {"bad.svg", Svg("<g id='loose' data-shows='taken'/>"), "loose"},
      {"bad.svg", Svg("<g id='x'><use href='#lost'/></g>"), "lost"},
      {"bad.svg", Svg("<g id='x' fill='url(#faded)'/>"), "faded"},
      {"bad.svg", Svg("<g id='askew' data-pivot='1'/>"), "askew"},
      {"bad.svg", Svg("<path class='mark' id='curve'/>"), "curve"},
      {"bad.svg", Svg("<g id='long'><rect width='2100' height='2'/></g>"), "long"},
      {"bad.svg",
       Svg("<g id='x'>" + slab + "</g><g id='y' opacity='.5'>" + slab + "</g>", "data-atlas='Full'"), "Full"},
      {"sub/a.svg", Svg(""), "\"a\" is doubled"},
      {"orphan.clips", "", "orphan"},
  };
  Put("a.svg", Svg("<g id='taken'/>"));
  for (const auto& [file, text, culprit] : cases) {
    Put(file, text);
    EXPECT_THAT(Run(), AllOf(HasSubstr(file), HasSubstr(culprit)));
    std::filesystem::remove(folder / "content" / file);
  }
}

}  // namespace
}  // namespace pip::pack
