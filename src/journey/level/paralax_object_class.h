#pragma once

#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace pip {

// How a layer is decorated. Decorations stand in a band, inset from the tiles' edges, and are largest at its
// bottom.
struct DecorationObjectClass {
  std::vector<Template> decorationObjects;  // each with a sprite on its root
  bool isEnable = true;
  // The step from one to the next, and their distance.
  float distanceBeetwenObjectsMin = 0;
  float distanceBeetwenObjectsMax = 0;
  float borderBottom = 0;
  float borderTop = 0;
  float scaleObjectMax = 1;
  float scaleObjectMin = 0.5f;
};

struct GroundObjectClass {
  Ref<SceneObject> selfObj;
  Ref<Sprite> selfSprite;
  std::vector<Ref<Collider>> selfColliders2D;
};

// One layer of a landscape.
struct ParalaxObjectClass {
  std::string name;
  Template prefab_LevelObject;    // one tile, with a sprite on its root
  bool isFlip = true;             // every second tile is mirrored
  bool isHaveCollider2D = false;  // decorations stand only on the tiles' colliders
  Vec2 distanceBetweenObjects;    // the least and the greatest gap between tiles
  Ref<SceneObject> levelContainerGO;
  int len = 0;
  Vec2 paralaxSpeed;  // how much of the camera's movement it follows; upwards it goes against it
  DecorationObjectClass decorationObjectsInfo;

  // What was laid. Animals may destroy decorations of the road.
  std::vector<Ref<Sprite>> list_DecorationObjects;
  std::vector<GroundObjectClass> list_GroundObjects;
  Rect paralaxSize;  // from the top left corner, so its height is negative
};

}  // namespace pip
