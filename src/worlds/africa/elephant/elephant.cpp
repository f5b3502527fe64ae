/*
 * Runs the elephant's treatment as a chain of callbacks. Gestures go to the rules of the tools,
 * which ask the controllers for mud, pimples and sores what lies under the tool. A controller
 * reports when its kind of blemish is gone, and the tool is put away on release: the spoon into
 * the bucket, the cream and swab back into the bag. The show and hide callbacks of the kit then
 * lead on to the next step, up to the gift box and the thanks.
 */
#include "worlds/africa/elephant/elephant.h"

#include "engine/log.h"
#include "framework/stage/depth.h"
#include "journey/animals/gift_box.h"
#include "journey/medical/medical_cream.h"
#include "journey/medical/medical_spoon.h"
#include "journey/medical/medical_swab.h"
#include "worlds/africa/elephant/elephant_cream_drop.h"

namespace pip {

namespace {

constexpr AnimalVoices kVoices{.find = VOICE_TYPE::AFRICA_FIND_ELEPHANT,
                               .problem = VOICE_TYPE::AFRICA_PROBLEM_ELEPHANT,
                               .help = VOICE_TYPE::AFRICA_HELP_ELEPHANT,
                               .sad = SOUND_TYPE::ANIMAL_SAD_ELEPHANT,
                               .happy = SOUND_TYPE::ANIMAL_HAPPY_ELEPHANT};

using enum AnimalsGeneralMedical::TakenBy;
// The cream is taken by a tap because its cap has to come off first; CheckCremeDown then makes it
// a tool to drag.
constexpr AnimalsGeneralMedical::Arrival kArrivals[] = {
    {MEDICAL_ITEMS_TYPE::spoon, drag, VOICE_TYPE::AFRICA_ELEPHANT_CLEAN},
    {MEDICAL_ITEMS_TYPE::cream, tap, VOICE_TYPE::AFRICA_ELEPHANT_SPOT},
    {MEDICAL_ITEMS_TYPE::swab, drag, VOICE_TYPE::AFRICA_ELEPHANT_SCRATCH}};

constexpr float kMudPerSpoonful = 2.9f;  // in patches: the spoon is full just before the last is gone
constexpr float kPauseAfterUncapping = 0.1f;
constexpr Vec3 kDropPlace{0, 32, -depth::kStep};  // from its pimple
constexpr float kBehindTheBag = 0.2f;
constexpr float kPauseBeforeTrumpet = 0.1f;
constexpr float kShortestJoy = 1;

}  // namespace

Africa_Animals_Elephant::Africa_Animals_Elephant() : Patient(kVoices) {}

// --- The course of the treatment

void Africa_Animals_Elephant::OnStart() {
  Patient::OnStart();
  // The gift box stays out of sight until ShowGifts, the last step.
  script_ElephantGiftBox->Object().SetActive(false);
  script_ElephantGiftBox->OnGiftBoxComplete = Call(&Elephant::OnGiftBoxComplete);
  script_ElephantDirtyController->OnElephantDirtyClean = Call(&Elephant::OnElephantDirtyClean);
  script_ElephantPimplesController->OnElephantPimplesClean = Call(&Elephant::OnElephantPimplesClean);
  script_ElephantSoresController->OnElephantSoresClean = Call(&Elephant::OnElephantSoresClean);
  // The order of this list is the order of the treatment, and the voices and callbacks below count
  // on it.
  for (const auto step :
       {&Elephant::ShowSpoon, &Elephant::ShowCream, &Elephant::ShowSwab, &Elephant::ShowGifts}) {
    list_ShowFunction.push_back(Call(step));
  }
  Animation().Sad(kSadAfter);
}

void Africa_Animals_Elephant::OnMedicalShowComplete(MedicalMain& item) {
  // The bag has no entry in kArrivals, so its arrival is dealt with here.
  if (item.selfItemType == MEDICAL_ITEMS_TYPE::bag) Animation().Sad();
  WelcomeArrival(item, kArrivals);
}

void Africa_Animals_Elephant::OnElephantDirtyClean() {
  Animation().Happy();
  // The mud is gone while the spoon is still in the child's hand. The bag makes way for the
  // bucket, which CheckSpoonUp needs in order to take the spoon.
  Bag().Hide();
  Bucket().OnBucketItemDropDown = Call(&Elephant::OnBucketItemDropDown);
  Bucket().Show();
}

void Africa_Animals_Elephant::OnBucketItemDropDown(MedicalMain* /*item*/) {
  // Reverses the exchange made in OnElephantDirtyClean, so that the bag is there for the cream and
  // the swab.
  Bag().Show();
  Bucket().Hide();
}

void Africa_Animals_Elephant::OnMedicalHideComplete(MedicalMain& item) {
  switch (item.selfItemType) {
    case MEDICAL_ITEMS_TYPE::cream:
      // More tools are to come after the cream, so the bag is made ready for another tap.
      Animation().Sad();
      SetBagTouchActive();
      break;
    case MEDICAL_ITEMS_TYPE::swab:
      // The swab is the last tool, so the bag and cap leave too. The cap's own departure comes
      // back to this method and moves on to the gifts.
      HideBagAndCap();
      break;
    case MEDICAL_ITEMS_TYPE::cap:
      ShowItemNext();
      break;
    default:
      break;
  }
}

void Africa_Animals_Elephant::ShowGifts() {
  Animation().Normal();
  // The box gets the elephant's bounds and animation before it is raised, so that it has them as
  // soon as the child can use it.
  script_ElephantGiftBox->animalCollider = elephantPolygoneCollider2d;
  script_ElephantGiftBox->SetScript_Africa_Animals_ElephantAnimation(script_Africa_Animals_ElephantAnimation);
  RaiseGiftBox(*script_ElephantGiftBox, depth::kStep);
}

void Africa_Animals_Elephant::OnGiftBoxComplete() {
  DestroyKit();
  script_ElephantGiftBox->Object().Destroy();
  const float time = FinishTreatment(AnimalVoices::Praise::Queued);
  LogInfo("The elephant is thanked for " + std::to_string(time) + " s");
  // The trumpet follows the praise. With 3 s of thanks it sounds at 3.1 s and the joy lasts 3 s;
  // with none, it sounds at 0.1 s and the joy still lasts 1 s.
  PlaySound(kVoices.happy, time + kPauseBeforeTrumpet);
  Animation().Normal(std::max(time, kShortestJoy));
}

// --- Gestures

void Africa_Animals_Elephant::OnTouchableObjectTouchDown() {
  MedicalMain* item = TappedItem();
  // The cream's rule goes first; a tap that it does not claim opens the bag, if the bag was what
  // was tapped.
  if (!CheckCremeDown(item) && item == &Bag()) OpenBag();
}

void Africa_Animals_Elephant::OnMovingObjectTouchDown() {
  MedicalMain* item = TakeHold();
  // The spoon has a sound of its own, so its rule ends the method before the common tool sound.
  if (!item || CheckSpoonDown(item)) return;
  PlaySound(SOUND_TYPE::TOOL_OTHER);
  IfTool<MedicalCream>(item, [](MedicalCream& cream) { cream.Get(); });
  IfTool<MedicalSwab>(item, [](MedicalSwab& swab) { swab.Get(); });
}

void Africa_Animals_Elephant::OnMovingObjectMove() {
  MedicalMain* item = HeldItem();
  if (!CheckSpoonMove(item) && !CheckCremeMove(item)) CheckSwabMove(item);
}

void Africa_Animals_Elephant::OnMovingObjectTouchUp() {
  Release({&Elephant::CheckSpoonUp, &Elephant::CheckCremeUp, &Elephant::CheckSwabUp});
}

// --- The spoon

bool Africa_Animals_Elephant::CheckSpoonDown(MedicalMain* item) {
  return IfTool<MedicalSpoon>(item, [](MedicalSpoon&) { PlaySound(SOUND_TYPE::ITEM_NAPKIN); });
}

bool Africa_Animals_Elephant::CheckSpoonMove(MedicalMain* item) {
  return IfTool<MedicalSpoon>(item, [&](MedicalSpoon& spoon) {
    const float removed = script_ElephantDirtyController->CheckDirty(spoon.Object());
    // One whole patch adds 1 / 2.9, or about 0.34, so three patches come to slightly more than a
    // full spoon.
    spoon.SetDirtyPercent(spoon.DirtyPercent() + removed / kMudPerSpoonful);
    if (removed == 0) {
      // The rubbing is heard only while mud comes off. A move over clean skin stops it, and the
      // next mud starts it again.
      FadeOutSound(SOUND_TYPE::ITEM_RUB, 0);
    } else {
      PlayUnlessPlaying(SOUND_TYPE::ITEM_RUB);
    }
  });
}

bool Africa_Animals_Elephant::CheckSpoonUp(MedicalMain* item) {
  return IfTool<MedicalSpoon>(item, [&](MedicalSpoon& spoon) {
    // A spoon let go away from the bucket stays in play: false tells Release that the tool is not
    // finished.
    if (!Bucket().AddItems(spoon.Object(), false)) return false;
    // Once in the bucket, the spoon must not be picked up again.
    script_MovingObjectController->RemoveObjectFromList(spoon.Object());
    FadeOutSound(SOUND_TYPE::ITEM_RUB, 0);
    PlayVoice(VOICE_TYPE::TRUE);
    return true;
  });
}

// --- The cream and the swab

bool Africa_Animals_Elephant::CheckCremeDown(MedicalMain* item) {
  return IfTool<MedicalCream>(item, [&](MedicalCream& cream) {
    cream.HideCup();
    // Moves the tube from the objects that are tapped to those that are dragged, so a second tap
    // cannot uncap it again.
    script_TouchableObjectController->RemoveWatchObject(cream.Object());
    script_MovingObjectController->AddObjectToList(cream.Object());
    // The press that took the cap off must not pick the tube up too.
    script_MovingObjectController->SetIsWaitForMove(true);
    // Lifts the wait set just above after 0.1 s, so the two calls must stay in this order.
    script_MovingObjectController->SetIsWaitForMove(false, kPauseAfterUncapping);
  });
}

bool Africa_Animals_Elephant::CheckCremeMove(MedicalMain* item) {
  return IfTool<MedicalCream>(item, [&](MedicalCream& cream) {
    Sprite* pimple = script_ElephantPimplesController->CheckPimples(cream);
    if (!pimple) return;
    SceneObject& drop = cream.CreateDrop();
    // The parent comes first, because kDropPlace is measured from the pimple.
    drop.SetParent(pimple->Object());
    drop.SetLocalPosition(kDropPlace);
    PlaySound(SOUND_TYPE::TOOL_WATER);
    // The drop's fade starts from this same alpha, so the two have to stay equal.
    pimple->colour = Colour::White(ElephatntCreamDrop::kTreatedAlpha);
    drop.Get<ElephatntCreamDrop>()->StartDropShow(*pimple);
  });
}

bool Africa_Animals_Elephant::CheckCremeUp(MedicalMain* item) {
  return IfTool<MedicalCream>(item, [&](MedicalCream& cream) {
    // The tube is put down on every release, but goes back to the bag only when no pimple is left.
    // CheckSwabUp follows the same pattern.
    cream.Put();
    return PutAwayIf(script_ElephantPimplesController->IsClean(), cream);
  });
}

bool Africa_Animals_Elephant::CheckSwabMove(MedicalMain* item) {
  return IfTool<MedicalSwab>(item, [&](const MedicalSwab& swab) {
    // The swab's working point is what has to touch a sore, not the whole stick.
    ElephantSores* sore = script_ElephantSoresController->CheckPimples(*swab.workPointGO);
    if (!sore) return;
    sore->StartTreat();
    PlaySound(SOUND_TYPE::ITEM_PAINT);
  });
}

bool Africa_Animals_Elephant::CheckSwabUp(MedicalMain* item) {
  return IfTool<MedicalSwab>(item, [&](MedicalSwab& swab) {
    swab.Put();
    return PutAwayIf(script_ElephantSoresController->IsClean(), swab);
  });
}

bool Africa_Animals_Elephant::PutAwayIf(bool finished, MedicalItems& tool) {
  if (!finished) return false;
  // The target is lower by half the tool's height: a tool 80 high goes to -40. Its hiding is then
  // handled in OnMedicalHideComplete.
  ReturnToBag(tool, {0, -tool.selfSprite->Size().y / 2, kBehindTheBag});
  PlayVoice(VOICE_TYPE::TRUE);
  return true;
}

}  // namespace pip
