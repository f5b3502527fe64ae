#pragma once

#include "playtest/hand.h"

namespace pip::playtest {

// How many pictures lie on their silhouettes, and how many silhouettes there are.
int FittedPictures();
int Silhouettes();

// Whether the panel is out, or all the pictures have been found and some are still to be fitted.
bool BackpackNeedsAttention();
// One gesture towards that: opens the panel, fits a picture, or closes it again.
void PlayBackpack(Hand& hand);

}  // namespace pip::playtest
