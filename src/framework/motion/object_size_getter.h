#pragma once

#include <vector>

#include "engine/skeleton.h"
#include "engine/sprite.h"

namespace pip {

// Measures its object by a skeleton, or else by a group of sprites. Sprites count with their own size at
// their world place: their objects' scale and rotation are left out.
class objectSizeGetter : public Component {
 public:
  Ref<Skeleton> selfAnim;
  std::vector<Ref<Sprite>> spritesArray;

  // Measures again. With nothing to measure, the last values stay.
  void GetObjectSize();
  // Does nothing: measuring finds the centre too.
  void GetObjectCenter() {}

  // Each measures again, in world units.
  Vec2 Size() { return ObjectRect().Size(); }
  Vec2 Center();
  Rect ObjectRect();
  // From the object to the centre of its sprites. A skeleton leaves it as the sprites last made it.
  Vec2 Offset();

 private:
  Vec2 size;
  Vec2 center;
  Vec2 offset;
};

}  // namespace pip
