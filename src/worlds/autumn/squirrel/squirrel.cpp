/*
 * Leads the squirrel's treatment through its steps: sorting, raking, digging, sowing and watering.
 * OnStart queues the steps and links the floor, the containers and the seed to their handlers.
 * Gestures arrive as press, move and release, and are offered to one check per tool, which acts if
 * its tool is the one in hand. A release that completes a step takes the tool out of the drag
 * list, and the way to the next step leads through the bag. When the can is back the bag hides,
 * and its own hiding brings the thanks.
 */
#include "worlds/autumn/squirrel/squirrel.h"

#include "engine/log.h"
#include "framework/config/config_main.h"
#include "framework/stage/depth.h"
#include "journey/animals/meeting.h"
#include "journey/hero/bat_controller.h"
#include "journey/medical/instrument_rake.h"
#include "journey/medical/instrument_shovel.h"
#include "worlds/autumn/squirrel/squirrel_grain.h"
#include "worlds/autumn/squirrel/squirrel_watering_can_controller.h"

namespace pip {

namespace {

constexpr AnimalVoices kVoices{.find = VOICE_TYPE::AUTUMN_FIND_SQUIRREL,
                               .problem = VOICE_TYPE::AUTUMN_PROBLEM_SQUIRREL,
                               .help = VOICE_TYPE::AUTUMN_HELP_SQUIRREL,
                               .sad = SOUND_TYPE::ANIMAL_SAD_SQUIRREL,
                               .happy = SOUND_TYPE::ANIMAL_HAPPY_SQUIRREL};

using TakenBy = AnimalsGeneralMedical::TakenBy;
// What happens when an item has arrived: how it is taken, what is said and, for the bucket, a
// sound. The bucket itself is not taken in hand.
constexpr AnimalsGeneralMedical::Arrival kArrivals[] = {
    {MEDICAL_ITEMS_TYPE::bucket, TakenBy::nothing, VOICE_TYPE::AUTUMN_SQUIRREL_FIND, SOUND_TYPE::ITEM_BUCKET},
    {MEDICAL_ITEMS_TYPE::rake, TakenBy::drag, VOICE_TYPE::AUTUMN_SQUIRREL_LEAFS},
    {MEDICAL_ITEMS_TYPE::shovel, TakenBy::drag, VOICE_TYPE::AUTUMN_SQUIRREL_LAND},
    {MEDICAL_ITEMS_TYPE::watering_can, TakenBy::drag, VOICE_TYPE::AUTUMN_SQUIRREL_WATER},
    {MEDICAL_ITEMS_TYPE::grain, TakenBy::drag, VOICE_TYPE::AUTUMN_SQUIRREL_SEED}};

constexpr float kFaceBack = 1;
constexpr float kJoy = 2;
constexpr float kToolBackAfter = 0.2f;
constexpr float kHappyCallAfter = 0.5f;
constexpr float kSeedInFront = -depth::kStep;
// A divisor, not a distance: on the right a tenth of the camera's width is cleared.
constexpr float kDecorationsFromRight = 10;

}  // namespace

Autumn_Animals_Squirrel::Autumn_Animals_Squirrel() : Patient(kVoices) {}

// --- The course of the treatment

void Autumn_Animals_Squirrel::OnStart() {
  Patient::OnStart();
  RemoveDecorationObj();
  script_SquirrelLeafController->OnSquirrelObjectCheck = [self = Ref<Squirrel>(this)](SquirrelObject& piece) {
    // With the reference empty the answer is false, so the thing counts as not taken.
    return self && self->CheckObjects(piece);
  };
  script_SquirrelForestBucket->OnSquirrelForestBucketObjectComplete =
      Call(&Squirrel::OnSquirrelBucketObjectComplete);
  // Basket and bucket share one handler, since the last thing sorted may land in either.
  Bucket().OnBucketItemDropDown = Call(&Squirrel::OnSquirrelBucketObjectComplete);
  GetMedicalItem<SquirrelGrain>(MEDICAL_ITEMS_TYPE::grain)->OnSquirrelGrainGrowUpComplete =
      Call(&Squirrel::OnSquirrelGrainGrowUpComplete);
  // Both stay hidden until their step: the basket until ShowBuckets, the ground until ShowShovel.
  script_SquirrelForestBucket->Object().SetActive(false);
  script_SquirrelGroundController->Object().SetActive(false);
  // The order here is the order of the treatment. The seed has to come before the can, which
  // waters it.
  for (const auto step : {&Squirrel::ShowBuckets, &Squirrel::ShowRake, &Squirrel::ShowShovel,
                          &Squirrel::ShowGrain, &Squirrel::ShowWateringCan}) {
    list_ShowFunction.push_back(Call(step));
  }
  Animation().Sad(kSadAfter);
}

void Autumn_Animals_Squirrel::RemoveDecorationObj() {
  const float x = Object().Position().x;
  const float width = ConfigMain::CameraSize().x;
  // At x = 0 with a camera 2000 wide, this clears from -2000 to 200.
  RemoveDecorationsBetween(x - width, x + width / kDecorationsFromRight);
}

void Autumn_Animals_Squirrel::ShowBuckets() {
  Bucket().Show();
  const Vec3 at = selfAnim->Object().Position() + kBasketPlace;
  script_SquirrelForestBucket->Object().SetPosition(at);
  script_SquirrelForestBucket->Show(0);
}

void Autumn_Animals_Squirrel::ShowShovel() {
  // The ground must be there before the shovel can be tried on it.
  script_SquirrelGroundController->Object().SetActive(true);
  ShowMedicalItem(*GetMedicalItem(MEDICAL_ITEMS_TYPE::shovel));
}

void Autumn_Animals_Squirrel::OnMedicalShowComplete(MedicalMain& item) {
  // The floor opens even without a voice to say so.
  if (item.selfItemType == MEDICAL_ITEMS_TYPE::bucket) {
    // Until the bucket has arrived nothing can be lifted from the floor, as there would be nowhere
    // to put it.
    script_SquirrelLeafController->script_MovingObjectController->isWaitForMove = false;
  }
  WelcomeArrival(item, kArrivals);
}

bool Autumn_Animals_Squirrel::CheckObjects(SquirrelObject& piece) {
  SceneObject& object = piece.Object();
  // Both containers are asked, so a thing that touches both counts as rightly placed whichever
  // kind it is.
  const bool overBasket = script_SquirrelForestBucket->IsContaisCheck(object);
  const bool overBucket = Bucket().IsContainsCheck(object);
  if (!overBasket && !overBucket) {
    // Dropped beside both: the face returns to normal after a second and the floor is told that
    // nothing took the thing.
    Animation().Normal(kFaceBack);
    return false;
  }
  const bool kept = piece.ObjectType() == SquirrelObject::OBJECT_TYPE::usefull;
  if (kept ? overBasket : overBucket) {
    Animation().Happy();
    PlayVoice(VOICE_TYPE::TRUE);
  } else {
    Animation().Sad();
    PlayVoice(VOICE_TYPE::FALSE);
  }
  Animation().Normal(kFaceBack);
  // The kind of thing decides where it goes, not the place of the drop. Rubbish dropped on the
  // basket earns the sad face and the voice for a wrong answer, but still lands in the bucket and
  // counts as sorted.
  if (kept) {
    script_SquirrelForestBucket->AddObject(object, true);
  } else {
    Bucket().AddItems(object, true);
  }
  PlaySound(SOUND_TYPE::ITEM_BUCKET);
  return true;
}

void Autumn_Animals_Squirrel::OnSquirrelBucketObjectComplete(MedicalMain* /*item*/) {
  // Things still on their way in arrive after the last has been sorted: the sorting ends only once.
  if (script_SquirrelLeafController->ItemsCount() != 0 || isSortingOver) return;
  // Set before anything else, so that a later arrival from either container finds the sorting over
  // and does not hide and show things again.
  isSortingOver = true;
  script_SquirrelLeafController->EndSorting();
  script_SquirrelForestBucket->Hide(0);
  Bucket().Hide();
  Bag().Show();
  PlayVoice(VOICE_TYPE::TRUE);
}

void Autumn_Animals_Squirrel::OnSquirrelGrainGrowUpComplete() {
  PlaySound(SOUND_TYPE::STAR_BELL);
  const float t = PlaySound(kVoices.happy, kHappyCallAfter);
  // The praise waits for the time returned by the happy call, so that the two do not overlap, and
  // the line about the flower queues behind it.
  PlayVoice(VOICE_TYPE::TRUE, t);
  QueueVoice(VOICE_TYPE::AUTUMN_SQUIRREL_FLOWER);
  Animation().Happy();
  Animation().Normal(kJoy);
  BatAnimation().FaceHapy();
  // A can still in the hand is left there; CheckWateringCanUp sends it home on release, as the
  // flower is grown by then.
  if (!script_MovingObjectController->GetMoveObject()) PutCanAway();
}

void Autumn_Animals_Squirrel::PutCanAway() {
  auto* can = GetMedicalItem<SquirrelWateringCanController>(MEDICAL_ITEMS_TYPE::watering_can);
  if (!can) return;
  can->StopShower();
  SendCanHome(*can);
}

void Autumn_Animals_Squirrel::SendCanHome(SquirrelWateringCanController& can) {
  // Unlike the tools, the can flies back into the bag at its own size.
  script_MovingObjectController->RemoveObjectFromList(can.Object());
  can.Hide(Bag().Object().Position());
}

void Autumn_Animals_Squirrel::OnMedicalHideComplete(MedicalMain& item) {
  // What has gone decides what follows. After the rake or the shovel the bag can be tapped for the
  // next tool; after the can the bag itself leaves; after the bag the squirrel is healed. The
  // remaining items, such as the bucket, are simply destroyed.
  switch (item.selfItemType) {
    case MEDICAL_ITEMS_TYPE::rake:
    case MEDICAL_ITEMS_TYPE::shovel:
      item.Object().Destroy();
      SetBagTouchActive();
      break;
    case MEDICAL_ITEMS_TYPE::watering_can:
      item.Object().Destroy();
      Bag().Hide();
      break;
    case MEDICAL_ITEMS_TYPE::bag:
      // The bag is not destroyed here, because Healed does it.
      Healed();
      break;
    default:
      item.Object().Destroy();
      break;
  }
}

void Autumn_Animals_Squirrel::Healed() {
  Bag().Object().Destroy();
  const float time = FinishTreatment(AnimalVoices::Praise::Queued);
  LogInfo("The squirrel is thanked for " + std::to_string(time) + " s");
}

// --- Gestures

void Autumn_Animals_Squirrel::OnTouchableObjectTouchDown() {
  if (TappedItem() == &Bag()) OpenBag();
}

void Autumn_Animals_Squirrel::OnMovingObjectTouchDown() {
  MedicalMain* item = TakeHold();
  // The seed and the can need nothing special on being picked up, so they pass both checks
  // untouched.
  if (!CheckRakeDown(item)) CheckShovelDown(item);
}

// Digging is checked here and not in OnMovingObjectMove, so it does not hang on the finger's
// movement.
void Autumn_Animals_Squirrel::OnMouseDownUpdate() { CheckShovelMove(HeldItem()); }

void Autumn_Animals_Squirrel::OnMovingObjectMove() {
  MedicalMain* item = HeldItem();
  if (!CheckRakeMove(item)) CheckWateringCanMove(item);
}

void Autumn_Animals_Squirrel::OnMovingObjectTouchUp() {
  // Each check answers true when its release has completed the step, and false when the tool is
  // another one or there is work left.
  Release({&Squirrel::CheckRakeUp, &Squirrel::CheckShovelUp, &Squirrel::CheckGrainUp,
           &Squirrel::CheckWateringCanUp});
}

// --- The rake and the shovel

bool Autumn_Animals_Squirrel::CheckRakeDown(MedicalMain* item) {
  return IfTool<InstrumentRake>(item, [](InstrumentRake& rake) {
    PlaySound(SOUND_TYPE::TOOL_OTHER);
    rake.PutUp();
  });
}

bool Autumn_Animals_Squirrel::CheckShovelDown(MedicalMain* item) {
  return IfTool<InstrumentShovel>(item, [](InstrumentShovel& shovel) {
    PlaySound(SOUND_TYPE::TOOL_OTHER);
    shovel.PutUp();
  });
}

bool Autumn_Animals_Squirrel::CheckShovelMove(MedicalMain* item) {
  return IfTool<InstrumentShovel>(item, [&](InstrumentShovel& shovel) {
    SquirrelGroundController& ground = *script_SquirrelGroundController;
    if (ground.CheckShovel(*shovel.workPointsGO)) {
      shovel.StartDig();
      // The shovel's motion and the ground's digging are switched together, here and on release,
      // so that the hole does not grow under a resting shovel.
      ground.SetIsNeedDig(true);
      script_SquirrelDirtyController->GenerateDirty(shovel.workPointsGO->Position() + depth::kJustBehind);
    } else {
      shovel.StopDig();
      ground.SetIsNeedDig(false);
    }
  });
}

bool Autumn_Animals_Squirrel::CheckRakeMove(MedicalMain* item) {
  return IfTool<InstrumentRake>(item, [&](const InstrumentRake& rake) {
    // The leaves are tested against the rake's work point, not against the whole tool.
    if (rake.IsCanUse()) script_SquirrelLeafController->LeafClean(*rake.workPointsGO);
  });
}

bool Autumn_Animals_Squirrel::CheckWateringCanMove(MedicalMain* item) {
  return IfTool<SquirrelWateringCanController>(item, [&](SquirrelWateringCanController& can) {
    can.CheckShower(*script_SquirrelGroundController->selfSprite);
  });
}

bool Autumn_Animals_Squirrel::CheckRakeUp(MedicalMain* item) {
  return IfTool<InstrumentRake>(item, [&](InstrumentRake& rake) {
    // The rake is lowered on every release, even when leaves remain and it stays available for
    // another go.
    rake.PutDown();
    // Raking the last leaf is not enough: the step ends when the rake is let go with the floor clear.
    if (script_SquirrelLeafController->HasLeafs()) return false;
    script_MovingObjectController->RemoveObjectFromList(rake.Object());
    rake.Hide(kToolBackAfter);
    PlayVoice(VOICE_TYPE::TRUE);
    return true;
  });
}

bool Autumn_Animals_Squirrel::CheckShovelUp(MedicalMain* item) {
  return IfTool<InstrumentShovel>(item, [&](InstrumentShovel& shovel) {
    // Digging stops before the hole is judged, so letting go ends it whether or not the hole is
    // finished.
    shovel.StopDig();
    script_SquirrelGroundController->SetIsNeedDig(false);
    shovel.PutDown();
    if (!script_SquirrelGroundController->IsDug()) return false;
    script_MovingObjectController->RemoveObjectFromList(shovel.Object());
    shovel.Hide(kToolBackAfter);
    PlayVoice(VOICE_TYPE::TRUE);
    return true;
  });
}

bool Autumn_Animals_Squirrel::CheckGrainUp(MedicalMain* item) {
  return IfTool<SquirrelGrain>(item, [&](SquirrelGrain& seed) {
    const Sprite& hole = *script_SquirrelGroundController->selfSprite;
    // A seed dropped outside the hole stays in the drag list and can be tried again.
    if (!hole.Bounds().Contains(seed.Object().Position().xy())) return false;
    SceneObject& spot = script_SquirrelGroundController->Object();
    // As a child of the ground the seed keeps its place there; it is then set on the hole's
    // centre, one depth step in front so that the hole does not cover it.
    seed.Object().SetParent(spot);
    seed.Object().SetPosition(hole.Object().Position() + Vec3{0, 0, kSeedInFront});
    seed.Grow();
    script_MovingObjectController->RemoveObjectFromList(seed.Object());
    // The seed stays in the ground and never returns to the bag, so the bag is opened to taps here
    // and not in OnMedicalHideComplete.
    SetBagTouchActive();
    PlaySound(SOUND_TYPE::ITEM_STONE);
    PlayVoice(VOICE_TYPE::TRUE);
    return true;
  });
}

bool Autumn_Animals_Squirrel::CheckWateringCanUp(MedicalMain* item) {
  return IfTool<SquirrelWateringCanController>(item, [&](SquirrelWateringCanController& can) {
    can.StopShower();
    // Released too early, the can stops pouring but stays in the drag list, and watering can go on
    // with the next hold.
    if (!can.script_SquirrelGrain->IsGrowUpComplete()) return false;
    SendCanHome(can);
    return true;
  });
}

}  // namespace pip
