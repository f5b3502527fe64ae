#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "framework/boot/game_list.h"
#include "journey/level/landscape_paralax_controller.h"

namespace pip {

// The decorations of a layer: every part of the world's sheet whose name begins with the prefix.
struct BandPlan {
  std::string prefix;   // empty for none
  Vec2 spacing;         // the least and the greatest
  Vec2 feet;            // the world y of the nearest and of the farthest
  Vec2 scale{1, 0.5f};  // of the nearest and of the farthest
};

struct LayerPlan {
  std::string tile;  // a part of the landscape, which also says how high the layer lies
  float z = 0;
  Vec2 speed;
  bool flip = false;
  BandPlan band;
  // Adds what else rides on the layer.
  Template furnish;
};

// All that tells one world's scene from another's.
struct WorldPlan {
  GAME_LIST world = GAME_LIST::Afrika;
  std::string landscape;  // names of drawings
  std::string decorations;
  std::string pictures;           // for the backpack
  std::vector<LayerPlan> layers;  // the road first
  std::vector<Template> animals;  // in the order of the road
};

// Furnishes a layer with a part of the world's sheet, just in front of its tiles, at the landscape's mark of
// the same name.
Template Landmark(const WorldPlan& plan, const std::string& part);

// The first and the last x of a layer of that horizontal speed that can come into view.
Vec2 LayerSpan(float speed);

// Makes a world's scene: the level, the bat, the touch router, the corner buttons and the backpack.
// The parts of the sheet named "hide_..." become hiding places, each with its mark "<part>_peep".
Landscape_ParalaxController& BuildLevel(const WorldPlan& plan);

}  // namespace pip
