/*
 * Turns boxes in the world into the vertices, shapes and batches of a draw list, in the order of
 * the calls. Paint chooses from the material what to add; Add drops a quad that would not show,
 * and otherwise writes one shape and four vertices.
 */
#include "engine/renderer.h"

namespace pip {

void Canvas::Add(const Texture* texture, const Affine& toWorld, const Rect& box, const Rect& uv,
                 Colour colour, QuadShape shape) {
  if (colour.a <= 0 || (texture && !texture->OnDevice())) return;
  const Rect covered = toWorld * box;
  if (covered.width == 0 || covered.height == 0 || !covered.Overlaps(view_)) return;

  const DrawList::Batch batch =
      texture ? DrawList::Batch{texture->OnDevice(), texture->filter} : DrawList::Batch{};
  auto& batches = list_.batches;
  // Only the last batch can grow, which keeps the painting order: textures A, A, B, A give three
  // batches.
  if (batches.empty() || batches.back().texture != batch.texture || batches.back().filter != batch.filter) {
    batches.push_back(batch);
  }
  ++batches.back().quads;
  list_.shapes.push_back(shape);

  colour.a = std::min(colour.a, 1.f);
  // The corners from the top left, clockwise.
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    const Vec2 world = toWorld * Vec2{box.x + corner.x * box.width, box.Top() - corner.y * box.height};
    // Positions become fractions of the view with y pointing down: in a view 10 wide from x = -5,
    // world x 0 gives 0.5.
    list_.vertices.push_back({{(world.x - view_.x) / view_.width, (view_.Top() - world.y) / view_.height},
                              Vec2{uv.x, uv.y} + corner * uv.Size(),
                              colour});
  }
}

void Canvas::Clear() {
  list_.vertices.clear();
  list_.batches.clear();
  list_.shapes.clear();
}

void Renderer::Paint(Canvas& canvas, const Affine& toWorld, const Rect& box, const Rect& uv, Colour colour,
                     QuadShape shape) const {
  if (!material) return;
  if (material->shader == Shader::TransparentFade) {
    const auto opacity = material->floats.find("_Opacity");
    // This shader paints plain black at the material's opacity, whatever colour and shape the
    // caller passed.
    if (opacity != material->floats.end()) canvas.Add(nullptr, toWorld, box, uv, {0, 0, 0, opacity->second});
  } else if (material->mainTexture) {
    canvas.Add(material->mainTexture.get(), toWorld, box, uv, colour, shape);
  }
}

}  // namespace pip
