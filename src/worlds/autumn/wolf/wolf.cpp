/*
 * Runs the wolf's dental treatment from his walk in to his walk out. Timed callbacks lead from the
 * walk to the close-up of the mouth, where the steps queued by OnStart follow one another.
 * Gestures are offered to one rule per tool; the mouth controller holds what is still wrong, and a
 * release that finds nothing left sends the tool away with praise. When a tool has hidden,
 * OnMedicalHideComplete opens the way onward. After the last filling the stars shine, the body
 * replaces the head and he walks back.
 */
#include "worlds/autumn/wolf/wolf.h"

#include <numeric>
#include <vector>

#include "engine/camera.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "framework/anim/skeleton_anim_tools.h"
#include "framework/audio/play.h"
#include "framework/stage/depth.h"
#include "journey/hero/bat_controller.h"
#include "journey/medical/medical_drilling_machine.h"
#include "journey/medical/medical_odontolith.h"
#include "journey/medical/medical_toothbrush.h"
#include "journey/medical/medical_toothpaste.h"
#include "journey/medical/medical_tweezers.h"

namespace pip {

namespace {

constexpr AnimalVoices kVoices{.find = VOICE_TYPE::AUTUMN_FIND_WOLF,
                               .problem = VOICE_TYPE::AUTUMN_PROBLEM_WOLF,
                               .help = VOICE_TYPE::AUTUMN_HELP_WOLF,
                               .sad = SOUND_TYPE::ANIMAL_SAD_WOLF,
                               .happy = SOUND_TYPE::ANIMAL_HAPPY_WOLF};

using enum AnimalsGeneralMedical::TakenBy;
// The brush waits for its paste; the tube, like every other piece that is not listed, is dragged.
constexpr AnimalsGeneralMedical::Arrival kArrivals[] = {
    {MEDICAL_ITEMS_TYPE::tweezers, drag, VOICE_TYPE::AUTUMN_WOLF_TWEEZERS},
    {MEDICAL_ITEMS_TYPE::odontolith, drag, VOICE_TYPE::AUTUMN_WOLF_STONE},
    {MEDICAL_ITEMS_TYPE::toothbrush, nothing, VOICE_TYPE::AUTUMN_WOLF_TOOTHPASTE},
    {MEDICAL_ITEMS_TYPE::drilling_machine, drag, VOICE_TYPE::AUTUMN_WOLF_CARIES}};

constexpr float kWalkTime = 1;
constexpr float kPauseBeforeCloseUp = 0.5f;
constexpr float kPauseBeforeWalkOut = 0.5f;
constexpr float kJoyTime = 1;
// Measured in a straight line: a tube 60 across and 80 up from the bristles is exactly 100 away,
// which is still too far, since CheckToothpasteMove needs less.
constexpr float kPasteReach = 100;
constexpr Vec3 kBesideTheBristles{-40, 20, 0};
// The fillings: two rows of three, that far below the bat, with gaps of kFillingGap.
constexpr float kFillingsBelowBat = 300;
constexpr float kFillingGap = 40;
constexpr float kFillingDelay = 0.1f;
constexpr float kFillingHintDelay = 0.6f;
constexpr float kSparklesFor = 3;
constexpr float kCloseUpFor = 5;

}  // namespace

Autumn_Animals_Wolf::Autumn_Animals_Wolf() : Patient(kVoices) {}

// --- The course of the treatment

void Autumn_Animals_Wolf::OnStart() {
  Patient::OnStart();
  // The order here is the order of the treatment. The drill has to come before the fillings,
  // because only a drilled hole asks for one, and the stars come last because they lead to
  // HideWolfHead.
  for (const auto step : {&Wolf::ShowTweezers, &Wolf::ShowOdontolith, &Wolf::ShowToothCleanerTool,
                          &Wolf::ShowDrillingMachine, &Wolf::ShowFilling, &Wolf::ShowCompleteStars}) {
    list_ShowFunction.push_back(Call(step));
  }
  Body().Sad(kSadAfter);
}

void Autumn_Animals_Wolf::WalkTo(Vec2 place, void (Wolf::*onArrived)()) {
  Body().MoveStart();
  // The place is local to his holder, so WolfComeOut can send him back to the holder's origin with
  // a zero vector. The Move animation goes on until the arrival callback calls MoveStop.
  tween::MoveTo(selfAnim->Object(), tween::XY(place),
                {.time = kWalkTime, .ease = Ease::Linear, .local = true, .onComplete = Call(onArrived)});
}

void Autumn_Animals_Wolf::WolfComeIn() { WalkTo(kComeInPlace, &Wolf::OnWolfComeInComplete); }

void Autumn_Animals_Wolf::OnWolfComeInComplete() {
  Body().MoveStop();
  Invoke(&Wolf::ShowWolfHead, kPauseBeforeCloseUp);
}

void Autumn_Animals_Wolf::ShowWolfHead() {
  // Switching the mouth's object on for the first time runs its OnStart, which deals out the stuck
  // items and the tooth problems that the later steps count.
  Mouth().Object().SetActive(true);
  selfAnim->Object().SetActive(false);
  ShowBagAndCap();
}

void Autumn_Animals_Wolf::HideWolfHead() {
  // Hidden while the body is still switched off, so that he reappears without the bandage.
  SkeletonAnimTools::GetBone(*selfAnim, "Bandage")->shown = false;
  Mouth().Object().SetActive(false);
  selfAnim->Object().SetActive(true);
  Invoke(&Wolf::WolfComeOut, kPauseBeforeWalkOut);
}

void Autumn_Animals_Wolf::WolfComeOut() {
  PlaySound(kVoices.happy);
  WalkTo({}, &Wolf::OnWolfComeOutComplete);
  Body().Happy();
}

void Autumn_Animals_Wolf::OnWolfComeOutComplete() {
  Body().MoveStop();
  Body().Normal();
  FinishTreatment(AnimalVoices::Praise::CutsIn);
}

void Autumn_Animals_Wolf::ShowToothCleanerTool() {
  ShowMedicalItem(*GetMedicalItem(MEDICAL_ITEMS_TYPE::toothbrush));
  ShowMedicalItem(*GetMedicalItem(MEDICAL_ITEMS_TYPE::toothpaste));
}

void Autumn_Animals_Wolf::OnMedicalShowComplete(MedicalMain& item) { WelcomeArrival(item, kArrivals); }

// Decides what a vanished item sets free, then destroys it. The cap brings on the next step and
// the bag nothing; the tube lets the brush be dragged, which it could not be on arrival; any other
// tool makes the bag ready for another tap.
void Autumn_Animals_Wolf::OnMedicalHideComplete(MedicalMain& item) {
  switch (item.selfItemType) {
    case MEDICAL_ITEMS_TYPE::cap:
      ShowItemNext();
      break;
    case MEDICAL_ITEMS_TYPE::bag:
      break;
    case MEDICAL_ITEMS_TYPE::toothpaste:
      if (MedicalToothbrush* brush = Toothbrush())
        script_MovingObjectController->AddObjectToList(brush->Object());
      break;
    default:
      SetBagTouchActive();
  }
  item.Object().Destroy();
}

void Autumn_Animals_Wolf::ShowFilling() {
  std::vector<int> colours(kFillings);
  std::iota(colours.begin(), colours.end(), 1);
  std::vector<Ref<WolfFilling>> fillings;
  for (int i = 0; i < kFillings; ++i) {
    auto& filling = Instantiate<WolfFilling>(prefab_Filling);
    filling.SetColor(TakeRandom(colours));
    fillings.push_back(filling);
  }

  // The block of three columns is centred between the view's left edge and the mouth's.
  const float width = fillings.front()->selfSprite->Size().x;
  const float step = width + kFillingGap;
  const float left = Camera::Main().View().Left();
  const float mouth = Mouth().selfAnim->Object().Position().x - Mouth().selfAnim->Bounds().width / 2;
  // With fillings 100 wide, the view's edge at -500 and the mouth's at 0, the block is 380 wide
  // and the step 140: the columns stand at -390, -250 and -110, the middle one halfway between the
  // edges.
  const float firstX = left + (mouth - left) / 2 - (3 * width + 2 * kFillingGap) / 2 + width / 2;
  const float topY = TheBat().Object().Position().y - kFillingsBelowBat;
  // In front of the bag, which stays beside them, so that none is partly hidden.
  for (int i = 0; i < kFillings; ++i) {
    // Index 4 gives column 1, row 1, both counted from 0. The position must be set before Show,
    // which takes the present height as the place to rise to.
    fillings[i]->Object().SetPosition({firstX + step * static_cast<float>(i % 3),
                                       topY - step * static_cast<float>(i / 3), depth::kBeforeTheKit});
  }

  float delay = 0;
  while (!fillings.empty()) {
    WolfFilling& filling = *TakeRandom(fillings);
    filling.Show(delay);
    script_TouchableObjectController->AddWatchObject(filling.Object(), filling);
    delay += kFillingDelay;
  }
  PlayVoice(VOICE_TYPE::AUTUMN_WOLF_PLOMB, kFillingHintDelay);
}

void Autumn_Animals_Wolf::ShowCompleteStars() {
  script_MagicStarCloud->Object().SetActive(true);
  script_MagicStarCloud->ShineStop(kSparklesFor);
  Invoke(&Wolf::HideWolfHead, kCloseUpFor);
}

void Autumn_Animals_Wolf::Praise() {
  Head().BigFaceHapy();
  // The face turns sad again after the delay, because the toothache lasts until the last filling
  // is in.
  Head().Sad(kJoyTime);
  PlayVoice(VOICE_TYPE::TRUE);
}

MedicalToothbrush* Autumn_Animals_Wolf::Toothbrush() const {
  return GetMedicalItem<MedicalToothbrush>(MEDICAL_ITEMS_TYPE::toothbrush);
}

// --- Gestures

void Autumn_Animals_Wolf::OnMovingObjectTouchDown() {
  MedicalMain* item = TakeHold();
  if (!item) return;
  if (CheckOdontolithDown(item) || CheckToothpasteDown(item) || CheckDrillingDown(item) ||
      CheckTweezersDown(item)) {
    return;
  }
  CheckToothbrushDown(item);
}

void Autumn_Animals_Wolf::OnMovingObjectMove() {
  MedicalMain* item = HeldItem();
  if (CheckTweezersMove(item) || CheckOdontolithMove(item) || CheckToothpasteMove(item)) return;
  CheckToothbrushMove(item);
}

// The drill is absent from OnMovingObjectMove and wears caries down from here instead. Calling its
// rule from both would add strokes and clear a tooth too soon.
void Autumn_Animals_Wolf::OnMouseDownUpdate() { CheckDrillingMove(HeldItem()); }

void Autumn_Animals_Wolf::OnMovingObjectTouchUp() {
  Release({&Wolf::CheckTweezersUp, &Wolf::CheckOdontolithUp, &Wolf::CheckToothpasteUp,
           &Wolf::CheckToothbrushUp, &Wolf::CheckDrillingUp});
}

void Autumn_Animals_Wolf::OnTouchableObjectTouchDown() {
  const auto& hits = script_TouchableObjectController->List_touched_objects();
  if (hits.empty()) return;
  Component* tapped = hits.front().SelfComponent<Component>();
  if (CheckFillingDown(tapped)) return;
  if (tapped && tapped == &Bag()) OpenBag();
}

// --- Picking a tool up

bool Autumn_Animals_Wolf::CheckOdontolithDown(MedicalMain* item) {
  return IfTool<MedicalOdontolith>(item, [](MedicalOdontolith& scaler) {
    PlaySound(SOUND_TYPE::TOOL_METALL);
    scaler.PutUp();
  });
}

bool Autumn_Animals_Wolf::CheckToothpasteDown(MedicalMain* item) {
  return IfTool<MedicalToothpaste>(item, [](MedicalToothpaste& tube) {
    PlaySound(SOUND_TYPE::TOOL_OTHER);
    tube.PutUp();
  });
}

bool Autumn_Animals_Wolf::CheckDrillingDown(MedicalMain* item) {
  return IfTool<MedicalDrillingMachine>(item, [](MedicalDrillingMachine& drill) {
    PlaySound(SOUND_TYPE::TOOL_METALL);
    drill.PutUp();
  });
}

bool Autumn_Animals_Wolf::CheckTweezersDown(MedicalMain* item) {
  return IfTool<MedicalTweezers>(item, [](MedicalTweezers&) { PlaySound(SOUND_TYPE::TOOL_METALL); });
}

bool Autumn_Animals_Wolf::CheckToothbrushDown(MedicalMain* item) {
  return IfTool<MedicalToothbrush>(item, [](MedicalToothbrush&) { PlaySound(SOUND_TYPE::TOOL_METALL); });
}

// --- Working

bool Autumn_Animals_Wolf::CheckTweezersMove(MedicalMain* item) {
  return IfTool<MedicalTweezers>(item, [&](MedicalTweezers& tweezers) {
    // One item at a time: while the tweezers hold something, passing over another leaves it in
    // place.
    if (tweezers.TweezersObjScript()) return;
    if (WolfItem* stuck = Mouth().CheckTweezersItem(tweezers)) tweezers.AddItemObject(*stuck);
  });
}

bool Autumn_Animals_Wolf::CheckOdontolithMove(MedicalMain* item) {
  return IfTool<MedicalOdontolith>(item, [&](MedicalOdontolith& scaler) { Mouth().CheckStone(scaler); });
}

bool Autumn_Animals_Wolf::CheckToothpasteMove(MedicalMain* item) {
  MedicalToothbrush* brush = Toothbrush();
  if (!brush) return false;
  return IfTool<MedicalToothpaste>(item, [&](MedicalToothpaste& tube) {
    const Vec3 bristles = brush->workpointGO->Position();
    if (Distance(tube.workpointGO->Position().xy(), bristles.xy()) >= kPasteReach) return;
    // The tube is taken out of the dragging before its own movement starts, or the two would pull
    // against each other. The brush becomes draggable only when the tube has hidden.
    script_MovingObjectController->RemoveObjectFromList(tube.Object());
    script_MovingObjectController->SetMovingObjectNull();
    tube.StartPasteToBrush(bristles + kBesideTheBristles, *brush->spriteToothPaste);
    PlaySound(SOUND_TYPE::TOOL_WATER);
  });
}

bool Autumn_Animals_Wolf::CheckToothbrushMove(MedicalMain* item) {
  return IfTool<MedicalToothbrush>(
      item, [&](MedicalToothbrush& brush) { Mouth().CleanDirty(*brush.workpointGO, PROBLEM_TYPE::dirty); });
}

bool Autumn_Animals_Wolf::CheckDrillingMove(MedicalMain* item) {
  return IfTool<MedicalDrillingMachine>(item, [&](MedicalDrillingMachine& drill) {
    Mouth().CleanDirty(*drill.workpointGO, PROBLEM_TYPE::caries);
  });
}

// --- Letting a tool go

bool Autumn_Animals_Wolf::CheckTweezersUp(MedicalMain* item) {
  return IfTool<MedicalTweezers>(item, [&](MedicalTweezers& tweezers) {
    // Letting go anywhere counts as pulled out. With four stuck items, the first three such
    // releases return false and the fourth sends the tweezers back; a release with empty tweezers
    // changes nothing.
    WolfItem* held = tweezers.TweezersObjScript();
    if (!held) return false;
    std::erase(Mouth().List_ToothItems(), Ref<WolfItem>(held));
    tweezers.RemoveItemObject();
    if (!Mouth().List_ToothItems().empty()) return false;
    const Vec2 offset = tweezers.script_objectSizeGetter->Offset();
    ReturnToBag(tweezers, {-offset, depth::kStep});
    Praise();
    return true;
  });
}

bool Autumn_Animals_Wolf::CheckOdontolithUp(MedicalMain* item) {
  return IfTool<MedicalOdontolith>(item, [&](MedicalOdontolith& scaler) {
    // Put down on every release, before the count, so that the tool does not stay raised while
    // stones remain.
    scaler.PutDown();
    if (Mouth().GetProblemsTeath(PROBLEM_TYPE::stone) > 0) return false;
    objectSizeGetter& size = *scaler.script_objectSizeGetter;
    ReturnToBag(scaler, {-size.Offset().x, -size.Size().x / 2, depth::kStep});
    Praise();
    return true;
  });
}

// The tube is never finished by a release: it is left where the child can see it and pick it up again.
bool Autumn_Animals_Wolf::CheckToothpasteUp(MedicalMain* item) {
  IfTool<MedicalToothpaste>(item, [](MedicalToothpaste& tube) { tube.PutDown(); });
  return false;
}

bool Autumn_Animals_Wolf::CheckToothbrushUp(MedicalMain* item) {
  return IfTool<MedicalToothbrush>(item, [&](MedicalToothbrush& brush) {
    // CleanDirty starts this sound but does not end it, so each release has to, whether or not
    // dirt is left.
    if (IsSoundPlaying(SOUND_TYPE::ITEM_TOOTH_CLEAN)) FadeOutSound(SOUND_TYPE::ITEM_TOOTH_CLEAN, 0);
    if (Mouth().GetProblemsTeath(PROBLEM_TYPE::dirty) > 0) return false;
    // Off the list before it hides, so that the brush cannot be picked up again on its way out.
    script_MovingObjectController->RemoveObjectFromList(brush.Object());
    brush.Hide();
    Praise();
    return true;
  });
}

bool Autumn_Animals_Wolf::CheckDrillingUp(MedicalMain* item) {
  return IfTool<MedicalDrillingMachine>(item, [&](MedicalDrillingMachine& drill) {
    if (IsSoundPlaying(SOUND_TYPE::ITEM_DENTIST)) FadeOutSound(SOUND_TYPE::ITEM_DENTIST, 0);
    drill.PutDown();
    if (Mouth().GetProblemsTeath(PROBLEM_TYPE::caries) > 0) return false;
    script_MovingObjectController->RemoveObjectFromList(drill.Object());
    drill.Hide();
    Praise();
    return true;
  });
}

// --- The fillings

bool Autumn_Animals_Wolf::CheckFillingDown(Component* tapped) {
  auto* filling = dynamic_cast<WolfFilling*>(tapped);
  if (!filling) return false;
  // It may still be rising when tapped. The stop comes before AddFilling, so that it cannot halt a
  // movement begun there.
  tween::Stop(filling->Object());
  Mouth().AddFilling(*filling);
  // No longer watched, so it can neither be tapped twice nor be sent away with the spare ones
  // below.
  script_TouchableObjectController->RemoveWatchObject(filling->Object());
  if (Mouth().GetFillingNeed() > 0) return true;

  float delay = 0;
  for (const WatchTouchableObjects& watched : script_TouchableObjectController->list_objects) {
    if (auto* other = watched.SelfComponent<WolfFilling>()) other->Hide(delay);
    delay += kFillingDelay;
  }
  PlayVoice(VOICE_TYPE::TRUE);
  // The cap's hiding is what brings on the next step, the stars.
  HideBagAndCap();
  Head().BigFaceHapy();
  // Unlike in Praise, the face settles to normal: nothing hurts any more.
  Head().Normal(kJoyTime);
  // Cleared only after the loop, which walks this same list.
  script_TouchableObjectController->RemoveAllWatchObject();
  return true;
}

}  // namespace pip
