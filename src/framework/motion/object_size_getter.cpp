/*
 * Measures the object afresh at each query: GetObjectSize fills the shared fields, and the getters
 * read them right after.
 */
#include "framework/motion/object_size_getter.h"

#include <optional>

namespace pip {

void objectSizeGetter::GetObjectSize() {
  const Vec2 position = Object().Position().xy();
  if (selfAnim) {
    const Rect bounds = selfAnim->Bounds();
    size = bounds.Size();
    center = position + selfAnim->Object().LocalToWorld().Inverse(bounds.Centre());
    return;
  }

  std::optional<Rect> all;
  for (const auto& sprite : spritesArray) {
    if (!sprite) continue;
    // The sign of the size counts for the pivot but not for the box: size (-4, 2) with pivot
    // offset (0.5, 0) puts the middle 2 to the right, in a box 4 wide.
    const Vec2 own = sprite->Size();
    const Vec2 middle = sprite->Object().Position().xy() - own * sprite->PivotOffset();
    const Rect box = Rect::Around(middle, {std::abs(own.x), std::abs(own.y)});
    all = all ? all->Union(box) : box;
  }
  if (!all) return;
  size = all->Size();
  center = all->Centre();
  offset = center - position;
}

Vec2 objectSizeGetter::Center() {
  GetObjectSize();
  return center;
}

Vec2 objectSizeGetter::Offset() {
  GetObjectSize();
  return offset;
}

Rect objectSizeGetter::ObjectRect() {
  GetObjectSize();
  return Rect::Around(center, size);
}

}  // namespace pip
