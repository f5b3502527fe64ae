// Renders a puppet's clips as a strip of frames, through the game's own engine and renderer.

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/plane.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/skeleton.h"
#include "engine/text_label.h"
#include "paths/paths.h"
#include "platform/headless_platform.h"

namespace pip {
namespace {

// A power of two, as BestGrid halves the columns from this number and divides it by them to get
// the rows. It must exceed 1, or a clip that doesn't loop would leave PoseFrames no interval to
// divide by.
constexpr int kFrames = 8;
constexpr Vec2 kSheet{1920, 1080};  // pixels, like the next three
constexpr float kGap = 6;
constexpr float kMargin = 14;
constexpr Vec2 kCaption{200, 28};
// Caps the zoom in BestGrid, so a small puppet leaves space in its cell instead of being enlarged
// further.
constexpr float kDensestAtlas = 2;  // pixels to the unit
constexpr Colour kPaper = Colour::Hex(0xFFFBF0);
constexpr Colour kSky = Colour::Hex(0xC5E6EE);
constexpr Colour kInk = Colour::Hex(0x4A3550);

struct Frame {
  // Not owned: it points to a component of an object in the scene.
  Skeleton* puppet;
  std::string caption;
};

// Cells in pixels, and the pixels to the unit at which a puppet fits one.
struct Grid {
  int columns = 1;
  Vec2 cell;
  float zoom = 0;
};

float Seconds(const Clip& clip) { return clip.frames / clip.frameRate; }

// Splits names at each plus sign and keeps their order, so "walk+blink" gives two clips. The
// pointers lead into the drawing, which must outlive them.
std::vector<const Clip*> FindClips(const Drawing& drawing, const std::string& names) {
  std::vector<const Clip*> found;
  std::istringstream list(names);
  for (std::string name; std::getline(list, name, '+');) {
    const auto clip = std::ranges::find(drawing.Clips(), name, &Clip::name);
    if (clip == drawing.Clips().end()) {
      std::string known;
      for (const Clip& other : drawing.Clips()) known += " " + other.name;
      throw std::runtime_error("no clip " + name + " among:" + known);
    }
    found.push_back(&*clip);
  }
  // An empty argument never enters the loop, and PoseFrames needs at least one clip to find the
  // longest.
  if (found.empty()) throw std::runtime_error("no clip is named");
  return found;
}

std::shared_ptr<Material> LoadAtlas(const Atlas& atlas) {
  const std::string path = "Images/Atlas/" + atlas.Name() + "@2x";
  const auto resource = resources::Load(path);
  const auto texture = resource ? Texture::Decode(*resource) : nullptr;
  if (!texture) throw std::runtime_error("cannot load " + path);
  return std::make_shared<Material>(Material{.mainTexture = texture});
}

// One paused puppet for each of the moments that divide the longest clip evenly.
std::vector<Frame> PoseFrames(const Drawing& drawing, const std::vector<const Clip*>& clips) {
  const Clip& longest =
      **std::ranges::max_element(clips, {}, [](const Clip* clip) { return Seconds(*clip); });
  // A loop's end would only repeat its start.
  const int intervals = longest.ending == Clip::Ending::Loop ? kFrames : kFrames - 1;
  const auto material = LoadAtlas(drawing.GetAtlas());

  std::vector<Frame> frames;
  for (int i = 0; i < kFrames; ++i) {
    Skeleton& puppet = Skeleton::AddTo(NewObject("puppet"), drawing);
    puppet.material = material;
    // Holds the automatic clips at their start. This comes before the requested clips, so one that
    // is both ends up where the request puts it.
    for (const Clip& clip : drawing.Clips()) {
      if (clip.automatic) puppet.Scrub(clip.name, 0);
    }
    const float share = static_cast<float>(i) / intervals;
    for (const Clip* clip : clips) {
      // Shorter clips repeat or finish within the longest. With 2 s as the longest, a 0.5 s clip
      // at share 0.375 has done 1.5 rounds: a loop is shown at 0.5, any other clip at its end, 1.
      const float rounds = share * Seconds(longest) / Seconds(*clip);
      puppet.Scrub(clip->name,
                   clip->ending == Clip::Ending::Loop ? std::fmod(rounds, 1.f) : std::min(rounds, 1.f));
    }
    frames.push_back({&puppet, std::to_string(std::lround(share * longest.frames))});
  }
  return frames;
}

// Tries 8, 4 and 2 columns and keeps the one that shows the puppet largest. A 200 by 400 puppet
// gets a zoom of 1.06, 1.21 and 0.535 in turn, so four columns win. On a tie the wider layout
// stays.
Grid BestGrid(Vec2 puppet) {
  Grid best;
  for (int columns = kFrames; columns > 1; columns /= 2) {
    const Vec2 cell{kSheet.x / columns, kSheet.y / (kFrames / columns)};
    const Vec2 room = cell - Vec2{2 * kMargin, 2 * kMargin + kCaption.y};
    const float zoom = std::min({room.x / puppet.x, room.y / puppet.y, kDensestAtlas});
    if (zoom > best.zoom) best = {columns, cell, zoom};
  }
  return best;
}

void AddPanel(const Rect& box, float z, Colour colour) {
  SceneObject& panel = NewObject("panel", {box.Centre(), z});
  panel.SetLocalScale({box.Size(), 1});
  panel.Add<Plane>(Plane::Shape::Quad).material->mainTexture = Texture::Filled(1, 1, colour);
}

// The camera is set to show a unit to the pixel.
void LayOut(const std::vector<Frame>& frames) {
  // All frames share one box, hence one zoom and offset, so movement between poses stays visible.
  // It is measured before the puppets are scaled or moved below.
  Rect reach = frames.front().puppet->Bounds();
  for (const Frame& frame : frames) reach = reach.Union(frame.puppet->Bounds());
  const Grid grid = BestGrid(reach.Size());

  Camera::Main().halfHeight = kSheet.y / 2;
  AddPanel(Rect::Around({}, kSheet), 2, kPaper);
  for (int i = 0; i < kFrames; ++i) {
    const Vec2 place{i % grid.columns + 0.5f, i / grid.columns + 0.5f};
    // Rows count downwards but y points up, hence the flip. With four columns, frame 5 has place
    // (1.5, 1.5) and its centre at (-240, -270).
    const Vec2 centre = (place * grid.cell - kSheet / 2) * Vec2{1, -1};
    AddPanel(Rect::Around(centre, grid.cell - Vec2{kGap, kGap}), 1, kSky);

    SceneObject& puppet = frames[i].puppet->Object();
    puppet.SetLocalScale({grid.zoom, grid.zoom, 1});
    // Scaling works about the puppet's origin, so the box's centre is scaled too before it is
    // subtracted. Half a caption's height lifts the puppet clear of the text.
    puppet.SetPosition(centre + Vec2{0, kCaption.y / 2} - reach.Centre() * grid.zoom);

    const Vec2 foot = centre + Vec2{0, (kCaption.y - grid.cell.y) / 2 + kGap};
    NewObject("caption", {foot, -1}).Add<TextLabel>(kCaption, kCaption.y, kInk).text = frames[i].caption;
  }
}

// The scene must exist before puppets are added, and the poses must settle before LayOut measures
// them. Any failure throws, and main turns that into a message and a failing exit code.
void MakeStrip(const std::string& name, const std::string& clips, const std::string& file) {
  HeadlessPlatform platform({.device = {.screen = kSheet,
                                        .safeArea = Rect::Between({}, kSheet),
                                        .resourceFolder = BuiltResources()},
                             .draws = true});
  Engine engine(platform, 1);
  scenes::Register("Strip", [] {});
  scenes::Load("Strip");
  engine.Step();

  // Checked first, so that a mistyped name is reported as such.
  if (!resources::Locate("Drawings/" + name, ".json")) throw std::runtime_error("no drawing " + name);
  const Drawing& drawing = Drawing::Get(name);
  const std::vector<Frame> frames = PoseFrames(drawing, FindClips(drawing, clips));
  // Lets the blend from the clips that were replaced run out.
  for (int step = 0; step < clocks::kStepsPerSecond; ++step) engine.Step();
  LayOut(frames);
  engine.Step();
  if (!platform.SavePng(engine.Draw(), file)) throw std::runtime_error("cannot write " + file);
}

}  // namespace
}  // namespace pip

int main(int argc, char** argv) {
  try {
    if (argc != 4) throw std::runtime_error("expected <drawing> <clip>[+<clip>...] <out.png>");
    pip::MakeStrip(argv[1], argv[2], argv[3]);
  } catch (const std::exception& failure) {
    std::cerr << "strip: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
