/*
 * Runs the fish's treatment, from the drag down the beach to the swim home. OnStart queues the
 * four steps and hooks up the callbacks that join the stages: the finished move shows the bag, the
 * finished ball game sends the fish away, and its leaving ends the level. The touch handlers pass
 * the item in hand to the Check functions of the spoon, the spray and the drops. When a release
 * finds a tool's work done, the tool is put away, and OnMedicalHideComplete decides what follows.
 */
#include "worlds/sea/fish/fish.h"

#include "engine/clock.h"
#include "framework/audio/play.h"
#include "framework/stage/depth.h"
#include "journey/hero/bat_controller.h"
#include "journey/medical/medical_drops.h"
#include "journey/medical/medical_mixture_spoon.h"
#include "journey/medical/medical_spray.h"

namespace pip {

namespace {

constexpr AnimalVoices kVoices{.find = VOICE_TYPE::SEA_FIND_FISH,
                               .problem = VOICE_TYPE::SEA_PROBLEM_FISH,
                               .help = VOICE_TYPE::SEA_HELP_FISH,
                               .sad = SOUND_TYPE::ANIMAL_SAD_FISH,
                               .happy = SOUND_TYPE::ANIMAL_HAPPY_FISH};

using enum AnimalsGeneralMedical::TakenBy;
// The bottle is the one arrival taken by nothing; the spoon is dragged to it instead.
constexpr AnimalsGeneralMedical::Arrival kArrivals[] = {
    {MEDICAL_ITEMS_TYPE::mixture, nothing, VOICE_TYPE::SEA_FISH_MIXTURE, SOUND_TYPE::ITEM_GLASS},
    {MEDICAL_ITEMS_TYPE::mixture_spoon, drag},
    {MEDICAL_ITEMS_TYPE::spray, drag, VOICE_TYPE::SEA_FISH_SPRAY},
    {MEDICAL_ITEMS_TYPE::drops, drag, VOICE_TYPE::SEA_FISH_DROPS}};

constexpr float kSadAfter = 0.5f;
constexpr float kShakeAfter = 1;
constexpr float kBriefly = 1;  // a happy face, before the last
constexpr float kSwallowReach = 50;
constexpr float kSprayReach = 100;
constexpr float kSprayAwayAfter = 0.5f;
constexpr float kSpoonInFront = depth::kSmallStep;
constexpr Vec3 kBallFromTheBat{135, -60, -depth::kStep};

void SetIllFaces(Sea_Animals_FishAnimation& fish) {
  fish.SetStrFaceHapy("FaceHapy_Ill");
  fish.SetStrFaceNormal("FaceNormal_Ill");
  fish.SetStrFaceSad("FaceSad_Ill");
  fish.SetStrEyeClip("Eye_clip_Ill");
  fish.SetStrEyeClipHapy("Eye_clipHapy_Ill");
}

}  // namespace

// --- The course of the treatment

void Sea_Animals_Fish::OnStart() {
  AnimalsGeneralMedical::OnStart();
  SetIllFaces(Animation());
  // The order matters: once the drops are hidden the bag goes too, so the step after them must
  // need nothing from it, as the ball does.
  for (const auto step : {&Fish::ShowMixture, &Fish::ShowSpray, &Fish::ShowDrops, &Fish::ShowBall}) {
    list_ShowFunction.push_back(Call(step));
  }
  Animation().Sad(kSadAfter);
  script_FishMove->OnFishMovePositionComplete = Call(&Fish::OnFishMovePositionComplete);
  script_FishBall->OnFishBallPlayComplete = Call(&Fish::OnFishBallPlayComplete);
  Animation().OnFishAnimationMoveAwayComplete = Call(&Fish::OnFishAnimationMoveAwayComplete);
}

void Sea_Animals_Fish::PlayStartSound() { kVoices.Introduce(); }

void Sea_Animals_Fish::StartGame() {
  isQuestSkip = false;
  kVoices.TellProblem();
  BatAnimation().FaceSad();
  Animation().StartShake(kShakeAfter);
  // Lets the fish be moved; SkipGame sets the flag again.
  script_FishMove->script_MovingObjectController->isWaitForMove = false;
}

void Sea_Animals_Fish::SkipGame() {
  isQuestSkip = true;
  script_FishMove->script_MovingObjectController->isWaitForMove = true;
  // This also cancels a first shake that StartGame has booked but that hasn't begun yet.
  Animation().StopShake();
  FadeOutVoices();
}

void Sea_Animals_Fish::OnMedicalShowComplete(MedicalMain& item) {
  WelcomeArrival(item, kArrivals);
  if (item.selfItemType == MEDICAL_ITEMS_TYPE::bag) {
    BatAnimation().FaceHapy();
    BatAnimation().FaceNormal(kBriefly);
  } else if (item.selfItemType == MEDICAL_ITEMS_TYPE::mixture_spoon) {
    // The spoon comes out in the same step as the bottle, and a lower z brings it to the front.
    item.Object().SetZ(item.Object().Position().z - kSpoonInFront);
  }
}

void Sea_Animals_Fish::OnMedicalHideComplete(MedicalMain& item) {
  // Kept in a copy, because the switch needs the type after the item has been destroyed.
  const MEDICAL_ITEMS_TYPE type = item.selfItemType;
  item.Object().Destroy();
  switch (type) {
    // The bottle hides along with the spoon but falls to the default case, so the pair wakes the
    // bag once and not twice.
    case MEDICAL_ITEMS_TYPE::mixture_spoon:
    case MEDICAL_ITEMS_TYPE::spray:
      SetBagTouchActive();
      break;
    case MEDICAL_ITEMS_TYPE::drops:
      HideBagAndCap();
      break;
    case MEDICAL_ITEMS_TYPE::bag:
      ShowItemNext();
      break;
    default:
      break;
  }
}

void Sea_Animals_Fish::ShowMixture() {
  ShowMedicalItem(*GetMedicalItem(MEDICAL_ITEMS_TYPE::mixture));
  ShowMedicalItem(*GetMedicalItem(MEDICAL_ITEMS_TYPE::mixture_spoon));
}

void Sea_Animals_Fish::ShowBall() {
  FishBall& ball = *script_FishBall;
  // The ball is placed before it is switched on, so it doesn't show at its old place first.
  ball.Object().SetPosition(BatAnimation().Object().Position() + kBallFromTheBat);
  ball.Object().SetActive(true);
  ball.SetBallEndPointGO(*ballEndPointGO);
  ball.Show();
}

void Sea_Animals_Fish::OnFishAnimationMoveAwayComplete() {
  Animation().Object().Destroy();
  // The value from Thank is the delay, so the level completes only after it. The call is booked on
  // this component, as the skeleton's object has just been destroyed.
  Invoke(&AnimalsGeneral::OnLevelComplete, kVoices.Thank(AnimalVoices::Praise::CutsIn));
}

// --- Gestures

void Sea_Animals_Fish::OnTouchableObjectTouchDown() {
  if (TappedItem() == &Bag()) OpenBag();
}

void Sea_Animals_Fish::OnMovingObjectTouchDown() {
  MedicalMain* item = TakeHold();
  // Each check is true as soon as the item is its kind of tool, so the chain stops at the first
  // match.
  if (!CheckSpoonDown(item) && !CheckSprayDown(item)) CheckDropsDown(item);
}

void Sea_Animals_Fish::OnMovingObjectMove() { CheckSpoonMove(HeldItem()); }

void Sea_Animals_Fish::OnMouseDownUpdate() {
  MedicalMain* item = HeldItem();
  if (!CheckSprayMove(item)) CheckDropsMove(item);
}

void Sea_Animals_Fish::OnMovingObjectTouchUp() {
  Release({&Fish::CheckSpoonUp, &Fish::CheckSprayUp, &Fish::CheckDropsUp});
}

// --- The mixture

bool Sea_Animals_Fish::CheckSpoonDown(MedicalMain* item) {
  return IfTool<MedicalMixtureSpoon>(item, [&](MedicalMixtureSpoon& spoon) {
    PlaySound(SOUND_TYPE::TOOL_METALL);
    spoon.PutDown();
    // A spoon let go while full keeps its dose, so taking it up again opens the mouth at once.
    if (spoon.spriteMixture && spoon.spriteMixture->Object().IsActiveSelf()) Animation().MouthOpen();
  });
}

bool Sea_Animals_Fish::CheckSpoonMove(MedicalMain* item) {
  return IfTool<MedicalMixtureSpoon>(item, [&](MedicalMixtureSpoon& spoon) {
    // Empty after the last spoonful, when the spoon has nothing more to do.
    if (!spoon.spriteMixture) return;
    SceneObject& dose = spoon.spriteMixture->Object();
    const Vec2 at = dose.Position().xy();
    // Whether the dose is switched on tells a full spoon from an empty one. An empty one fills
    // when the dose's place is inside the bottle's rectangle, and the return leaves the swallowing
    // to a later move.
    if (!dose.IsActiveSelf()) {
      const MedicalMain& bottle = *GetMedicalItem(MEDICAL_ITEMS_TYPE::mixture);
      if (!bottle.script_objectSizeGetter->ObjectRect().Contains(at)) return;
      dose.SetActive(true);
      Animation().MouthOpen();
      Animation().StopFaceInvoke();
      PlaySound(SOUND_TYPE::TOOL_WATER);
      return;
    }
    if (Distance(at, mouthObjectGO->Position().xy()) >= kSwallowReach) return;
    ++mixtureUseCount;
    dose.SetActive(false);
    Animation().Happy();
    Animation().Sad(kBriefly);
    PlaySound(SOUND_TYPE::ITEM_SWALLOWING);
    // Spoonfuls 1 and 2 stop here, with the dose switched off and ready to be filled again. The
    // third destroys it and clears the reference, which CheckSpoonUp takes as the sign that the
    // step is done.
    if (mixtureUseCount < kSpoonfuls) return;
    dose.Destroy();
    spoon.spriteMixture = nullptr;
    Animation().BodyIllHide();
  });
}

bool Sea_Animals_Fish::CheckSpoonUp(MedicalMain* item) {
  return IfTool<MedicalMixtureSpoon>(item, [&](MedicalMixtureSpoon& spoon) {
    spoon.PutUp();
    // While the dose exists there are spoonfuls to come, so the step isn't finished, even if the
    // spoon is empty just now.
    if (spoon.spriteMixture) {
      if (spoon.spriteMixture->Object().IsActiveSelf()) Animation().SetFaceStatus();
      return false;
    }
    script_MovingObjectController->RemoveAllObjectFromList();
    auto& bottle = *GetMedicalItem<MedicalItems>(MEDICAL_ITEMS_TYPE::mixture);
    // The cast gives both entries the same pointer type, which a braced list in a loop needs.
    for (MedicalItems* piece : {static_cast<MedicalItems*>(&spoon), &bottle}) {
      piece->HideAtHalfSize(Bag().Object().Position());
    }
    PlayVoice(VOICE_TYPE::TRUE);
    return true;
  });
}

// --- The spray

bool Sea_Animals_Fish::CheckSprayDown(MedicalMain* item) {
  return IfTool<MedicalSpray>(item, [&](MedicalSpray& spray) {
    PlaySound(SOUND_TYPE::TOOL_OTHER);
    // CheckSprayMove measures kSprayAwayAfter from this moment.
    spray.SetGetSprayTime(clocks::FixedTime());
    spray.ShowRay();
    Animation().MouthOpen();
  });
}

bool Sea_Animals_Fish::CheckSprayMove(MedicalMain* item) {
  return IfTool<MedicalSpray>(item, [&](MedicalSpray& spray) {
    if (Distance(spray.workPointGO->Position().xy(), mouthObjectGO->Position().xy()) < kSprayReach) {
      // The flag has to be read before it is set below, so that the fin is cured on the first time
      // within reach and not again on later ones.
      if (!spray.IsWasShow()) Animation().FinIllHide();
      spray.SetIsWasShow(true);
      spray.ShowRay();
    } else if (clocks::FixedTime() - spray.GetSprayTime() > kSprayAwayAfter) {
      spray.HideRay();
    }
  });
}

bool Sea_Animals_Fish::CheckSprayUp(MedicalMain* item) {
  return IfTool<MedicalSpray>(item, [&](MedicalSpray& spray) {
    spray.HideRay();
    // A spray that hasn't reached the mouth has cured nothing, so it isn't sent back to the bag.
    if (!spray.IsWasShow()) return false;
    Animation().Normal();
    ReturnToBag(spray);
    PlayVoice(VOICE_TYPE::TRUE);
    return true;
  });
}

// --- The drops

bool Sea_Animals_Fish::CheckDropsDown(MedicalMain* item) {
  return IfTool<MedicalDrops>(item, [&](MedicalDrops& drops) {
    PlaySound(SOUND_TYPE::TOOL_OTHER);
    drops.PutDown();
  });
}

bool Sea_Animals_Fish::CheckDropsMove(MedicalMain* item) {
  // FishEyes does the counting, and CheckDropsUp reads its totals.
  return IfTool<MedicalDrops>(item, [&](MedicalDrops& drops) { script_FishEyes->CheckDrops(drops); });
}

bool Sea_Animals_Fish::CheckDropsUp(MedicalMain* item) {
  return IfTool<MedicalDrops>(item, [&](MedicalDrops& drops) {
    drops.PutUp();
    const FishEyes& eyes = *script_FishEyes;
    // Both eyes need their full count: one full eye and one that is a drop short still leave the
    // step unfinished.
    if (eyes.DropCountEyeLeft() < FishEyes::kDropsPerEye || eyes.DropCountEyeRight() < FishEyes::kDropsPerEye)
      return false;
    ReturnToBag(drops);
    PlayVoice(VOICE_TYPE::TRUE);
    return true;
  });
}

}  // namespace pip
