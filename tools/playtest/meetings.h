#pragma once

#include "journey/animals/animals_general.h"
#include "journey/stars/stars_general.h"
#include "playtest/hand.h"

// How the careful player behaves at each meeting. Each function looks at the stage as it is now and makes one
// gesture, or waits a little; it is called again and again until the meeting ends. It keeps nothing between
// calls and may be cut short at any step, so it must be able to carry on from any state. It reads the scene,
// and never changes it but through the hand.
namespace pip::playtest {

// Whichever of those below fits.
void PlayMeeting(Hand& hand, const SceneObject& met);

void PlayStars(Hand& hand, const StarsGeneral& cloud);
void PlayElephant(Hand& hand, const AnimalsGeneral& animal);
void PlayGiraffe(Hand& hand, const AnimalsGeneral& animal);
void PlayMonkey(Hand& hand, const AnimalsGeneral& animal);
void PlayZebra(Hand& hand, const AnimalsGeneral& animal);
void PlayRabbit(Hand& hand, const AnimalsGeneral& animal);
void PlayHedgehog(Hand& hand, const AnimalsGeneral& animal);
void PlaySquirrel(Hand& hand, const AnimalsGeneral& animal);
void PlayWolf(Hand& hand, const AnimalsGeneral& animal);
void PlayFish(Hand& hand, const AnimalsGeneral& animal);
void PlayTurtle(Hand& hand, const AnimalsGeneral& animal);
void PlayJellyfish(Hand& hand, const AnimalsGeneral& animal);
void PlayLemur(Hand& hand, const AnimalsGeneral& animal);
void PlayBear(Hand& hand, const AnimalsGeneral& animal);
void PlayAnt(Hand& hand, const AnimalsGeneral& animal);
void PlayYak(Hand& hand, const AnimalsGeneral& animal);
void PlayFox(Hand& hand, const AnimalsGeneral& animal);

}  // namespace pip::playtest
