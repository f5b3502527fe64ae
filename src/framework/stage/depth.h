#pragma once

#include "engine/geometry.h"

// How near the camera each thing on the stage lies. The world is flat: z orders drawing and picking, and a
// smaller z is nearer. The camera sits at z -100.
namespace pip::depth {

// --- Small steps, to put a thing just in front of (minus) or just behind (plus) what it goes with.

inline constexpr float kStep = 0.1f;
// Where a whole step would pass something else that lies close by.
inline constexpr float kSmallStep = 0.01f;
// Between two things that are themselves a small step apart.
inline constexpr float kHairStep = 0.005f;

inline constexpr Vec3 kJustBehind{0, 0, kStep};

static_assert(0 < kHairStep && kHairStep < kSmallStep && kSmallStep < kStep);

// --- What stays on the screen, as far from the camera as this, nearest first.

inline constexpr float kBackpackFromCamera = 2;
inline constexpr float kPopUpsFromCamera = 3;
inline constexpr float kCornerButtonsFromCamera = 5;

static_assert(kBackpackFromCamera < kPopUpsFromCamera && kPopUpsFromCamera < kCornerButtonsFromCamera);
// A pop-up's dimming lies a step behind it, and still in front of the corner buttons.
static_assert(kPopUpsFromCamera + kStep < kCornerButtonsFromCamera);

// --- The bands of a level, nearest first.

inline constexpr float kStarClouds = -20;
inline constexpr float kDragged = -10;
// Jars on a plate, and a tool that is let go over the bat or the kit.
inline constexpr float kBeforeTheKit = -9;
// The stethoscope while it listens to a heart.
inline constexpr float kStethoscopeOnTheHeart = -8.5f;
// The bucket, the nearest of what the bat carries: bag, cap and bucket hang a little in front of it.
inline constexpr float kKitFront = -8.3f;
inline constexpr float kBat = -8;
// Keys and foods laid out in a row.
inline constexpr float kRows = -7;
// Tools that have come out of the bag, and the trains.
inline constexpr float kTools = -6;
// Animals stand at kAnimals, and nothing that lies on one comes nearer than kAnimalsFront.
inline constexpr float kAnimalsFront = -5.9f;
inline constexpr float kAnimals = -4.95f;
inline constexpr float kHidingPlaces = -3.3f;
// The road; the layers behind it are each world's own.
inline constexpr float kRoad = 0.5f;
// Each layer's decorations stand that far in front of it.
inline constexpr float kDecorationsBeforeTheirLayer = 3;

static_assert(kStarClouds < kDragged && kDragged < kBeforeTheKit && kBeforeTheKit < kStethoscopeOnTheHeart &&
              kStethoscopeOnTheHeart < kKitFront && kKitFront < kBat && kBat < kRows && kRows < kTools &&
              kTools < kAnimalsFront && kAnimalsFront < kAnimals && kAnimals < kHidingPlaces &&
              kHidingPlaces < kRoad - kDecorationsBeforeTheirLayer);

}  // namespace pip::depth
