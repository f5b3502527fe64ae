#include "worlds/winter/bear/bear_leaf.h"

#include <string>

#include "engine/random.h"
#include "worlds/winter/bear/bear_rise.h"

namespace pip {

void BearLeaf::OnStart() { selfSprite->SetImage("leaf_" + std::to_string(RandomInt(1, kImages + 1))); }

// Every leaf image is drawn in a frame of the same height, so the height read before the image is set holds.
void BearLeaf::Show(float delay) { RiseIntoPlace(*selfSprite, delay, Call(&BearLeaf::OnShown)); }

}  // namespace pip
