#pragma once

#include <string>

#include "engine/renderer.h"

namespace pip {

// Text centred on its object. It wraps to its box and shrinks until it fits.
class TextLabel : public Renderer {
 public:
  // The box and the letters' size are in the object's own units.
  TextLabel(Vec2 box, float size, Colour colour) : box(box), size(size), colour(colour) {}

  Vec2 box;
  float size;
  Colour colour;
  std::string text;

  Rect Bounds() const override;
  void Draw(Canvas& canvas) const override;

 private:
  mutable TextLayout drawnLayout_;
  mutable std::shared_ptr<Texture> drawn_;
};

}  // namespace pip
