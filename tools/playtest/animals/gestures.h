#pragma once

#include <functional>
#include <string>

#include "framework/ui/gift_box_controller.h"
#include "journey/medical/animals_general_medical.h"
#include "playtest/hand.h"

// The gestures that many treatments have in common. Those that return a flag are true when they had something
// to do, and did it.
namespace pip::playtest {

// Taps an animal that waits for the first tap. `name` begins the name of the picture.
bool TapToBegin(Hand& hand, const AnimalsGeneral& animal, const std::string& name);

// Taps the first piece of the kit that waits for a tap, such as the shaking bag. Before the bag, it makes
// sure that what has done its work has left the view, and that nothing in view is drawn with a placeholder.
bool TapWaitingPiece(Hand& hand, const AnimalsGeneralMedical& animal, const std::string& name);

// The first object that a drag controller offers now, or none.
SceneObject* FirstDraggable(const MovingObjectController& drag);

// Presses on an object's sprite, once that has stopped sliding. False, with the hand up again, when that did
// not grab it.
bool PickUp(Hand& hand, const MovingObjectController& drag, SceneObject& object);

// Carries what is in the hand over the bucket and lets go, once the bucket has come to rest.
void DropIntoBucket(Hand& hand, const AnimalsGeneralMedical& animal, const SceneObject& held);

// Takes a gift, a bow or a candy, out of the open box, lets the animal see it, and brings it to the target as
// it is then. False when the box offers none.
bool GiveGift(Hand& hand, const GiftBoxController* box, const std::function<Vec2()>& target,
              const std::string& name);

// The middle of the animal's mouth at the moment of asking.
std::function<Vec2()> MouthOf(const AnimalsGeneral& animal);

}  // namespace pip::playtest
