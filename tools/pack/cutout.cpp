#include "pack/cutout.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "pack/fault.h"
#include "pack/outline.h"

namespace pip::pack {
namespace {

// Clear pixels kept round the paint, so that a straight edge stays smooth when it is turned.
constexpr int kRim = 2;
// Round a part's measured bounds, in single-density pixels: room for the rim and for rounding.
constexpr int kMargin = 4;
constexpr int kLongestCanvasSide = 4 * kLongestSide;

// An area of the drawing and the even number of pixels that cover it exactly.
struct Canvas {
  Box area;
  int width = 0;
  int height = 0;

  Box AreaOf(const PixelBox& box) const {
    const double across = area.width / width, down = area.height / height;
    return {area.x + box.x * across, area.y + box.y * down, box.width * across, box.height * down};
  }
};

// Paints one group of a drawing, or all of it when the id is empty.
class Painter {
 public:
  Painter(const SourceDrawing& drawing, const std::string& id, double density)
      : drawing_(drawing), id_(id), link_("#" + id), density_(density) {}

  Canvas Over(const Box& area) const {
    const double width = 2 * std::max(1.0, std::round(area.width * density_));
    const double height = 2 * std::max(1.0, std::round(area.height * density_));
    RequireFit(width, height, kLongestCanvasSide);
    return {area, static_cast<int>(width), static_cast<int>(height)};
  }

  // On the drawing's own pixel grid, so that parts which meet in the drawing also meet when cut. The
  // measure ignores clip paths, so it only promises to be large enough.
  Canvas AroundPaint() const {
    const RsvgRectangle unit{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(Open({{0, 0, 1, 1}, 1, 1}).get(), Link(), &unit, &ink, nullptr,
                                       &error);
    Check(error);
    const auto before = [&](double edge) { return (std::floor(edge * density_) - kMargin) / density_; };
    const auto after = [&](double edge) { return (std::ceil(edge * density_) + kMargin) / density_; };
    const double left = before(ink.x), top = before(ink.y);
    return Over({left, top, after(ink.x + ink.width) - left, after(ink.y + ink.height) - top});
  }

  Pixels Paint(const Canvas& canvas) const {
    const Handle handle = Open(canvas);
    Pixels pixels(canvas.width, canvas.height);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(&pixels.At(0, 0).b, CAIRO_FORMAT_ARGB32, canvas.width,
                                            canvas.height, canvas.width * static_cast<int>(sizeof(Pixel)));
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, 1.0 * canvas.width, 1.0 * canvas.height};
    GError* error = nullptr;
    rsvg_handle_render_layer(handle.get(), cairo, Link(), &viewport, &error);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    Check(error);
    return pixels;
  }

  void RequireFit(double width, double height, int longest) const {
    if (std::max(width, height) <= longest) return;
    std::ostringstream size;
    size << " takes " << width << "x" << height << " pixels, and no side may pass " << kLongestSide;
    throw Fault(drawing_.file, Subject() + size.str() + ": split it or lower its data-density");
  }

 private:
  using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

  const char* Link() const { return id_.empty() ? nullptr : link_.c_str(); }
  std::string Subject() const { return id_.empty() ? "the picture" : Quoted(id_); }

  void Check(GError* error) const {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw Fault(drawing_.file, Subject() + " cannot be painted: " + message);
  }

  // The renderer gives every translucent group a surface as large as the document's view, and loses what
  // lies outside it. So each canvas gets a document whose view is just that canvas.
  Handle Open(const Canvas& canvas) const {
    std::ostringstream svg;
    svg.precision(12);
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" width=")" << canvas.width
        << R"(" height=")" << canvas.height << R"(" viewBox=")" << canvas.area.x << ' ' << canvas.area.y
        << ' ' << canvas.area.width << ' ' << canvas.area.height << R"(">)" << drawing_.markup << "</svg>";
    const std::string text = svg.str();
    GError* error = nullptr;
    Handle handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
        g_object_unref);
    Check(error);
    return handle;
  }

  const SourceDrawing& drawing_;
  std::string id_;
  std::string link_;
  double density_;
};

// Out to even pixels, but never beyond the canvas: a tile stays opaque up to the edge of its box.
PixelBox WithRim(const PixelBox& box, const Canvas& canvas) {
  const int left = std::max(0, box.x - kRim) / 2 * 2;
  const int top = std::max(0, box.y - kRim) / 2 * 2;
  const int right = std::min(canvas.width, (box.x + box.width + kRim + 1) / 2 * 2);
  const int bottom = std::min(canvas.height, (box.y + box.height + kRim + 1) / 2 * 2);
  return {left, top, right - left, bottom - top};
}

}  // namespace

Cutout CutOut(const SourceDrawing& drawing, const SourcePart& part) {
  const Painter painter(drawing, part.id, part.density);
  const Canvas canvas = part.box ? painter.Over(*part.box) : painter.AroundPaint();
  const Pixels pixels = painter.Paint(canvas);
  const PixelBox painted = pixels.Painted();
  if (painted.width == 0) return {.frame = part.box.value_or(Box{})};

  const PixelBox kept = WithRim(painted, canvas);
  painter.RequireFit(kept.width + 2 * kGutter, kept.height + 2 * kGutter, kLongestSide);
  return {.frame = part.box.value_or(canvas.AreaOf(painted)),
          .paint = canvas.AreaOf(kept),
          .pixels = pixels.Cropped(kept, kGutter),
          .outline = OutlineOf(pixels, kept),
          .core = OpaqueCoreOf(pixels, kept)};
}

Pixels PaintPicture(const SourceDrawing& drawing) {
  const Painter painter(drawing, "", drawing.density);
  const Canvas canvas = painter.Over(drawing.view);
  painter.RequireFit(canvas.width, canvas.height, kLongestSide);
  return painter.Paint(canvas);
}

}  // namespace pip::pack
