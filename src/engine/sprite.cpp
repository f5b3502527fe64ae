/*
 * Draws one image of an atlas that it does not own and that must outlive it; bounds and drawing
 * start from the same transform.
 */
#include "engine/sprite.h"

namespace pip {

Sprite::Sprite(const Atlas& atlas, std::string_view image) : atlas_(&atlas), image_(&atlas.Require(image)) {
  material = atlas.Placeholder();
}

void Sprite::SetImage(std::string_view image) {
  const AtlasImage& found = atlas_->Require(image);
  // An unknown name yields an image without a name, and the old one stays.
  if (!found.name.empty()) image_ = &found;
}

Vec2 Sprite::PivotOffset() const {
  const Rect& frame = image_->frame;
  if (frame.width == 0 || frame.height == 0) return {};
  return {-frame.Centre().x / frame.width, -frame.Centre().y / frame.height};
}

Affine Sprite::ImageToWorld() const { return Object().LocalToWorld() * Affine::From({}, 0, scale); }

Rect Sprite::Bounds() const { return ImageToWorld() * image_->frame; }

void Sprite::Draw(Canvas& canvas) const {
  Colour shown = colour;
  // With faintest at 0.2, an alpha of 0.5 is drawn as 0.6, while exactly 0 stays 0.
  if (shown.a > 0) shown.a = Lerp(faintest, 1.f, shown.a);
  Paint(canvas, displace ? displace(ImageToWorld()) : ImageToWorld(), image_->paint, image_->uv, shown,
        atlas_->ShapeWith(*image_, material.get()));
}

}  // namespace pip
