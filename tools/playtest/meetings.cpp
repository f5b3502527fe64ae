#include "playtest/meetings.h"

namespace pip::playtest {

void PlayMeeting(Hand& hand, const SceneObject& met) {
  if (const auto* cloud = met.Get<StarsGeneral>()) return PlayStars(hand, *cloud);
  const AnimalsGeneral& animal = *met.Get<AnimalsGeneral>();
  switch (animal.selfAnimalType) {
    case ANIMAL_TYPE::AFRICA_ELEPHANT:
      return PlayElephant(hand, animal);
    case ANIMAL_TYPE::AFRICA_GIRAFFE:
      return PlayGiraffe(hand, animal);
    case ANIMAL_TYPE::AFRICA_MONKEY:
      return PlayMonkey(hand, animal);
    case ANIMAL_TYPE::AFRICA_ZEBRA:
      return PlayZebra(hand, animal);
    case ANIMAL_TYPE::AUTUMN_HEDGEHOG:
      return PlayHedgehog(hand, animal);
    case ANIMAL_TYPE::AUTUMN_RABBIT:
      return PlayRabbit(hand, animal);
    case ANIMAL_TYPE::AUTUMN_SQUIRREL:
      return PlaySquirrel(hand, animal);
    case ANIMAL_TYPE::AUTUMN_WOLF:
      return PlayWolf(hand, animal);
    case ANIMAL_TYPE::SEA_FISH:
      return PlayFish(hand, animal);
    case ANIMAL_TYPE::SEA_TURTLE:
      return PlayTurtle(hand, animal);
    case ANIMAL_TYPE::SEA_JELLYFISH:
      return PlayJellyfish(hand, animal);
    case ANIMAL_TYPE::SEA_LEMUR:
      return PlayLemur(hand, animal);
    case ANIMAL_TYPE::WINTER_BEAR:
      return PlayBear(hand, animal);
    case ANIMAL_TYPE::WINTER_ANT:
      return PlayAnt(hand, animal);
    case ANIMAL_TYPE::WINTER_YAK:
      return PlayYak(hand, animal);
    case ANIMAL_TYPE::WINTER_FOX:
      return PlayFox(hand, animal);
    default:
      throw Stuck("nobody knows how to heal " + AnimalTypeToString(animal.selfAnimalType));
  }
}

}  // namespace pip::playtest
