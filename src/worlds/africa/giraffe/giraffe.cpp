/*
 * Leads the giraffe's treatment as a chain of callbacks. OnStart lists the steps; an item's
 * arrival goes to OnMedicalShowComplete, its release to the Check methods, and its departure to
 * OnMedicalHideComplete, which sets off what follows. Tools overlap: the thermometer stays on
 * until the ice has done its work, and the ice until the tablet bottle has gone. During the nose
 * stage the bucket stands in for the bag, and wipesCount tells when the empty box may follow the
 * wipes into it.
 */
#include "worlds/africa/giraffe/giraffe.h"

#include "engine/camera.h"
#include "framework/stage/depth.h"
#include "journey/hero/bat_controller.h"
#include "journey/medical/medical_scraft.h"
#include "journey/medical/medical_wipes.h"

namespace pip {

namespace {

constexpr AnimalVoices kVoices{.find = VOICE_TYPE::AFRICA_FIND_GIRAFFE,
                               .problem = VOICE_TYPE::AFRICA_PROBLEM_GIRAFFE,
                               .help = VOICE_TYPE::AFRICA_HELP_GIRAFFE,
                               .sad = SOUND_TYPE::ANIMAL_SAD_GIRAFFE,
                               .happy = SOUND_TYPE::ANIMAL_HAPPY_GIRAFFE};

using enum AnimalsGeneralMedical::TakenBy;
constexpr AnimalsGeneralMedical::Arrival kArrivals[] = {
    {MEDICAL_ITEMS_TYPE::temp, drag, VOICE_TYPE::AFRICA_GIRAFFE_TEMP},
    {MEDICAL_ITEMS_TYPE::ice, drag, VOICE_TYPE::AFRICA_GIRAFFE_ICE},
    {MEDICAL_ITEMS_TYPE::wipes_box, tap, VOICE_TYPE::AFRICA_GIRAFFE_NOSE},
    {MEDICAL_ITEMS_TYPE::tablet_bottle, tapOnCollider, VOICE_TYPE::AFRICA_GIRAFFE_TABLET,
     SOUND_TYPE::ITEM_GLASS},
    {MEDICAL_ITEMS_TYPE::scraft, drag, VOICE_TYPE::AFRICA_GIRAFFE_SCARF}};

constexpr float kJoyAfterWipes = 1;
constexpr float kPauseBeforeScarves = 2;

// The row of scarves: from the giraffe across, and from the bottom of the view up.
constexpr Vec3 kFirstScarf{-730, 100, -5};
// The first three scarves stand at -730, -490 and -250 from the giraffe's x.
constexpr float kScarfSpacing = 240;

}  // namespace

Africa_Animals_Girafe::Africa_Animals_Girafe() : Patient(kVoices) {}

// --- The course of the treatment

void Africa_Animals_Girafe::OnStart() {
  Patient::OnStart();
  // The order here is the order of the treatment, and later steps lean on earlier ones: ShowIce,
  // for one, hands the ice the thermometer.
  for (const auto step : {&Giraffe::ShowTemp, &Giraffe::ShowIce, &Giraffe::ShowWipesBox,
                          &Giraffe::ShowTabletBottle, &Giraffe::ShowScraft}) {
    list_ShowFunction.push_back(Call(step));
  }
  Animation().Sad();
  Animation().SpotShow();
  Animation().SpotNoseShow();
}

void Africa_Animals_Girafe::StartGame() {
  Patient::StartGame();
  Animation().SnizeStart();
}

void Africa_Animals_Girafe::SkipGame() {
  Patient::SkipGame();
  Animation().SnizeStop();
  Animation().Sad();
}

void Africa_Animals_Girafe::OnMedicalShowComplete(MedicalMain& item) {
  // The tablet comes with the bottle and not through a step of its own, so its arrival is routed
  // back into this same method.
  if (item.selfItemType == MEDICAL_ITEMS_TYPE::tablet_bottle)
    Tablet().OnMedicalShowComplete = Call(&Giraffe::OnMedicalShowComplete);
  WelcomeArrival(item, kArrivals);
}

void Africa_Animals_Girafe::OnMedicalHideComplete(MedicalMain& item) {
  switch (item.selfItemType) {
    case MEDICAL_ITEMS_TYPE::temp:
      // SnotShow returns its clip's length, which serves as the delay before the bag can be
      // tapped.
      Invoke(&AnimalsGeneralMedical::SetBagTouchActive, Animation().SnotShow());
      break;
    case MEDICAL_ITEMS_TYPE::bucket:
      // Brings back the bag that CheckWipesMove hid to make way for the bucket.
      Bag().Show();
      Animation().Happy();
      Animation().Normal(kJoyAfterWipes);
      break;
    case MEDICAL_ITEMS_TYPE::tablet_bottle:
      item.Object().SetActive(false);
      Animation().Normal();
      // The ice has been on the giraffe since CheckIceUp. Once it is back in the bag, the case
      // below goes on to the scarves.
      ReturnToBag(Ice(), depth::kJustBehind);
      break;
    case MEDICAL_ITEMS_TYPE::ice:
      HideBagAndCap();
      Invoke(&AnimalsGeneral::ShowItemNext, kPauseBeforeScarves);
      break;
    case MEDICAL_ITEMS_TYPE::scraft:
      // Reached once, because CheckScraftUp gives this callback to a single one of the sinking
      // scarves.
      OnHealed();
      break;
    default:
      break;
  }
}

// The happy sound and the return to the normal face both wait for the time that FinishTreatment
// returns.
void Africa_Animals_Girafe::OnHealed() {
  DestroyKit();
  const float time = FinishTreatment(AnimalVoices::Praise::Queued);
  PlaySound(kVoices.happy, time);
  Animation().Normal(time);
  BatAnimation().FaceNormal();
}

// --- Gestures

void Africa_Animals_Girafe::OnTouchableObjectTouchDown() {
  MedicalMain* item = TappedItem();
  // A tap that hit no item gives null, which fails every cast and so does nothing.
  if (auto* bottle = dynamic_cast<MedicalTabletBottle*>(item)) {
    bottle->Open();
    // Stops watching the bottle, so a second tap cannot open it again.
    script_TouchableObjectController->RemoveWatchObject(bottle->Object());
    PlaySound(SOUND_TYPE::STAR_BUBBLE);
  } else if (dynamic_cast<MedicalWipesBox*>(item)) {
    TakeWipe();
  } else if (dynamic_cast<MedicalBag*>(item)) {
    OpenBag();
  }
}

void Africa_Animals_Girafe::OnMovingObjectTouchDown() {
  MedicalMain* item = TakeHold();
  if (!item) return;
  PlaySound(SOUND_TYPE::TOOL_OTHER);
  switch (item->selfItemType) {
    case MEDICAL_ITEMS_TYPE::temp:
      Animation().SnizeStop();
      Animation().MouthOpen();
      break;
    case MEDICAL_ITEMS_TYPE::ice:
      Animation().SpotFlash();
      break;
    case MEDICAL_ITEMS_TYPE::wipes:
      // A dirty wipe has already done its work and is on its way to the bucket, so picking it up
      // again does not make the nose run.
      if (!item->Script_ChildObject<MedicalWipes>()->IsDirty()) Animation().SnotRun();
      break;
    case MEDICAL_ITEMS_TYPE::tablet:
      // A tablet that cannot be taken yet is dropped at once, and the mouth stays as it is.
      if (Tablet().IsCanGet()) {
        Animation().MouthOpen();
      } else {
        LetGoAtGrabDepth();
      }
      break;
    default:
      break;
  }
}

void Africa_Animals_Girafe::OnMovingObjectTouchUp() {
  Release({&Giraffe::CheckTemp, &Giraffe::CheckIceUp, &Giraffe::CheckWipesUp, &Giraffe::CheckTabletUp,
           &Giraffe::CheckScraftUp});
}

// StartPos is the item's spot on the giraffe, not the place it was picked up from: TakeWipe and
// ShowScraft set it to the nose and the neck. Off the list, the item can no longer be dragged
// away.
void Africa_Animals_Girafe::Wear(MedicalItems& item) {
  script_MovingObjectController->RemoveObjectFromList(item.Object());
  item.Object().SetPosition(item.StartPos());
}

// --- The thermometer and the ice

bool Africa_Animals_Girafe::CheckTemp(MedicalMain* item) {
  return IfTool<MedicalTemp>(item, [&](MedicalTemp& temp) {
    // A miss undoes what picking up the thermometer did: the sneezing that stopped there starts
    // again.
    if (!temp.CheckPosition()) {
      Animation().Sad();
      Animation().SnizeStart();
      return false;
    }
    Animation().SnizeStop();
    Animation().MouthOpen();
    Wear(temp);
    PlayVoice(VOICE_TYPE::TRUE);
    temp.OnTempScriptComplete = Call(&Giraffe::OnTempScriptComplete);
    temp.StartShake(MedicalTemp::CHANGE_TYPE::increase);
    return true;
  });
}

void Africa_Animals_Girafe::ShowIce() {
  // The ice is given the thermometer before it is shown; CheckTemp left that on the giraffe, and
  // it goes back only in OnIceScriptComplete.
  Ice().SetScript_MedicalTemp(Temp());
  ShowMedicalItem(Ice());
}

bool Africa_Animals_Girafe::CheckIceUp(MedicalMain* item) {
  return IfTool<MedicalIce>(item, [&](MedicalIce& ice) {
    Animation().SpotFlashStop();
    if (!ice.CheckPosition()) {
      // Picking up the ice left the thermometer in place, so a miss returns to the open mouth.
      Animation().MouthOpen();
      return false;
    }
    Animation().SpotHide();
    Wear(ice);
    ice.OnIceScriptComplete = Call(&Giraffe::OnIceScriptComplete);
    ice.StartScript();
    PlaySound(SOUND_TYPE::TOOL_WATER);
    PlayVoice(VOICE_TYPE::TRUE);
    return true;
  });
}

// Sends the thermometer back while the ice stays on. It is measured first, then scaled against the
// bag, and the measured offset is taken off the target so that it lands on the bag, just behind
// it.
void Africa_Animals_Girafe::OnIceScriptComplete() {
  MedicalTemp& temp = Temp();
  temp.script_objectSizeGetter->GetObjectSize();
  const float scale = CalcufateSize(temp, Bag());
  temp.Object().SetLocalScale({scale, scale, scale});
  temp.Hide(Bag().Object().Position() - Vec3{temp.script_objectSizeGetter->Offset(), 0} + depth::kJustBehind);
  Animation().Happy();
}

// --- The wipes

void Africa_Animals_Girafe::TakeWipe() {
  MedicalWipes* wipe = WipesBox().CreateWipes();
  // No wipe, no count: wipesCount must match the wipes that really came out.
  if (!wipe) return;
  ++wipesCount;
  wipe->SetStartPos(nosePointGO->Position());
  // Subtracting the step behind puts the wipe just in front of its box.
  wipe->Object().SetPosition(WipesBox().Object().Position() - depth::kJustBehind);
  // The finger that tapped the box goes on to drag the wipe.
  script_MovingObjectController->AddObjectToList(wipe->Object());
  script_MovingObjectController->SetMovingObject(wipe->Object());
  Animation().SnotRun();
  PlaySound(SOUND_TYPE::ITEM_NAPKIN);
}

// Runs on each move of the drag, so the dirty flag makes sure that one wipe swaps bag for bucket
// once, while the nose-blowing may be asked for again and again.
bool Africa_Animals_Girafe::CheckWipesMove(MedicalMain* item) {
  return IfTool<MedicalWipes>(item, [&](MedicalWipes& wipe) {
    if (!wipe.CheckPosition()) return false;
    Animation().SnotHeadShake();
    if (!wipe.IsDirty()) {
      wipe.SetIsDirty(true);
      Bag().Hide();
      Bucket().OnBucketItemDropDown = Call(&Giraffe::OnBucketItemDropDown);
      Bucket().Show();
    }
    return true;
  });
}

bool Africa_Animals_Girafe::CheckWipesUp(MedicalMain* item) {
  return IfTool<MedicalWipes>(item, [&](MedicalWipes& wipe) {
    // A wipe let go before it touched the nose stays on the drag list and can be used again.
    if (!wipe.IsDirty()) {
      Animation().SnotShow();
      return false;
    }
    if (!Bucket().AddItems(wipe.Object(), false)) return false;
    script_MovingObjectController->RemoveObjectFromList(wipe.Object());
    // The last wipe out of the box ends the red nose; before that, the nose goes on needing care.
    if (WipesBox().IsBoxEmpty()) {
      Animation().SpotNoseHide();
    } else {
      Animation().SnotShow();
    }
    return true;
  });
}

void Africa_Animals_Girafe::OnBucketItemDropDown(MedicalMain* item) {
  if (dynamic_cast<MedicalWipesBox*>(item)) {
    Bucket().Hide();
  } else if (dynamic_cast<MedicalWipes*>(item)) {
    --wipesCount;
    // Both tests are needed. With two wipes out and the box empty, the first landing takes the
    // count from 2 to 1 and nothing happens; the second takes it to 0 and the box follows. A count
    // of 0 with wipes left in the box means that more will come. The box's own landing then hides
    // the bucket.
    if (wipesCount == 0 && WipesBox().IsBoxEmpty()) Bucket().AddItems(WipesBox().Object(), true);
  }
}

// --- The tablet

void Africa_Animals_Girafe::ShowTabletBottle() {
  // Keeps taps on the bag from doing anything while the tablet is given.
  script_TouchableObjectController->RemoveWatchObject(Bag().Object());
  Bottle().SetScript_MedicalTablet(Tablet());
  ShowMedicalItem(Bottle());
}

bool Africa_Animals_Girafe::CheckTabletUp(MedicalMain* item) {
  return IfTool<MedicalTablet>(item, [&](MedicalTablet& tablet) {
    if (!tablet.CheckPosition()) {
      Animation().Sad();
      return false;
    }
    PlaySound(SOUND_TYPE::ITEM_SWALLOWING);
    PlayVoice(VOICE_TYPE::TRUE);
    Animation().Happy();
    Bottle().Close();
    // The tablet is gone after this, so the course goes on from the bottle's hiding, not the
    // tablet's.
    tablet.Object().Destroy();
    return true;
  });
}

// --- The scarves

void Africa_Animals_Girafe::ShowScraft() {
  script_TouchableObjectController->RemoveAllWatchObject();
  // The row starts 730 to the left of the giraffe and 100 above the lower edge of the view,
  // wherever the camera stands.
  Vec3 place = kFirstScarf + Vec3{Object().Position().x, Camera::Main().View().Bottom(), 0};
  for (int colour = 1; colour <= MedicalScraft::kColours; ++colour, place.x += kScarfSpacing) {
    auto& scarf = Instantiate<MedicalScraft>(prefab_Scraft);
    scarf.Object().SetPosition(place);
    scarf.SetScraftColor(colour);
    scarf.SetStartPos(neckPointGO->Position());
    scarf.OnMedicalShowComplete = Call(&Giraffe::OnMedicalShowComplete);
    scarf.Show();
  }
}

bool Africa_Animals_Girafe::CheckScraftUp(MedicalMain* item) {
  return IfTool<MedicalScraft>(item, [&](MedicalScraft& chosen) {
    if (!chosen.CheckPosition()) return false;
    chosen.Object().SetParent(Object());
    // Wear takes the chosen scarf off the drag list, which is what keeps the loop below from
    // hiding it with the others.
    Wear(chosen);

    bool first = true;
    for (const auto& object : script_MovingObjectController->GetListGO()) {
      auto* other = object ? object->Get<MedicalScraft>() : nullptr;
      if (!other) continue;
      other->Hide();
      // They all sink together, and one of them says when that is over.
      if (std::exchange(first, false)) other->OnMedicalHideComplete = Call(&Giraffe::OnMedicalHideComplete);
    }
    script_MovingObjectController->RemoveAllObjectFromList();

    Animation().Happy();
    BatAnimation().FaceHapy();
    PlayVoice(VOICE_TYPE::TRUE);
    PlaySound(SOUND_TYPE::STAR_BELL);
    return true;
  });
}

}  // namespace pip
