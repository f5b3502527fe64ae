#pragma once

#include <string>

#include "engine/sprite.h"

// What a child sees of a picture, read from the pixels that the game draws it with.
namespace pip::playtest {

// The commonest strong colour of the sprite's image: its fill, leaving out outlines, highlights and holes.
// Throws Stuck when the image has no strong colour, or its atlas cannot be read.
Colour MainColour(const Sprite& sprite);
// The same for any image in the atlas that a sprite or a skeleton is drawn with.
Colour MainColour(const Renderer& drawnWith, const std::string& image);

// Whether two images, each in the atlas that it is drawn with, look the same, pixel for pixel.
bool LookAlike(const Renderer& aDrawnWith, const std::string& a, const Renderer& bDrawnWith,
               const std::string& b);

// The share of the opaque pixels of the sprite's image that are of that colour, from 0 to 1.
float ShareOf(const Sprite& sprite, Colour colour);

// How far two colours are apart: 0 for the same, about 1.7 for black and white.
float ColourDistance(Colour a, Colour b);

}  // namespace pip::playtest
