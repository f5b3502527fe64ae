#include "platform/still_background.h"

#include <gmock/gmock.h>

#include <vector>

#include "platform/screen.h"

namespace pip {
namespace {

constexpr Vec2 kView{160, 100};

// `box` is in fractions of the view, from its top left corner.
PaintedQuad Quad(Rect box, std::uint64_t texture = 1, Colour colour = {}) {
  PaintedQuad quad{.texture = texture};
  int corner = 0;
  for (const Vec2 at : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
    quad.corners[corner++] = {Vec2{box.x, box.y} + at * box.Size(), at, colour};
  }
  return quad;
}

// A sky and hills over the whole view, and a bat that flies on at every frame.
std::vector<PaintedQuad> Scene(int frame) {
  return {Quad({0, 0, 1, 1}, 1), Quad({0, 0.5, 1, 0.5}, 2), Quad({0.01f * frame, 0.2f, 0.1f, 0.1f}, 3)};
}

class StillBackgroundTest : public ::testing::Test {
 protected:
  // Shows the scene until its background has settled, and gives the plan for the frame after.
  StillBackground::Plan Settle(int frames = StillBackground::kSettlingFrames) {
    for (int i = 0; i < frames; ++i) still.Next(Scene(frame++), kView);
    return still.Next(Scene(frame++), kView);
  }

  StillBackground still;
  int frame = 0;
};

TEST_F(StillBackgroundTest, PaintsASettledBackgroundOnceAndThenCopiesIt) {
  EXPECT_EQ(Settle(StillBackground::kSettlingFrames - 1).held, 0);
  const auto first = still.Next(Scene(frame++), kView);
  EXPECT_EQ(first.held, 2);
  EXPECT_EQ(first.paintFrom, 0);
  const auto second = still.Next(Scene(frame++), kView);
  EXPECT_EQ(second.held, 2);
  EXPECT_FALSE(second.PaintsPicture());
  EXPECT_FALSE(second.unchanged);
}

TEST_F(StillBackgroundTest, LeavesOutARepeatedFrameUnlessTheScreenLostIt) {
  EXPECT_FALSE(still.Next(Scene(0), kView).unchanged);
  EXPECT_TRUE(still.Next(Scene(0), kView).unchanged);
  EXPECT_FALSE(still.Next(Scene(1), kView).unchanged);
  still.Forget();
  EXPECT_FALSE(still.Next(Scene(1), kView).unchanged);
  EXPECT_TRUE(still.Next(Scene(1), kView).unchanged);
  EXPECT_FALSE(still.Next(Scene(1), kView * 2).unchanged);
}

TEST_F(StillBackgroundTest, PaintsThePictureAnewWhenAnythingInItChanges) {
  Settle();
  struct Case {
    const char* change;
    void (*apply)(std::vector<PaintedQuad>&);
  };
  const Case cases[] = {
      {"a hill moves", [](auto& quads) { quads[1].corners[0].position.x += 0.001f; }},
      {"a hill fades", [](auto& quads) { quads[1].corners[2].colour.a = 0.5f; }},
      {"another texture takes the sky's place", [](auto& quads) { quads[0].texture = 9; }},
      {"the sky is filtered otherwise", [](auto& quads) { quads[0].filter = FilterMode::Point; }},
      {"a cloud comes in between",
       [](auto& quads) {
         quads.insert(quads.begin() + 1, Quad({0, 0, 1, 0.2f}));
       }},
  };
  for (const Case& test : cases) {
    auto changed = Scene(frame++);
    test.apply(changed);
    // What changed is painted straight, and what lies behind it is held until the rest settles.
    EXPECT_LT(still.Next(changed, kView).held, 2) << test.change;
    const auto again = Settle();
    EXPECT_EQ(again.held, 2) << test.change;
    EXPECT_TRUE(again.PaintsPicture()) << test.change;
  }
  // A new size needs a new picture.
  for (int i = 0; i < StillBackground::kSettlingFrames; ++i)
    EXPECT_EQ(still.Next(Scene(frame++), kView * 2).held, 0);
  EXPECT_EQ(still.Next(Scene(frame++), kView * 2).paintFrom, 0);
}

TEST_F(StillBackgroundTest, HoldsMoreWhenMoreSettlesAndNothingTooSmallToPayForTheCopy) {
  Settle();
  // The bat stops: he is painted onto the picture, over what it holds.
  const auto stopped = Scene(frame);
  for (int i = 0; i < StillBackground::kSettlingFrames; ++i) still.Next(stopped, kView);
  auto plan = still.Next(stopped, kView);
  EXPECT_TRUE(plan.unchanged);
  auto moved = stopped;
  moved.push_back(Quad({0, 0, 0.1f, 0.1f}, 4));
  plan = still.Next(moved, kView);
  EXPECT_EQ(plan.held, 3);
  EXPECT_EQ(plan.paintFrom, 2);

  StillBackground small;
  const std::vector<PaintedQuad> corner{Quad({0, 0, 0.5, 0.5})};
  for (int i = 0; i <= StillBackground::kSettlingFrames; ++i) {
    auto quads = corner;
    quads.push_back(Quad({0.01f * i, 0.5, 0.1f, 0.1f}, 2));
    EXPECT_EQ(small.Next(quads, kView).held, 0);
  }
}

TEST_F(StillBackgroundTest, NamesOnlyThePixelsThatChangedAndTheWholeViewAfterMuchChange) {
  const auto covers = [](const std::vector<Rect>& boxes, Rect pixels) {
    return std::ranges::any_of(boxes, [&](const Rect& box) {
      return box.x <= pixels.x && box.y <= pixels.y && box.x + box.width >= pixels.x + pixels.width &&
             box.y + box.height >= pixels.y + pixels.height;
    });
  };
  EXPECT_TRUE(still.Next(Scene(10), kView).changed.empty());
  // The bat goes from 16 to 17.6 pixels across, 20 to 30 down, and 16 wide.
  const auto moved = still.Next(Scene(11), kView).changed;
  EXPECT_TRUE(covers(moved, {16, 20, 17.6f, 10})) << moved.size();
  float area = 0;
  for (const Rect& box : moved) area += box.width * box.height;
  EXPECT_LT(area, 30 * 20);

  // A quad that comes, and then goes, changes where it lies.
  auto more = Scene(11);
  more.push_back(Quad({0.5f, 0.5f, 0.25f, 0.25f}));
  EXPECT_TRUE(covers(still.Next(more, kView).changed, {80, 50, 40, 25}));
  EXPECT_TRUE(covers(still.Next(Scene(11), kView).changed, {80, 50, 40, 25}));

  auto shifted = Scene(11);
  shifted[0].corners[0].uv.x = 0.5f;
  EXPECT_TRUE(still.Next(shifted, kView).changed.empty());

  // Of a quad cut to an outline, only the outline counts: the bat's left half, 8 pixels wide, moves on.
  const std::vector<Vec2> leftHalf{{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}};
  for (const int at : {11, 12}) {
    auto cut = Scene(at);
    cut[2].shape.outline = leftHalf;
    const auto boxes = still.Next(cut, kView).changed;
    if (at == 11) continue;
    EXPECT_TRUE(covers(boxes, {17.6f, 20, 9.6f, 10}));
    for (const Rect& box : boxes) EXPECT_LE(box.x + box.width, 29) << box.x << " " << box.width;
  }
}

// Paints a scene whose back stands still behind a bat that flies on, until the back comes from the picture.
class StillPaintingTest : public ::testing::Test {
 protected:
  void Add(DrawList& list, const DeviceTexture* texture, Rect box, Colour colour = {}) {
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
      list.vertices.push_back({Vec2{box.x, box.y} + corner * box.Size(), corner, colour});
    }
    list.batches.push_back({const_cast<DeviceTexture*>(texture), FilterMode::Bilinear, 1});
  }

  DrawList Frame(Screen& screen, int frame, float hillAlpha = 1) {
    if (!sky) {
      sky = screen.MakeTexture(
          {2, 2, {40, 90, 200, 255, 60, 120, 230, 255, 90, 160, 240, 255, 120, 200, 250, 255}});
      hill = screen.MakeTexture({1, 2, {0, 100, 0, 200, 0, 60, 0, 128}});
    }
    DrawList list;
    Add(list, sky.get(), {-0.1f, -0.1f, 1.2f, 1.2f});
    Add(list, hill.get(), {0.03f, 0.43f, 0.9f, 0.51f}, Colour::White(hillAlpha));
    Add(list, nullptr, {0.013f * frame, 0.3f, 0.2f, 0.3f}, {1, 0.5f, 0, 0.7f});
    return list;
  }

  // The scene as a screen paints it that has never seen it before.
  Image Straight(int frame, float hillAlpha) {
    Screen screen("", kView, Screen::Mode::Offscreen);
    sky.reset();
    const DrawList list = Frame(screen, frame, hillAlpha);
    EXPECT_TRUE(screen.Paint(list, Rect::Between({}, kView)));
    EXPECT_EQ(screen.LastPlan().held, 0);
    Image image = screen.ReadPixels();
    sky.reset();
    hill.reset();
    return image;
  }

  std::unique_ptr<DeviceTexture> sky;
  std::unique_ptr<DeviceTexture> hill;
};

TEST_F(StillPaintingTest, GivesTheSamePixelsFromThePictureAsPaintedStraight) {
  const int last = StillBackground::kSettlingFrames + 3;
  const Image expected = Straight(last, 1);
  const Image expectedFaded = Straight(last + 1, 0.5f);

  Screen screen("", kView, Screen::Mode::Offscreen);
  const Rect view = Rect::Between({}, kView);
  for (int frame = 0; frame < last; ++frame) screen.Paint(Frame(screen, frame), view);
  EXPECT_TRUE(screen.Paint(Frame(screen, last), view));
  EXPECT_EQ(screen.LastPlan().held, 2);
  EXPECT_FALSE(screen.LastPlan().PaintsPicture());
  EXPECT_FALSE(screen.LastPlan().changed.empty());
  EXPECT_EQ(screen.ReadPixels().pixels, expected.pixels);

  // The same frame again is left as it stands.
  EXPECT_FALSE(screen.Paint(Frame(screen, last), view));
  EXPECT_EQ(screen.ReadPixels().pixels, expected.pixels);

  // A change in the still layers is painted, and not taken from the old picture.
  EXPECT_TRUE(screen.Paint(Frame(screen, last + 1, 0.5f), view));
  EXPECT_LT(screen.LastPlan().held, 2);
  EXPECT_EQ(screen.ReadPixels().pixels, expectedFaded.pixels);
}

TEST_F(StillPaintingTest, PaintsWithoutThePictureWhileMemoryIsToBeSparedAndMakesItAgainAfter) {
  const int last = 2 * StillBackground::kSettlingFrames + 2;
  const Image expected = Straight(last, 1);

  Screen screen("", kView, Screen::Mode::Offscreen);
  const Rect view = Rect::Between({}, kView);
  const auto frame = [&](int number, bool spare) {
    DrawList list = Frame(screen, number);
    list.spareMemory = spare;
    return list;
  };
  for (int number = 0; number < StillBackground::kSettlingFrames + 1; ++number)
    screen.Paint(frame(number, false), view);
  ASSERT_EQ(screen.LastPlan().held, 2);
  // Even a frame that repeats the last one lets the picture go, and the next is painted straight.
  EXPECT_FALSE(screen.Paint(frame(StillBackground::kSettlingFrames, true), view));
  for (int number = StillBackground::kSettlingFrames + 1; number < last - 1; ++number) {
    EXPECT_TRUE(screen.Paint(frame(number, true), view));
    EXPECT_EQ(screen.LastPlan().held, 0);
  }
  EXPECT_TRUE(screen.Paint(frame(last - 1, false), view));
  EXPECT_EQ(screen.LastPlan().paintFrom, 0);
  EXPECT_EQ(screen.LastPlan().held, 2);
  EXPECT_TRUE(screen.Paint(frame(last, false), view));
  EXPECT_EQ(screen.ReadPixels().pixels, expected.pixels);
}

TEST_F(StillPaintingTest, LeavesOutOnlyWhatAnOpaqueCoreHides) {
  // A bat flies behind a rock whose rim is translucent, under a pane of blue.
  constexpr Vec2 kWide{320, 200};
  constexpr int kLast = StillBackground::kSettlingFrames + 3;
  const auto frame = [&](Screen& screen, int at, Rect core) {
    if (!sky) {
      sky = screen.MakeTexture({1, 1, {40, 90, 200, 255}});
      std::vector<std::uint8_t> rock(4 * 4 * 4, 60);
      for (int pixel = 0; pixel < 16; ++pixel) {
        const bool rim = pixel / 4 % 3 == 0 || pixel % 4 % 3 == 0;
        rock[4 * pixel + 3] = rim ? 128 : 255;
      }
      hill = screen.MakeTexture({4, 4, rock});
    }
    DrawList list;
    Add(list, sky.get(), {-0.1f, -0.1f, 1.2f, 1.2f});
    Add(list, nullptr, {0.2f + 0.01f * at, 0.2f, 0.5f, 0.6f}, {1, 0.5f, 0, 0.7f});
    Add(list, hill.get(), {0, 0, 1, 1});
    Add(list, nullptr, {0.3f, 0.3f, 0.4f, 0.4f}, {0, 0, 1, 0.3f});
    list.shapes = {{}, {}, {.opaque = core}};
    return list;
  };
  const auto paint = [&](Rect core, int from) {
    Screen screen("", kWide, Screen::Mode::Offscreen);
    sky.reset();
    hill.reset();
    for (int at = from; at <= kLast; ++at) screen.Paint(frame(screen, at, core), Rect::Between({}, kWide));
    EXPECT_EQ(screen.LastPlan().held, from < kLast ? 1 : 0);
    Image image = screen.ReadPixels();
    sky.reset();
    hill.reset();
    return image.pixels;
  };
  // Filtering mixes only the middle four pixels from 3/8 to 5/8 of the way.
  const Rect core{0.4f, 0.4f, 0.2f, 0.2f};
  EXPECT_EQ(paint(core, 0), paint(core, kLast));
  EXPECT_NE(paint({0, 0, 1, 1}, 0), paint(core, kLast)) << "the core is not used";
}

}  // namespace
}  // namespace pip
