#pragma once

#include "engine/collider.h"

namespace pip {

// Reads a box collider as a rectangle.
class AdObjTest : public Component {
 public:
  Ref<BoxCollider> boxCollider2D;

  // Its corner is the collider's offset.
  Rect GetObcectRect() const {
    return {boxCollider2D->offset.x, boxCollider2D->offset.y, boxCollider2D->size.x, boxCollider2D->size.y};
  }
};

}  // namespace pip
