#pragma once

#include "engine/scene_object.h"
#include "playtest/hand.h"

namespace pip::playtest {

// One stroke of the finger that steers the roaming bat towards a place. It ends early when he is stopped.
void FlyTowards(Hand& hand, Vec2 goal);

// What a press there would reach in place of the bat: a corner button, or something that the level watches.
const SceneObject* CatchesPressAt(Vec2 world);

}  // namespace pip::playtest
