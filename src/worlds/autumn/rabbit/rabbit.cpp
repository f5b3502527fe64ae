/*
 * Leads the rabbit through its treatment. StartGame lets the child pull the bandages; when they
 * are off the rabbit blushes and waits for a tap, after which the steps in list_ShowFunction bring
 * the bag, the stethoscope, the syringe and the plasters. A press sounds the tool that was taken
 * up, and a release tests its working point against the pulsing target. A hit takes the tool off
 * the drag list and starts its effect, while a miss leaves it to be tried again.
 */
#include "worlds/autumn/rabbit/rabbit.h"

#include "framework/stage/depth.h"
#include "journey/animals/meeting.h"
#include "journey/medical/medical_phonendoscope.h"
#include "journey/medical/medical_syringe.h"

namespace pip {

namespace {

constexpr AnimalVoices kVoices{.find = VOICE_TYPE::AUTUMN_FIND_RABBIT,
                               .problem = VOICE_TYPE::AUTUMN_PROBLEM_RABBIT,
                               .help = VOICE_TYPE::AUTUMN_HELP_RABBIT,
                               .sad = SOUND_TYPE::ANIMAL_SAD_RABBIT,
                               .happy = SOUND_TYPE::ANIMAL_HAPPY_RABBIT};

constexpr AnimalsGeneralMedical::Arrival kArrivals[] = {
    {.type = MEDICAL_ITEMS_TYPE::phonendoscope,
     .takenBy = AnimalsGeneralMedical::TakenBy::drag,
     .hint = VOICE_TYPE::AUTUMN_RABBIT_HEART},
    {.type = MEDICAL_ITEMS_TYPE::syringe,
     .takenBy = AnimalsGeneralMedical::TakenBy::drag,
     .hint = VOICE_TYPE::AUTUMN_RABBIT_BINJECTION},
};

constexpr float kBandageHintAfter = 0.5f;     // behind the problem
constexpr float kAfterTheLastRelease = 0.2f;  // longer than a touch on the body takes to be told
constexpr float kHeartPulse = 0.3f;
constexpr float kSlowPulse = 1;
constexpr float kSmallPulse = 1.1f;
constexpr float kListening = 3;
constexpr float kSyringeHomeAfter = 0.5f;
constexpr float kPraiseAfterInjection = 0.3f;
constexpr float kJoy = 1;
constexpr float kHealedJoy = 3;

}  // namespace

Autumn_Animals_Rabbit::Autumn_Animals_Rabbit() : Patient(kVoices) {}

// --- The course of the treatment

void Autumn_Animals_Rabbit::OnStart() {
  Patient::OnStart();
  // The order of this list is the order of the treatment, so a new step belongs at its place in
  // the course.
  for (const auto step :
       {&Rabbit::ShowMedicalItems, &Rabbit::ShowPhonendoscope, &Rabbit::ShowSyringe, &Rabbit::ShowPatch}) {
    list_ShowFunction.push_back(Call(step));
  }
  script_RabbitMummyController->OnMummyRemoveComplete = Call(&Rabbit::OnMummyRemoveComplete);
  script_RabbitWoundController->OnRabbitWoundComplete = Call(&Rabbit::OnRabbitWoundComplete);
}

void Autumn_Animals_Rabbit::StartGame() {
  // Comes first, because the hint about the bandages is queued behind it.
  kVoices.TellProblem();
  QueueVoice(VOICE_TYPE::AUTUMN_RABBIT_BANDAGE, kBandageHintAfter);
  script_RabbitMummyController->StartHelp();
}

// The bandages' own drag controller is paused, not the instruments': it is what the child could still pull
// while the bat roams, and StartHelp resumes it at the next meeting.
void Autumn_Animals_Rabbit::SkipGame() {
  script_RabbitMummyController->script_MovingObjectController->SetIsWaitForMove(true);
  script_RabbitMummyController->StopHelp();
  FadeOutVoices();
}

// The finger that let the last bandage go over the rabbit has touched its body too, and a touch that ends on
// the body is told a moment later: so the first tap is awaited only once that moment has passed, or the bag
// would come without a tap.
void Autumn_Animals_Rabbit::OnMummyRemoveComplete() {
  Invoke(&Rabbit::AwaitTheFirstTap, kAfterTheLastRelease);
  // FaceRedIn starts the blush and returns the length of its clip, so the sad face sets in halfway
  // through: after 0.5 s for a clip of 1 s.
  Animation().Sad(Animation().FaceRedIn() / 2);
}

void Autumn_Animals_Rabbit::AwaitTheFirstTap() {
  AwaitFirstTap(&Animation(), Call(&Rabbit::OnBatMouseTouchDown));
}

void Autumn_Animals_Rabbit::ShowPhonendoscope() {
  // Set before the heart is switched on, because OnEnable starts the pulse and the fade-in with
  // the value it finds. At 0.3 the heart takes 0.3 × 2 = 0.6 s to appear.
  script_RabbitHeart->SetPulseFrequncy(kHeartPulse);
  script_RabbitHeart->Object().SetActive(true);
  ShowMedicalItem(*GetMedicalItem(MEDICAL_ITEMS_TYPE::phonendoscope));
}

void Autumn_Animals_Rabbit::ShowSyringe() {
  // Both values must be in place before SetActive: OnEnable puts the mark at its larger scale at
  // once, here 1.1 and not the default 1.2, and fades it in over 2 s.
  script_RabbitGoal->SetPulseFrequncy(kSlowPulse);
  script_RabbitGoal->SetScaleTo(kSmallPulse);
  script_RabbitGoal->Object().SetActive(true);
  ShowMedicalItem(*GetMedicalItem(MEDICAL_ITEMS_TYPE::syringe));
}

void Autumn_Animals_Rabbit::ShowPatch() {
  script_RabbitWoundController->GeneratePatch();
  HideBagAndCap();
}

void Autumn_Animals_Rabbit::OnMedicalShowComplete(MedicalMain& item) { WelcomeArrival(item, kArrivals); }

void Autumn_Animals_Rabbit::OnMedicalHideComplete(MedicalMain& item) {
  // Worked out before the item is destroyed. Only a tool that has gone makes the bag answer to
  // touch again; the cap and the bag itself leave without that.
  const bool tool =
      item.selfItemType != MEDICAL_ITEMS_TYPE::cap && item.selfItemType != MEDICAL_ITEMS_TYPE::bag;
  item.Object().Destroy();
  if (tool) SetBagTouchActive();
}

void Autumn_Animals_Rabbit::OnInjectionComplete() {
  Animation().FaceRedOut();
  // The heart calms down: its next leg takes 1 s in place of 0.3 s. It stays for kListening, then
  // fades for 1 s, so it is switched off 4 s after the injection.
  script_RabbitHeart->SetPulseFrequncy(kSlowPulse);
  script_RabbitHeart->SetScaleTo(kSmallPulse);
  script_RabbitHeart->FadeOut(kListening);
  auto& syringe = *GetMedicalItem<MedicalSyringe>(MEDICAL_ITEMS_TYPE::syringe);
  syringe.PutDown();
  syringe.Hide(kSyringeHomeAfter);
  // No delay here, so the mark starts to fade at once while the heart beats on.
  script_RabbitGoal->FadeOut(0);
  Glad(kJoy, false);
  PlaySound(SOUND_TYPE::ITEM_INJECTION);
  PlayVoice(VOICE_TYPE::TRUE, kPraiseAfterInjection);
}

void Autumn_Animals_Rabbit::OnRabbitWoundComplete() {
  // The glad face and the delay before OnLevelCompleteExt share one length, so the treatment ends
  // just as the face turns normal.
  Glad(kHealedJoy, false);
  PlaySound(kVoices.happy);
  Invoke(&Rabbit::OnLevelCompleteExt, kHealedJoy);
}

void Autumn_Animals_Rabbit::Glad(float forSeconds, bool thenSad) {
  // The happy face starts now; the face that follows is ordered at once too, with the glad time as
  // its delay.
  Animation().Happy();
  if (thenSad) {
    Animation().Sad(forSeconds);
  } else {
    Animation().Normal(forSeconds);
  }
}

// --- Gestures

void Autumn_Animals_Rabbit::OnTouchableObjectTouchDown() {
  const MedicalMain* item = TappedItem();
  // The tapped item may be null, and a tap on anything but the bag does nothing.
  if (item && item->selfItemType == MEDICAL_ITEMS_TYPE::bag) OpenBag();
}

void Autumn_Animals_Rabbit::OnMovingObjectTouchDown() {
  MedicalMain* item = TakeHold();
  // A held item has one type, so the stethoscope is tried only when the syringe's check has
  // declined. Both accept null and answer false.
  if (!CheckSyringeDown(item)) CheckPhonedoscopeDown(item);
}

void Autumn_Animals_Rabbit::OnMovingObjectTouchUp() {
  Release({&Rabbit::CheckPhonedoscopeUp, &Rabbit::CheckSyringeUp});
}

bool Autumn_Animals_Rabbit::CheckSyringeDown(MedicalMain* item) {
  return IfTool<MedicalSyringe>(item, [](MedicalSyringe& syringe) {
    PlaySound(SOUND_TYPE::TOOL_OTHER);
    syringe.PutUp();
  });
}

bool Autumn_Animals_Rabbit::CheckPhonedoscopeDown(MedicalMain* item) {
  return IfTool<MedicalPhonendoscope>(item, [](MedicalPhonendoscope&) { PlaySound(SOUND_TYPE::TOOL_OTHER); });
}

namespace {

bool OnTarget(const SceneObject& workPoint, const SceneObject& target) {
  // Measured in x and y alone, since tool and target lie at different depths. The limit itself
  // counts as a hit: 30 across and 40 up is exactly 50 and passes, 31 across and 40 up is about
  // 50.6 and does not.
  return Distance(workPoint.Position().xy(), target.Position().xy()) <= Autumn_Animals_Rabbit::kOnTarget;
}

}  // namespace

bool Autumn_Animals_Rabbit::CheckPhonedoscopeUp(MedicalMain* item) {
  return IfTool<MedicalPhonendoscope>(item, [this](MedicalPhonendoscope& phonendoscope) {
    SceneObject& heart = script_RabbitHeart->Object();
    if (!OnTarget(*phonendoscope.workPointGO, heart)) return false;
    PlaySound(SOUND_TYPE::ITEM_HEART);
    // Given no continuation, FadeIn ends the colour pulse and leaves the heart at full opacity,
    // which is where the later FadeOut begins.
    script_RabbitHeart->FadeIn();
    phonendoscope.SetPos({heart.Position().xy(), depth::kStethoscopeOnTheHeart});
    // The stethoscope stays on the heart for kListening, and the praise waits just as long.
    phonendoscope.Hide(kListening);
    PlayVoice(VOICE_TYPE::TRUE, kListening);
    // Off the drag list, so that it cannot be pulled away while it listens.
    script_MovingObjectController->RemoveObjectFromList(phonendoscope.Object());
    // The sad face comes back afterwards, as the injection is still to come; only
    // OnInjectionComplete leaves the rabbit with a normal one.
    Glad(kJoy, true);
    return true;
  });
}

bool Autumn_Animals_Rabbit::CheckSyringeUp(MedicalMain* item) {
  return IfTool<MedicalSyringe>(item, [this](MedicalSyringe& syringe) {
    const SceneObject& mark = script_RabbitGoal->Object();
    if (!OnTarget(*syringe.workPointGO, mark)) {
      // Undoes the PutUp of the press, so that the next press starts from the same state.
      syringe.PutDown();
      return false;
    }
    // At the depth at which it was picked up, with the needle's tip on the mark.
    SceneObject& body = syringe.Object();
    // The whole syringe moves by what its tip is off. With the tip at (210, 95) and the mark at
    // (200, 100) the shift is (-10, 5), which brings the tip onto the mark wherever it sits on the
    // body.
    const Vec2 shift = mark.Position().xy() - syringe.workPointGO->Position().xy();
    body.SetPosition(
        Vec3{body.Position().xy() + shift, script_MovingObjectController->GetMoveObjectStartPosition().z});
    // Connected before the injection starts, so that its end cannot be missed.
    syringe.OnInjectionComplete = Call(&Rabbit::OnInjectionComplete);
    syringe.DoInjection();
    script_MovingObjectController->RemoveObjectFromList(body);
    Glad(kJoy, true);
    return true;
  });
}

}  // namespace pip
