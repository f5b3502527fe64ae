/*
 * Leads the fox through her treatment as a chain of callbacks. OnStart clears the roadside round
 * her hill and binds the handlers, and BeginTreatment sends her there. Her dive starts the waves
 * of little ones, enough cubs bring her out again, and her landing starts the food play, whose end
 * finishes the treatment. Each stage is started by the completion of the one before, so a stage
 * that does not call back holds up the rest.
 */
#include "worlds/winter/fox/fox.h"

#include "journey/hero/bat_controller.h"
#include "journey/level/landscape_paralax_controller.h"

namespace pip {

namespace {

constexpr AnimalVoices kVoices{.find = VOICE_TYPE::WINTER_FIND_FOX,
                               .problem = VOICE_TYPE::WINTER_PROBLEM_FOX,
                               .help = VOICE_TYPE::WINTER_HELP_FOX,
                               .sad = SOUND_TYPE::ANIMAL_SAD_FOX,
                               .happy = SOUND_TYPE::ANIMAL_HAPPY_FOX};

// The hill reaches this far either side of its middle, where she dives.
constexpr float kHillLeft = 690;
constexpr float kHillRight = 480;
// Healed, she stands just behind the bat.
constexpr float kBehindBat = 0.1f;

}  // namespace

Winter_Animals_Fox::Winter_Animals_Fox() : Patient(kVoices) {}

void Winter_Animals_Fox::OnStart() {
  Patient::OnStart();
  if (Landscape_ParalaxController::instance) {  // none on a bench without a road
    // With the hill at x = 1000, the strip cleared runs from 310 to 1480, wider on the left than
    // on the right.
    const float hill = script_FoxController->hillPositionGO->Position().x;
    RemoveDecorationsBetween(hill - kHillLeft, hill + kHillRight);
    // Nor does a hut, igloo or pond of the plain peep out over the hill's slopes and drifts.
    RemoveDecorationsBehind(
        BoundsOf(script_FoxController->hillPositionGO->GetAllInChildren<Sprite>(Search::WithInactive)),
        CameraPointOf(Object()));
  }
  script_Winter_Animals_FoxAnimation->Sad(kSadAfter);
  script_FoxController->OnFoxControllerJumpToHillComplete = Call(&Fox::OnFoxControllerJumpToHillComplete);
  script_FoxController->OnFoxControllerJumpOutHillComplete = Call(&Fox::OnFoxControllerJumpOutHillComplete);
  script_FoxChildController->OnFoxChildControllerComplete = Call(&Fox::OnFoxChildControllerComplete);
  script_FoxFoodController->OnFoodComplete = Call(&Fox::OnFoodComplete);
}

void Winter_Animals_Fox::BeginTreatment() { script_FoxController->MoveToHill(); }

void Winter_Animals_Fox::OnFoxControllerJumpToHillComplete() {
  PlayVoice(VOICE_TYPE::WINTER_FOX_CATCH);
  script_FoxChildController->StartGeneration();
}

void Winter_Animals_Fox::OnFoxChildControllerComplete() {
  // Handing over a cub ends by asking for her sad face, so the normal one is put back before she
  // leaps out.
  script_Winter_Animals_FoxAnimation->Normal();
  script_FoxController->JumpOutHill();
}

void Winter_Animals_Fox::OnFoxControllerJumpOutHillComplete() {
  PlayVoice(VOICE_TYPE::WINTER_FOX_PRODUCTS);
  script_FoxFoodController->StartFoxFoodPlay();
}

void Winter_Animals_Fox::OnFoodComplete() {
  SceneObject& skeleton = script_Winter_Animals_FoxAnimation->Object();
  // Without a bat she keeps the depth that the leap gave her. With one, only her skeleton's z
  // changes: a bat at z = -5 puts her at -4.9, and her x and y stay.
  if (Bat_Controller* bat = Bat_Controller::instance.Get()) {
    Vec3 position = skeleton.Position();
    position.z = bat->Object().Position().z + kBehindBat;
    skeleton.SetPosition(position);
  }
  FinishTreatment(AnimalVoices::Praise::CutsIn);
}

}  // namespace pip
