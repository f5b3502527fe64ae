#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "platform/sdl.h"

namespace pip {

// An SDL window and the renderer that paints draw lists into it.
class Screen {
 public:
  enum class Mode { Window, Fullscreen, Offscreen };

  // Throws std::runtime_error when there is no display or no OpenGL.
  Screen(const std::string& title, Vec2 size, Mode mode);

  SDL_Window* Window() const { return window_.get(); }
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
