#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace pip {

// Pixels as red, green, blue, alpha bytes with the alpha premultiplied, top row first. A platform that never
// draws may leave the pixels out.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

enum class FilterMode { Point, Bilinear };

// An image on the graphics device.
class DeviceTexture {
 public:
  virtual ~DeviceTexture() = default;
};

// White text, centred line by line. It wraps to the box and shrinks until it fits. All measures are pixels.
struct TextLayout {
  std::string text;  // UTF-8
  float size = 0;
  Vec2 box;

  bool operator==(const TextLayout&) const = default;
};

struct Vertex {
  Vec2 position;  // as fractions of the view, from its top left corner
  Vec2 uv;
  Colour colour;  // straight; the platform premultiplies it
};

// What shows of a textured quad, as fractions of it from its first corner towards the second and the fourth.
struct QuadShape {
  // Convex, going round; outside it the quad is clear. Empty for all of it. It lies in a table that outlives
  // the frame.
  std::span<const Vec2> outline;
  // Inside it the quad is opaque while its colour is. May be empty.
  Rect opaque;
};

// One frame, back to front, over black.
struct DrawList {
  struct Batch {
    DeviceTexture* texture = nullptr;  // none draws plain colour
    FilterMode filter = FilterMode::Bilinear;
    int quads = 0;
  };
  std::vector<Vertex> vertices;   // four to a quad, going round it
  std::vector<Batch> batches;     // each takes the next quads
  std::vector<QuadShape> shapes;  // for each quad, or for fewer; a missing one is the plain quad
  // The platform spends no memory on the frame that it can do without (see device::SpareMemory).
  bool spareMemory = false;
};

// An opened sound file.
class DeviceSound {
 public:
  virtual ~DeviceSound() = default;
  virtual float Length() const = 0;  // seconds
};

// A sound on its way to the speaker. Destroying it stops the sound.
class Playback {
 public:
  virtual ~Playback() = default;
  virtual void SetVolume(float volume) = 0;
};

enum class Key { Escape, Menu };

struct InputEvent {
  enum class Kind { MouseDown, MouseMove, MouseUp, FingerDown, FingerMove, FingerUp, KeyDown };
  Kind kind = Kind::MouseMove;
  Vec2 position = {};  // view pixels from the lower left corner, inside the view
  std::int64_t finger = 0;
  Key key = Key::Escape;
};

// Fixed for the run.
struct DeviceInfo {
  Vec2 screen{1280, 800};  // the view in pixels, without any bars; from 4:3 to 19.5:9
  Rect safeArea{0, 0, 1280, 800};
  std::string locale;    // as "pt_BR" or "zh"; empty when the system names none
  bool desktop = true;   // until the first press says otherwise
  bool realTime = true;  // false makes every background load end after exactly one step
  std::filesystem::path resourceFolder;
  std::filesystem::path preferencesFile;  // empty keeps the preferences in memory
};

// All that the engine asks of a machine. Calls come on the main thread unless noted.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual const DeviceInfo& Device() const = 0;

  // The input since the last call. A touch that the system takes away arrives as FingerUp (or MouseUp) at its
  // last position.
  virtual std::vector<InputEvent> TakeEvents() = 0;

  // None for a garbled file. Called from any thread.
  virtual std::optional<Image> DecodeImage(std::string_view bytes) const = 0;
  // The same, a band of rows at a time, so that the whole image need never be in memory: `sized` learns the
  // size first, and `band` then takes the rows, top first, as an image as wide as the whole. Either stops the
  // decode by giving false. A platform that never draws may give no bands. False for a garbled file and for a
  // stopped decode. Called from any thread.
  virtual bool DecodeImageInBands(std::string_view bytes,
                                  const std::function<bool(int width, int height)>& sized,
                                  const std::function<bool(Image rows)>& band) const = 0;
  virtual Image DrawText(const TextLayout& layout) = 0;
  // None when the device cannot hold it.
  virtual std::unique_ptr<DeviceTexture> MakeTexture(const Image& image) = 0;
  // A texture whose pixels come later, band by band, through FillTexture.
  virtual std::unique_ptr<DeviceTexture> MakeEmptyTexture(int width, int height) = 0;
  // Copies rows as wide as the texture into it, from row `top` down. False when the device refuses them.
  virtual bool FillTexture(DeviceTexture& texture, int top, const Image& rows) = 0;

  // None for a missing or garbled file.
  virtual std::shared_ptr<DeviceSound> OpenSound(const std::filesystem::path& file) = 0;
  virtual std::unique_ptr<Playback> Play(const std::shared_ptr<DeviceSound>& sound, float volume,
                                         bool loop) = 0;

  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace pip
