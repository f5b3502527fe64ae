#pragma once

#include <string>

#include "engine/drawing.h"
#include "framework/ui/gift_box_controller.h"
#include "journey/animals/animals_general.h"

namespace pip {

// What every animal's template has, from its drawing:
//  - the skeleton, on a child at the animal's feet, or `raised` above its root, where the drawing's origin
//  and
//    its marks then stand;
//  - a drag controller and a tap controller, which hit sprites;
//  - the listener, with the marks "trigger", "bat_point" and "camera_point".
// Returns the skeleton's object.
SceneObject& DressAnimal(AnimalsGeneral& animal, ANIMAL_TYPE type, const Drawing& drawing, Vec2 raised = {});

// The same, and the animal's animation component on that object.
template <class Animation>
Animation& DressAnimal(AnimalsGeneral& animal, ANIMAL_TYPE type, const Drawing& drawing, Vec2 raised = {}) {
  auto& animation = DressAnimal(animal, type, drawing, raised).Add<Animation>();
  animation.selfAnim = animal.selfAnim;
  return animation;
}

// A child with the polygon that a mark draws, switched off.
PolygonCollider& AddOutline(SceneObject& parent, const Drawing& drawing, std::string_view mark);

// A sprite that rides on a hidden bone and shows its image: for things on the skin that come and go by their
// own alpha, in front of the skeleton by `z`.
Sprite& AddOnBone(Skeleton& skeleton, std::string_view bone, float z);

// Gives a gift box its picture, its own drag controller and its gifts, whose images are parts of the drawing
// `gifts`. `picture` names both a drawing and its part.
void DressGiftBox(GiftBoxController& box, const std::string& picture, GiftBoxController::GIFT_TYPE type,
                  const std::string& gifts);

}  // namespace pip
