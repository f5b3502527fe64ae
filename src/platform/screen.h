#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform.h"
#include "platform/sdl.h"
#include "platform/still_background.h"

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
  // One whose pixels FillTexture gives, band by band.
  std::unique_ptr<DeviceTexture> MakeEmptyTexture(int width, int height);
  // Copies rows as wide as the texture into it, from row `top` down.
  bool FillTexture(DeviceTexture& texture, int top, const Image& rows);

  // Paints into `view`, in pixels from the top left corner, and leaves the rest black. The quads at the back
  // that stand still come from a picture of their own, and where the screen keeps its frames over a present,
  // only what changed is painted anew. A frame that is the last one again is not painted, and then it gives
  // false.
  bool Paint(const DrawList& list, const Rect& view);
  const StillBackground::Plan& LastPlan() const { return plan_; }
  // The window has lost its picture, as when it is uncovered: the next frame is painted whatever it shows.
  // A window of another size, as in fullscreen, may also present in another way, which is tried again.
  void Repaint();
  // Shows what was painted since the last time, if anything.
  void Present();
  // Waits until all painting is done.
  void Finish();
  Image ReadPixels();

 private:
  sdl::Subsystem video_;
  sdl::Window window_;
  std::shared_ptr<SDL_Renderer> renderer_;
  // Paints the frame's quads [from, to), leaving out those that do not reach into `within`.
  void PaintQuads(const DrawList& list, int from, int to, const Rect* within = nullptr);
  // Notes the pixels that each quad may touch, and those that it hides.
  void Measure(Vec2 size);
  // Paints `part`, in pixels of the view, with the quads from `from` on, and first with the picture's part
  // when the quad `from` lies on it. Where a later quad hides much, that is painted by itself, from that
  // quad.
  void PaintPart(const DrawList& list, const Rect& part, int from, bool overPicture, int depth);
  // Paints the box, in pixels of the viewport, in the colour, which is premultiplied.
  void Fill(const Rect& box, SDL_Color colour);
  // False when the renderer cannot paint into a texture of that size.
  bool PreparePicture(Vec2 size);

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<int> firstIndices_;  // each quad's first in indices_, and then their end
  std::vector<int> someIndices_;
  std::vector<Rect> boxes_;   // the pixels that each quad may touch
  std::vector<Rect> hiders_;  // and those that it hides
  std::vector<PaintedQuad> quads_;
  StillBackground still_;
  StillBackground::Plan plan_;
  sdl::Texture picture_;                  // goes before the renderer
  std::unique_ptr<DeviceTexture> white_;  // tinted, it paints plain colour
  bool painted_ = false;                  // since the last present
  bool programReady_ = false;             // compiled, as it is after the first present
  bool keepsFrames_ = false;              // a present leaves the frame where the next is painted
  Vec2 triedAt_;                          // the window's size when that was tried
};

}  // namespace pip
