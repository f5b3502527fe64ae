#include "platform/screen.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

namespace pip {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kQuadAsTriangles[] = {0, 1, 2, 0, 2, 3};
constexpr int kIndicesPerQuad = std::size(kQuadAsTriangles);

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
      : texture_(texture), renderer_(std::move(renderer)) {}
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

 private:
  SDL_Texture* texture_;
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
  SDL_Texture* texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           image.width, image.height);
  if (!texture) return nullptr;
  auto owner = std::make_unique<ScreenTexture>(texture, renderer_);
  SDL_SetTextureBlendMode(texture, PremultipliedBlend());
  if (SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * kBytesPerPixel) != 0) {
    return nullptr;
  }
  return owner;
}

void Screen::Paint(const DrawList& list, const Rect& view) {
  vertices_.clear();
  for (const Vertex& vertex : list.vertices) {
    const Vec2 pixel = vertex.position * view.Size();
    vertices_.push_back({{pixel.x, pixel.y}, Premultiplied(vertex.colour), {vertex.uv.x, vertex.uv.y}});
  }
  for (std::size_t quad = indices_.size() / kIndicesPerQuad; quad < vertices_.size() / 4; ++quad) {
    for (const int corner : kQuadAsTriangles) indices_.push_back(static_cast<int>(quad) * 4 + corner);
  }

  const SDL_Rect viewport{static_cast<int>(view.x), static_cast<int>(view.y), static_cast<int>(view.width),
                          static_cast<int>(view.height)};
  SDL_RenderSetViewport(renderer_.get(), &viewport);
  SDL_RenderClear(renderer_.get());
  const SDL_Vertex* next = vertices_.data();
  for (const DrawList::Batch& batch : list.batches) {
    SDL_Texture* texture =
        batch.texture ? static_cast<ScreenTexture*>(batch.texture)->With(batch.filter) : nullptr;
    SDL_RenderGeometry(renderer_.get(), texture, next, batch.quads * 4, indices_.data(),
                       batch.quads * kIndicesPerQuad);
    next += batch.quads * 4;
  }
  // SDL measures fingers against the viewport, and they are wanted against the window.
  SDL_RenderSetViewport(renderer_.get(), nullptr);
}

void Screen::Present() { SDL_RenderPresent(renderer_.get()); }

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
