#pragma once

#include <string>

#include "framework/audio/audio_types.h"

namespace pip {

// The tens digit is the world.
enum class ANIMAL_TYPE {
  AFRICA_GIRAFFE = 10,
  AFRICA_ELEPHANT,
  AFRICA_MONKEY,
  AFRICA_ZEBRA,
  AUTUMN_HEDGEHOG = 20,
  AUTUMN_RABBIT,
  AUTUMN_SQUIRREL,
  AUTUMN_WOLF,
  SEA_FISH = 30,
  SEA_JELLYFISH,
  SEA_LEMUR,
  SEA_TURTLE,
  WINTER_ANT = 40,
  WINTER_BEAR,
  WINTER_FOX,
  WINTER_YAK,
};

// Empty, and NONE, for a value that is no animal.
std::string AnimalTypeToString(ANIMAL_TYPE type);
VOICE_TYPE NameVoiceOf(ANIMAL_TYPE type);

}  // namespace pip
