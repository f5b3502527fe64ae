#include "platform/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace pip {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kQuadAsTriangles[] = {0, 1, 2, 0, 2, 3};
constexpr int kIndicesPerQuad = std::size(kQuadAsTriangles);
// Plain colour is painted as a white texture tinted, with the same program as the pictures, so that the
// renderer compiles one program rather than two. The CPU renderer compiles a program anew for a texture
// whose sides are powers of two, which the atlases' are not, and neither is this.
constexpr int kWhiteSide = 3;

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color Premultiplied(Colour colour) {
  const float alpha = std::clamp(colour.a, 0.f, 1.f);
  const auto byte = [alpha](float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * alpha * 255 + 0.5f);
  };
  return {byte(colour.r), byte(colour.g), byte(colour.b), byte(1)};
}

class ScreenTexture : public DeviceTexture {
 public:
  ScreenTexture(SDL_Texture* texture, std::weak_ptr<SDL_Renderer> renderer)
      : texture_(texture), renderer_(std::move(renderer)) {
    static std::uint64_t made = 0;
    serial_ = ++made;
  }
  // A renderer that went first has taken its textures with it.
  ~ScreenTexture() override {
    if (!renderer_.expired()) SDL_DestroyTexture(texture_);
  }
  ScreenTexture(const ScreenTexture&) = delete;
  ScreenTexture& operator=(const ScreenTexture&) = delete;

  SDL_Texture* With(FilterMode filter) {
    if (filter != filter_) {
      filter_ = filter;
      // The filter changes at once and behind SDL's note of what is bound. Binding paints what is queued
      // first, and unbinding clears the note.
      SDL_GL_BindTexture(texture_, nullptr, nullptr);
      SDL_SetTextureScaleMode(texture_,
                              filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
      SDL_GL_UnbindTexture(texture_);
    }
    return texture_;
  }
  SDL_Texture* Get() const { return texture_; }
  // A new texture may come where an old one was, and it must not pass for it.
  std::uint64_t Serial() const { return serial_; }

 private:
  SDL_Texture* texture_;
  std::uint64_t serial_;
  std::weak_ptr<SDL_Renderer> renderer_;
  FilterMode filter_ = FilterMode::Bilinear;
};

// Hints must be given before the video subsystem starts.
Uint32 PrepareVideo(Screen::Mode mode) {
  if (mode == Screen::Mode::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  SDL_SetHintWithPriority(SDL_HINT_RENDER_SCALE_QUALITY, "linear", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  return SDL_INIT_VIDEO;
}

// Whether the buffer that is painted still holds the last frame after a present, so that a frame may be
// painted only where it changed. Two shades of near black are painted and presented, and each is read back.
// They are presented without waiting for the display's refresh, which would hold the first frame back.
bool KeepsFramesOverPresents(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  const bool waits = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  if (waits) SDL_RenderSetVSync(renderer, 0);
  bool keeps = true;
  for (const Uint8 shade : {1, 2}) {
    SDL_SetRenderDrawColor(renderer, shade, shade, shade, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const SDL_Rect corner{0, 0, 1, 1};
    Uint8 pixel[kBytesPerPixel] = {};
    keeps = keeps &&
            SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, pixel, kBytesPerPixel) == 0 &&
            pixel[0] == shade;
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  if (waits) SDL_RenderSetVSync(renderer, 1);
  return keeps;
}

// Without a display SDL falls back on drivers that show nothing.
bool HasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

}  // namespace

SDL_Renderer* OpenRenderer(SDL_Window* window, Uint32 flags, std::span<const std::string_view> drivers) {
  for (const std::string_view wanted : drivers) {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
      SDL_RendererInfo info;
      if (SDL_GetRenderDriverInfo(index, &info) != 0 || info.name != wanted) continue;
      if (SDL_Renderer* renderer = SDL_CreateRenderer(window, index, flags)) return renderer;
    }
  }
  return nullptr;
}

Screen::Screen(const std::string& title, Vec2 size, Mode mode, std::span<const std::string_view> drivers)
    : video_(PrepareVideo(mode)) {
  if (!video_.Running()) throw sdl::Failure("no display to open a window on");
  if (mode != Mode::Offscreen && !HasDisplay()) throw std::runtime_error("no display to open a window on");

  Uint32 flags = SDL_WINDOW_OPENGL;
  if (mode != Mode::Offscreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (mode == Mode::Fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Without a window manager the window keeps the size that it was made with, whatever SDL believes.
    if (SDL_Rect display; SDL_GetDisplayBounds(0, &display) == 0) size = Vec2(display.w, display.h);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(size.x), static_cast<int>(size.y), flags));
  if (!window_) throw sdl::Failure("cannot open a window");

  SDL_Renderer* renderer =
      OpenRenderer(window_.get(), mode == Mode::Offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC, drivers);
  if (!renderer) throw sdl::Failure("cannot draw with OpenGL");
  renderer_.reset(renderer, SDL_DestroyRenderer);
  if (SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) != 0) {
    throw sdl::Failure("cannot draw with OpenGL");
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  white_ = MakeTexture(
      {kWhiteSide, kWhiteSide, std::vector<std::uint8_t>(kBytesPerPixel * kWhiteSide * kWhiteSide, 255)});
  if (!white_) throw sdl::Failure("cannot draw with OpenGL");
  // Offscreen, nothing is ever presented.
  keepsFrames_ = mode == Mode::Offscreen || KeepsFramesOverPresents(renderer);
  triedAt_ = mode == Mode::Offscreen ? Vec2{} : Size();
}

void Screen::Repaint() {
  still_.Forget();
  if (triedAt_ != Vec2{} && Size() != triedAt_) {
    triedAt_ = Size();
    keepsFrames_ = KeepsFramesOverPresents(renderer_.get());
  }
}

std::string Screen::Driver() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? info.name : "";
}

Vec2 Screen::Size() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

std::unique_ptr<DeviceTexture> Screen::MakeTexture(const Image& image) {
  if (image.pixels.size() != std::size_t{kBytesPerPixel} * image.width * image.height) return nullptr;
  auto texture = MakeEmptyTexture(image.width, image.height);
  return texture && FillTexture(*texture, 0, image) ? std::move(texture) : nullptr;
}

std::unique_ptr<DeviceTexture> Screen::MakeEmptyTexture(int width, int height) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return nullptr;
  auto owner = std::make_unique<ScreenTexture>(texture, renderer_);
  SDL_SetTextureBlendMode(texture, PremultipliedBlend());
  return owner;
}

bool Screen::FillTexture(DeviceTexture& texture, int top, const Image& rows) {
  if (rows.pixels.size() != std::size_t{kBytesPerPixel} * rows.width * rows.height) return false;
  const SDL_Rect band{0, top, rows.width, rows.height};
  return SDL_UpdateTexture(static_cast<ScreenTexture&>(texture).Get(), &band, rows.pixels.data(),
                           rows.width * kBytesPerPixel) == 0;
}

bool Screen::Paint(const DrawList& list, const Rect& view) {
  vertices_.clear();
  quads_.clear();
  for (const Vertex& vertex : list.vertices) {
    const Vec2 pixel = vertex.position * view.Size();
    vertices_.push_back({{pixel.x, pixel.y}, Premultiplied(vertex.colour), {vertex.uv.x, vertex.uv.y}});
  }
  for (std::size_t quad = indices_.size() / kIndicesPerQuad; quad < vertices_.size() / 4; ++quad) {
    for (const int corner : kQuadAsTriangles) indices_.push_back(static_cast<int>(quad) * 4 + corner);
  }
  const Vertex* corners = list.vertices.data();
  for (const DrawList::Batch& batch : list.batches) {
    const std::uint64_t texture = batch.texture ? static_cast<ScreenTexture*>(batch.texture)->Serial() : 0;
    for (int quad = 0; quad < batch.quads; ++quad, corners += 4) {
      quads_.push_back({{corners[0], corners[1], corners[2], corners[3]}, texture, batch.filter});
    }
  }

  plan_ = still_.Next(quads_, view.Size(), !list.spareMemory);
  if (list.spareMemory) picture_.reset();
  if (plan_.unchanged) return false;
  if (plan_.PaintsPicture() && !PreparePicture(view.Size())) {
    still_.GoWithoutPicture();
    plan_ = {};
  }
  SDL_Renderer* renderer = renderer_.get();
  if (plan_.PaintsPicture()) {
    SDL_SetRenderTarget(renderer, picture_.get());
    if (plan_.paintFrom == 0) SDL_RenderClear(renderer);
    PaintQuads(list, plan_.paintFrom, plan_.held);
    SDL_SetRenderTarget(renderer, nullptr);
  }

  const SDL_Rect viewport{static_cast<int>(view.x), static_cast<int>(view.y), static_cast<int>(view.width),
                          static_cast<int>(view.height)};
  SDL_RenderSetViewport(renderer, &viewport);
  const auto paint = [&](const SDL_Rect* part) {
    if (plan_.held > 0) SDL_RenderCopy(renderer, picture_.get(), part, part);
    PaintQuads(list, plan_.held, static_cast<int>(quads_.size()));
  };
  if (plan_.changed.empty() || !keepsFrames_) {
    SDL_RenderClear(renderer);
    paint(nullptr);
  } else {
    // The rest of the view still shows the last frame, which is the same there.
    for (const Rect& box : plan_.changed) {
      const SDL_Rect part{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                          static_cast<int>(box.height)};
      SDL_RenderSetClipRect(renderer, &part);
      // The picture's part covers it, opaque.
      if (plan_.held == 0) Fill(box, {0, 0, 0, SDL_ALPHA_OPAQUE});
      paint(&part);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
  }
  // SDL measures fingers against the viewport, and they are wanted against the window.
  SDL_RenderSetViewport(renderer, nullptr);
  painted_ = true;
  return true;
}

void Screen::PaintQuads(const DrawList& list, int from, int to) {
  int first = 0;  // of the batch
  for (const DrawList::Batch& batch : list.batches) {
    const int begin = std::max(from, first);
    const int end = std::min(to, first + batch.quads);
    first += batch.quads;
    if (begin >= end) continue;
    SDL_Texture* texture =
        static_cast<ScreenTexture*>(batch.texture ? batch.texture : white_.get())->With(batch.filter);
    SDL_RenderGeometry(renderer_.get(), texture, &vertices_[begin * 4], (end - begin) * 4, indices_.data(),
                       (end - begin) * kIndicesPerQuad);
  }
}

void Screen::Fill(const Rect& box, SDL_Color colour) {
  const SDL_Vertex corners[] = {{{box.x, box.y}, colour, {0, 0}},
                                {{box.x + box.width, box.y}, colour, {1, 0}},
                                {{box.x + box.width, box.y + box.height}, colour, {1, 1}},
                                {{box.x, box.y + box.height}, colour, {0, 1}}};
  SDL_RenderGeometry(renderer_.get(), static_cast<ScreenTexture*>(white_.get())->With(FilterMode::Bilinear),
                     corners, std::size(corners), kQuadAsTriangles, kIndicesPerQuad);
}

bool Screen::PreparePicture(Vec2 size) {
  const int width = static_cast<int>(size.x);
  const int height = static_cast<int>(size.y);
  int oldWidth = 0;
  int oldHeight = 0;
  if (picture_ && SDL_QueryTexture(picture_.get(), nullptr, nullptr, &oldWidth, &oldHeight) == 0 &&
      oldWidth == width && oldHeight == height) {
    return true;
  }
  picture_.reset(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!picture_) return false;
  // It is copied pixel for pixel, and its black is opaque.
  SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(picture_.get(), SDL_ScaleModeNearest);
  return true;
}

void Screen::Present() {
  if (!std::exchange(painted_, false)) return;
  SDL_RenderPresent(renderer_.get());
  // The renderer compiles its program when it first paints with it, which takes as long as a few steps. The
  // first frame may be a plain clear, as black as the reveal begins; while it is shown and the next step is
  // awaited, one transparent pixel painted has the program compiled for the frames that follow.
  if (!std::exchange(programReady_, true)) {
    Fill({0, 0, 1, 1}, {0, 0, 0, SDL_ALPHA_TRANSPARENT});
    SDL_RenderFlush(renderer_.get());
  }
}

void Screen::Finish() {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, kBytesPerPixel);
}

Image Screen::ReadPixels() {
  const Vec2 size = Size();
  Image image{static_cast<int>(size.x), static_cast<int>(size.y), {}};
  image.pixels.resize(std::size_t{kBytesPerPixel} * image.width * image.height);
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                           image.width * kBytesPerPixel) != 0) {
    return {};
  }
  return image;
}

}  // namespace pip
