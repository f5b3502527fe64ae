/*
 * Gives each animal its name as text and the voice that says it, both looked up through one switch
 * so that the two cannot drift apart.
 */
#include "journey/animals/animal_type.h"

namespace pip {
namespace {

struct Naming {
  // Must never be null, since AnimalTypeToString builds a std::string from it.
  const char* text = "";
  VOICE_TYPE voice = VOICE_TYPE::NONE;
};

Naming NamingOf(ANIMAL_TYPE type) {
// One token yields both: AFRICA_ZEBRA becomes the text "AFRICA_ZEBRA" and
// VOICE_TYPE::AFRICA_ZEBRA, so a new animal needs a voice of the same name.
#define PIP_ANIMAL(name)  \
  case ANIMAL_TYPE::name: \
    return { #name, VOICE_TYPE::name }

  switch (type) {
    PIP_ANIMAL(AFRICA_GIRAFFE);
    PIP_ANIMAL(AFRICA_ELEPHANT);
    PIP_ANIMAL(AFRICA_MONKEY);
    PIP_ANIMAL(AFRICA_ZEBRA);
    PIP_ANIMAL(AUTUMN_HEDGEHOG);
    PIP_ANIMAL(AUTUMN_RABBIT);
    PIP_ANIMAL(AUTUMN_SQUIRREL);
    PIP_ANIMAL(AUTUMN_WOLF);
    PIP_ANIMAL(SEA_FISH);
    PIP_ANIMAL(SEA_JELLYFISH);
    PIP_ANIMAL(SEA_LEMUR);
    PIP_ANIMAL(SEA_TURTLE);
    PIP_ANIMAL(WINTER_ANT);
    PIP_ANIMAL(WINTER_BEAR);
    PIP_ANIMAL(WINTER_FOX);
    PIP_ANIMAL(WINTER_YAK);
  }
#undef PIP_ANIMAL
  return {};
}

}  // namespace

std::string AnimalTypeToString(ANIMAL_TYPE type) { return NamingOf(type).text; }

VOICE_TYPE NameVoiceOf(ANIMAL_TYPE type) { return NamingOf(type).voice; }

}  // namespace pip
