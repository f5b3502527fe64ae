#pragma once

namespace pip {

// In all three, ALL in a fade, a volume change or a query stands for everything of that kind.

// A world's treatment music is its road music plus one.
enum class MUSIC_TYPE {
  NONE = 0,
  MAIN_MENU = 1,
  AFRICA = 10,
  AFRICA_QUEST = 11,
  AUTUMN = 20,
  AUTUMN_QUEST = 21,
  SEA = 30,
  SEA_QUEST = 31,
  WINTER = 40,
  WINTER_QUEST = 41,
  ALL = 999999,
};

enum class SOUND_TYPE {
#define PIP_SOUND(name, number) name = number,
#include "framework/audio/sound_types.inc"
#undef PIP_SOUND
};

// From 1000 on, the thousands digit is the world: 1 Africa, 2 Autumn, 3 Sea, 4 Winter.
enum class VOICE_TYPE {
#define PIP_VOICE(name, number) name = number,
#include "framework/audio/voice_types.inc"
#undef PIP_VOICE
};

}  // namespace pip
