/*
 * Leads the bear's treatment from the bag to his sleep. The steps wait in a list: the shovel comes
 * first, and once the den is dug the shovel hides, then the bag, and only the bag's going brings
 * on the stones. From there the controllers pass the turn along by callbacks, stones to leaves and
 * leaves to the bear lying down. Digging is driven from here, as each update of a held shovel asks
 * the den whether its working point is inside.
 */
#include "worlds/winter/bear/bear.h"

#include "framework/config/config_main.h"
#include "journey/animals/meeting.h"
#include "journey/medical/instrument_shovel.h"

namespace pip {

namespace {

constexpr AnimalVoices kVoices{.find = VOICE_TYPE::WINTER_FIND_BEAR,
                               .problem = VOICE_TYPE::WINTER_PROBLEM_BEAR,
                               .help = VOICE_TYPE::WINTER_HELP_BEAR,
                               .sad = SOUND_TYPE::ANIMAL_SAD_BEAR,
                               .happy = SOUND_TYPE::ANIMAL_HAPPY_BEAR};

using TakenBy = AnimalsGeneralMedical::TakenBy;
constexpr AnimalsGeneralMedical::Arrival kArrivals[] = {
    {MEDICAL_ITEMS_TYPE::shovel, TakenBy::drag, VOICE_TYPE::WINTER_BEAR_DEN}};

constexpr float kFaceBack = 1;
constexpr float kToolBackAfter = 0.2f;
constexpr float kAfterSleep = 1;  // the least wait after he has lain down, before the meeting ends

}  // namespace

Winter_Animals_Bear::Winter_Animals_Bear() : Patient(kVoices) {}

// --- The course of the treatment

void Winter_Animals_Bear::OnStart() {
  Patient::OnStart();
  const float x = Object().Position().x;
  const float width = ConfigMain::CameraSize().x;
  // Clears a full view's width to his left and half a width to his right: at x 2000 with a view
  // 1000 wide, that is from 1000 to 2500.
  RemoveDecorationsBetween(x - width, x + width / 2);
  // Nor does a hut or pond of the plain peep out behind the den and him.
  RemoveDecorationsBehind(script_BearDenController->spriteDenBack->Bounds(), CameraPointOf(Object()));
  Animation().Sad(kSadAfter);
  script_BearStonesController->OnBearStonesControllerComplete = Call(&Bear::OnBearStonesControllerComplete);
  script_BearLeafController->OnBearLeafControllerComplete = Call(&Bear::OnBearLeafControllerComplete);
  // The order of this list is the order of the treatment, so a new step belongs at its place in
  // the course.
  for (const auto step : {&Bear::ShowShovel, &Bear::ShowStones}) list_ShowFunction.push_back(Call(step));
}

void Winter_Animals_Bear::BeginTreatment() {
  Animation().Normal();
  Bag().Show();
}

void Winter_Animals_Bear::ShowShovel() { ShowMedicalItem(*GetMedicalItem(MEDICAL_ITEMS_TYPE::shovel)); }

void Winter_Animals_Bear::OnMedicalShowComplete(MedicalMain& item) {
  // The den starts to pulse only now, when there is a shovel to dig it with.
  if (item.selfItemType == MEDICAL_ITEMS_TYPE::shovel) script_BearDenController->StartDenFade();
  WelcomeArrival(item, kArrivals);
}

void Winter_Animals_Bear::OnMedicalHideComplete(MedicalMain& item) {
  // Each hiding sets off the next: the shovel sends the bag away, and the bag's end calls for the
  // next step. Without the bag's case the stones would not be asked for.
  switch (item.selfItemType) {
    case MEDICAL_ITEMS_TYPE::shovel:
      Bag().Hide();
      item.Object().Destroy();
      break;
    case MEDICAL_ITEMS_TYPE::bag:
      item.Object().Destroy();
      ShowItemNext();
      break;
    default:
      break;
  }
}

// He is moved to his place in the den, and its near side switched on, before the sleep clip
// starts, so that he lies down inside it.
void Winter_Animals_Bear::OnBearLeafControllerComplete() {
  SceneObject& puppet = selfAnim->Object();
  puppet.SetPosition(bearPositionGO->Position());
  puppet.SetRotation(bearPositionGO->Rotation());
  denFrontGO->SetActive(true);
  const float asleep = Animation().Sleep();
  Animation().Breathe();
  PlaySound(SOUND_TYPE::ITEM_SNORING, asleep);
  const float thanked = kVoices.Thank(AnimalVoices::Praise::CutsIn);
  // The meeting ends with the thanks if they outlast his lying down, and otherwise a second after
  // he lies: 4 seconds of lying down and 6 of thanks give 6, while 4 and 3 give 5.
  Invoke(&AnimalsGeneral::OnLevelComplete, thanked > asleep ? thanked : asleep + kAfterSleep);
}

// --- Gestures

void Winter_Animals_Bear::OnTouchableObjectTouchDown() {
  if (TappedItem() == &Bag()) OpenBag();
}

void Winter_Animals_Bear::OnMovingObjectTouchDown() { CheckShovelDown(TakeHold()); }

void Winter_Animals_Bear::OnMouseDownUpdate() { CheckShovelMove(HeldItem()); }

void Winter_Animals_Bear::OnMovingObjectTouchUp() { Release({&Bear::CheckShovelUp}); }

bool Winter_Animals_Bear::CheckShovelDown(MedicalMain* item) {
  return IfTool<InstrumentShovel>(item, [](InstrumentShovel& shovel) { shovel.PutUp(); });
}

// DenCheck does more than test: each call with the point inside counts as a step of digging, so it
// must be called just once per update. After the last stage it returns false, which stops the
// digging motion.
bool Winter_Animals_Bear::CheckShovelMove(MedicalMain* item) {
  return IfTool<InstrumentShovel>(item, [&](InstrumentShovel& shovel) {
    if (script_BearDenController->DenCheck(shovel.workPointsGO->Position())) {
      shovel.StartDig();
    } else {
      shovel.StopDig();
    }
  });
}

bool Winter_Animals_Bear::CheckShovelUp(MedicalMain* item) {
  return IfTool<InstrumentShovel>(item, [&](InstrumentShovel& shovel) {
    shovel.StopDig();
    shovel.PutDown();
    // An unfinished den keeps its progress, and the shovel stays on the drag list so that the
    // child can take it up again.
    if (!script_BearDenController->isDigComplete) return false;
    // Off the list first, so that the shovel cannot be picked up again while it waits to hide; its
    // hiding then moves the treatment on.
    script_MovingObjectController->RemoveObjectFromList(shovel.Object());
    shovel.Hide(kToolBackAfter);
    Animation().Happy();
    Animation().Normal(kFaceBack);
    PlayVoice(VOICE_TYPE::TRUE);
    return true;
  });
}

}  // namespace pip
