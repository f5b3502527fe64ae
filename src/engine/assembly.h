#pragma once

#include <string_view>

#include "engine/drawing.h"
#include "engine/scene_object.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"

// What templates use to put objects together from a drawing.
namespace pip {

// Shows a part's image on the object itself, wherever the part lies in the drawing.
Sprite& AddSprite(SceneObject& object, const Drawing& drawing, std::string_view part);

// A new child showing a part, at the part's place from the drawing's origin.
Sprite& AddPart(SceneObject& parent, const Drawing& drawing, std::string_view part, float z = 0);

// A new child showing a part, at its place from the pivot of the part that it follows, which `parent` shows.
Sprite& AddFollower(SceneObject& parent, const Drawing& drawing, std::string_view part, float z = 0);

// A new, empty child at a mark's point and angle. `parent` stands for the mark's part, or for the origin.
SceneObject& AddMark(SceneObject& parent, const Drawing& drawing, std::string_view mark, float z = 0);

}  // namespace pip
