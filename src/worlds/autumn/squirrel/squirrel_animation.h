/*
 * Gives the squirrel its own animation type, with nothing added to the general one.
 */
#pragma once

#include "journey/animals/animals_animation_general.h"

namespace pip {

class Autumn_Animals_SquirrelAnimation : public AnimalsAnimationGeneral {};

}  // namespace pip
