#pragma once

namespace pip {

// How an object is hit.
enum class touchType {
  touchTestBy_none,         // never
  touchTestBy_collider,     // by a collider on the object itself
  touchTestBy_exSprite,     // never
  touchTestBy_mesh,         // by a Sprite's bounds
  touchTestBy_skinnedmesh,  // by a Skeleton's bounds
};

}  // namespace pip
