#pragma once

#include "engine/tween.h"
#include "journey/medical/medical_main.h"

// The bag, the cap and the bucket travel with the bat.
namespace pip {

// Where the bag hangs, or the bucket in its stead, in the bat's own units.
inline constexpr Vec2 kKitPlace{734, -653};

// Makes a piece the bat's child, at that local position, and switches it on.
void AttachToBat(SceneObject& piece, Vec3 place);

// From outside the view to where it is, and out again. The piece is told when it has arrived.
void FlyIn(MedicalMain& piece, tween::Axes from);
void FlyOut(MedicalMain& piece, tween::Axes to);

// The part of the world in which the bat, or what it carries, may cover an instrument.
Rect BatAndKitArea();

}  // namespace pip
