/*
 * Leads the turtle's task through two stages by callbacks. StartGame raises the hill of sand; when
 * the hatching reports its end, the buckets are shown; when the sorting reports its end, the
 * turtle gives thanks and the level completes. OnStart connects both reports, so it has to run
 * before either stage can finish.
 */
#include "worlds/sea/turtle/turtle.h"

#include "framework/audio/play.h"
#include "journey/hero/bat_controller.h"

namespace pip {

namespace {

constexpr AnimalVoices kVoices{.find = VOICE_TYPE::SEA_FIND_TURTLE,
                               .problem = VOICE_TYPE::SEA_PROBLEM_TURTLE,
                               .help = VOICE_TYPE::SEA_HELP_TURTLE,
                               .sad = SOUND_TYPE::ANIMAL_SAD_TURTLE,
                               .happy = SOUND_TYPE::ANIMAL_HAPPY_TURTLE};

constexpr float kSadAfter = 0.5f;
constexpr float kEggsVoiceDelay = 1;
// Shells, starfish and stones of the road's decorations would be mistaken for hers.
constexpr float kClearing = 1000;

}  // namespace

Sea_Animals_Tortoise::Sea_Animals_Tortoise() : voices_(kVoices) {}

void Sea_Animals_Tortoise::OnStart() {
  AnimalsGeneral::OnStart();
  script_TortoiseSlandController->OnTortoisesGeneraionComplete =
      Call(&Sea_Animals_Tortoise::OnTortoisesGeneraionComplete);
  script_TortoiseBucketController->OnTortoiseBucketComplete =
      Call(&Sea_Animals_Tortoise::OnTortoiseBucketComplete);
  script_Sea_Animals_TortoiseAnimation->SetGirl();
  script_Sea_Animals_TortoiseAnimation->Sad(kSadAfter);
  const float x = Object().Position().x;
  // Clears 1000 units to either side of the turtle.
  RemoveDecorationsBetween(x - kClearing, x + kClearing);
}

void Sea_Animals_Tortoise::StartGame() {
  isQuestSkip = false;
  voices_.TellProblem();
  QueueVoice(VOICE_TYPE::SEA_TURTLE_EGGS, kEggsVoiceDelay);
  script_TortoiseSlandController->GenerateSlandHill();
}

void Sea_Animals_Tortoise::OnTortoisesGeneraionComplete() { script_TortoiseBucketController->ShowBuckets(); }

void Sea_Animals_Tortoise::OnTortoiseBucketComplete() {
  const float thanked = voices_.Thank(AnimalVoices::Praise::CutsIn);
  BatAnimation().FaceHapy();
  // Thank gives the length of the praise, which delays the end of the level until it has been
  // spoken.
  Invoke(&AnimalsGeneral::OnLevelComplete, thanked);
}

void Sea_Animals_Tortoise::SkipGame() {
  isQuestSkip = true;
  FadeOutVoices();
  // The bat may not exist at this moment, so its instance is checked before it is used. Both touch
  // handlers are cleared so that a later tap cannot call into the skipped task.
  if (Bat_Controller::instance) TheBat().OnMouseTouchDown = nullptr;
  script_Sea_Animals_TortoiseAnimation->OnAnimalTouchDown = nullptr;
  script_TortoiseSlandController->RemoveSlandHill();
}

}  // namespace pip
