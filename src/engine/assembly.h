#pragma once

#include <string_view>

#include "engine/drawing.h"
#include "engine/scene_object.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"

// What templates use to put objects together from a drawing.
namespace pip {

// Gives a picture its real atlas in place of the placeholder that it is built with.
using Dresser = void (*)(Renderer&);
// The game sets it once. Every sprite and skeleton made here is dressed at its start, which waits until it is
// first switched on, so that a picture kept out of sight at first is dressed as well. Without a dresser they
// keep their placeholders.
void SetDresser(Dresser dresser);

// The skeleton and its bones, on an object whose local units may be finer than the drawing's.
Skeleton& AddSkeleton(SceneObject& object, const Drawing& drawing, float localUnitsPerDrawnUnit = 1);

// Shows a part's image on the object itself, wherever the part lies in the drawing.
Sprite& AddSprite(SceneObject& object, const Drawing& drawing, std::string_view part);

// A new child showing a part, at the part's place from the drawing's origin.
Sprite& AddPart(SceneObject& parent, const Drawing& drawing, std::string_view part, float z = 0);

// A new child showing a part, at its place from the pivot of the part that it follows, which `parent` shows.
Sprite& AddFollower(SceneObject& parent, const Drawing& drawing, std::string_view part, float z = 0);

// A new, empty child at a mark's point and angle. `parent` stands for the mark's part, or for the origin.
SceneObject& AddMark(SceneObject& parent, const Drawing& drawing, std::string_view mark, float z = 0);

}  // namespace pip
