#pragma once

#include <string>

#include "journey/medical/animals_general_medical.h"
#include "playtest/hand.h"

// The gestures that many treatments have in common. Those that return a flag are true when they had something
// to do, and did it.
namespace pip::playtest {

// Taps an animal that waits for the first tap. `name` begins the name of the picture.
bool TapToBegin(Hand& hand, AnimalsGeneral& animal, const std::string& name);

// Taps the first piece of the kit that waits for a tap, such as the shaking bag. Before the bag, it makes
// sure that what has done its work has left the view, and that nothing in view is drawn with a placeholder.
bool TapWaitingPiece(Hand& hand, const AnimalsGeneralMedical& animal, const std::string& name);

// The first object that a drag controller offers now, or none.
SceneObject* FirstDraggable(const MovingObjectController& drag);

// Presses on an object's sprite, once that has stopped sliding. False, with the hand up again, when that did
// not grab it.
bool PickUp(Hand& hand, const MovingObjectController& drag, SceneObject& object);

// Carries what is in the hand over the bucket and lets go, once the bucket has come to rest.
void DropIntoBucket(Hand& hand, AnimalsGeneralMedical& animal, SceneObject& held);

}  // namespace pip::playtest
