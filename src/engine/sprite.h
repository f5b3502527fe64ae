#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/renderer.h"

namespace pip {

// One image of an atlas, with its pivot at the object's position. It wears the atlas's placeholder at first.
class Sprite : public Renderer {
 public:
  Sprite(const Atlas& atlas, std::string_view image);

  Colour colour;
  Vec2 scale{1, 1};  // its own: children do not inherit it
  // It fades towards this opacity in place of 0, and vanishes only when its alpha gets there.
  float faintest = 0;
  // If set, gives the place where it is drawn from the place where it is. Its bounds do not follow.
  std::function<Affine(const Affine&)> displace;

  // Another image of the same atlas. An unknown name is logged as an error and changes nothing.
  void SetImage(std::string_view image);
  const std::string& ImageName() const { return image_->name; }

  // The image's frame in world units times the sprite's own scale; the object's transform is left out.
  Vec2 Size() const { return image_->frame.Size() * scale; }
  // The pivot's distance from the image's middle, as a fraction of its size.
  Vec2 PivotOffset() const;

  Rect Bounds() const override;
  void Draw(Canvas& canvas) const override;

 private:
  Affine ImageToWorld() const;

  const Atlas* atlas_;
  const AtlasImage* image_;
};

}  // namespace pip
