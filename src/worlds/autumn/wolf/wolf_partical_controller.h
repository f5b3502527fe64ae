#pragma once

#include <vector>

#include "engine/scene.h"
#include "worlds/autumn/wolf/wolf_partical_bubble.h"
#include "worlds/autumn/wolf/wolf_partical_dirty.h"

namespace pip {

// Pools of the chips and bubbles that fly off the wolf's teeth. Whatever it makes becomes its child, and what
// has flown is switched off and kept for the next time.
class WolfParticalController : public Component {
 public:
  static constexpr float kDirtyInterval = 0.2f;
  static constexpr float kBubbleInterval = 0.05f;

  Template prefab_Dirty;
  Template prefab_Bubble;

  // Four chips fan out upwards from there, at most once in kDirtyInterval.
  void getDirtyPack(float pos_x, float pos_y, float pos_z, PROBLEM_TYPE probemType);
  // A bubble that is flying already, for the caller to place; none more than once in kBubbleInterval.
  WolfParticalBubble* getBubbles();

  WolfParticalDirty& getDirty();
  void addDirty(WolfParticalDirty& dirty);
  void addBubbles(WolfParticalBubble& bubble);

  std::size_t FreeDirtyes() const { return list_Dirtyes.size(); }
  std::size_t FreeBubbles() const { return list_Bubbles.size(); }

 private:
  template <class Partical>
  Partical& Take(std::vector<Ref<Partical>>& free, const Template& prefab);

  std::vector<Ref<WolfParticalDirty>> list_Dirtyes;
  std::vector<Ref<WolfParticalBubble>> list_Bubbles;
  float timeDirty = 0;
  float timeBubble = 0;
};

}  // namespace pip
