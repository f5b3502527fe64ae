#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform.h"
#include "platform/sdl.h"

namespace pip {

// SDL's render drivers that the screen draws with, the first that opens. OpenGL ES compiles its programs as
// they are first used rather than all at once, and holds less; it draws the same pictures. Where a system
// lacks it, the desktop OpenGL takes over.
inline constexpr std::array<std::string_view, 2> kRenderDrivers = {"opengles2", "opengl"};

// The first of the drivers, by SDL's names, that opens a renderer for the window; none when none does.
SDL_Renderer* OpenRenderer(SDL_Window* window, Uint32 flags, std::span<const std::string_view> drivers);

// An SDL window and the renderer that paints draw lists into it.
class Screen {
 public:
  enum class Mode { Window, Fullscreen, Offscreen };

  // Throws std::runtime_error when there is no display or none of the drivers opens.
  Screen(const std::string& title, Vec2 size, Mode mode,
         std::span<const std::string_view> drivers = kRenderDrivers);

  SDL_Window* Window() const { return window_.get(); }
  // The render driver's name.
  std::string Driver() const;
  // The whole window's, in pixels.
  Vec2 Size() const;

  // None when the device cannot hold it. A texture may outlive the screen.
  std::unique_ptr<DeviceTexture> MakeTexture(const Image& image);

  // Paints into `view`, in pixels from the top left corner, and leaves the rest black.
  void Paint(const DrawList& list, const Rect& view);
  void Present();
  // Waits until all painting is done.
  void Finish();
  Image ReadPixels();

 private:
  sdl::Subsystem video_;
  sdl::Window window_;
  std::shared_ptr<SDL_Renderer> renderer_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace pip
