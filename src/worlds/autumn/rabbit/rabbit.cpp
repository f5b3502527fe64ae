#include "worlds/autumn/rabbit/rabbit.h"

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

constexpr float kBandageHintAfter = 0.5f;  // behind the problem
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
  for (const auto step :
       {&Rabbit::ShowMedicalItems, &Rabbit::ShowPhonendoscope, &Rabbit::ShowSyringe, &Rabbit::ShowPatch}) {
    list_ShowFunction.push_back(Call(step));
  }
  script_RabbitMummyController->OnMummyRemoveComplete = Call(&Rabbit::OnMummyRemoveComplete);
  script_RabbitWoundController->OnRabbitWoundComplete = Call(&Rabbit::OnRabbitWoundComplete);
  Animation().Sad(kSadAfter);
}

void Autumn_Animals_Rabbit::StartGame() {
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

void Autumn_Animals_Rabbit::OnMummyRemoveComplete() {
  AwaitFirstTap(Animation(), Call(&Rabbit::OnBatMouseTouchDown));
  Animation().Sad(Animation().FaceRedIn() / 2);
}

void Autumn_Animals_Rabbit::ShowPhonendoscope() {
  script_RabbitHeart->SetPulseFrequncy(kHeartPulse);
  script_RabbitHeart->Object().SetActive(true);
  ShowMedicalItem(*GetMedicalItem(MEDICAL_ITEMS_TYPE::phonendoscope));
}

void Autumn_Animals_Rabbit::ShowSyringe() {
  script_RabbitGoal->SetPulseFrequncy(kSlowPulse);
  script_RabbitGoal->SetScaleTo(kSmallPulse);
  script_RabbitGoal->Object().SetActive(true);
  ShowMedicalItem(*GetMedicalItem(MEDICAL_ITEMS_TYPE::syringe));
}

void Autumn_Animals_Rabbit::ShowPatch() {
  script_RabbitWoundController->GeneratePatch();
  HideBagAndCap();
}

void Autumn_Animals_Rabbit::OnMedicalShowComplete(MedicalMain& item) {
  switch (item.selfItemType) {
    case MEDICAL_ITEMS_TYPE::cap:
      break;
    case MEDICAL_ITEMS_TYPE::bag:
      SetBagTouchActive();
      break;
    case MEDICAL_ITEMS_TYPE::phonendoscope:
      OfferToDrag(item, VOICE_TYPE::AUTUMN_RABBIT_HEART);
      break;
    case MEDICAL_ITEMS_TYPE::syringe:
      OfferToDrag(item, VOICE_TYPE::AUTUMN_RABBIT_BINJECTION);
      break;
    default:
      script_MovingObjectController->AddObjectToList(item.Object());
  }
}

void Autumn_Animals_Rabbit::OnMedicalHideComplete(MedicalMain& item) {
  const bool tool =
      item.selfItemType != MEDICAL_ITEMS_TYPE::cap && item.selfItemType != MEDICAL_ITEMS_TYPE::bag;
  item.Object().Destroy();
  if (tool) SetBagTouchActive();
}

void Autumn_Animals_Rabbit::OnInjectionComplete() {
  Animation().FaceRedOut();
  script_RabbitHeart->SetPulseFrequncy(kSlowPulse);
  script_RabbitHeart->SetScaleTo(kSmallPulse);
  script_RabbitHeart->FadeOut(kListening);
  auto& syringe = *GetMedicalItem<MedicalSyringe>(MEDICAL_ITEMS_TYPE::syringe);
  syringe.PutDown();
  syringe.Hide(kSyringeHomeAfter);
  script_RabbitGoal->FadeOut(0);
  Glad(kJoy, false);
  PlaySound(SOUND_TYPE::ITEM_INJECTION);
  PlayVoice(VOICE_TYPE::TRUE, kPraiseAfterInjection);
}

void Autumn_Animals_Rabbit::OnRabbitWoundComplete() {
  Glad(kHealedJoy, false);
  PlaySound(kVoices.happy);
  Invoke(&Rabbit::OnLevelCompleteExt, kHealedJoy);
}

void Autumn_Animals_Rabbit::Glad(float forSeconds, bool thenSad) {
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
  if (item && item->selfItemType == MEDICAL_ITEMS_TYPE::bag) OpenBag();
}

void Autumn_Animals_Rabbit::OnMovingObjectTouchDown() {
  MedicalMain* item = HeldItem();
  if (!item) return;
  ItemMoveStartPosStop(item->Object());
  if (!CheckSyringeDown(item)) CheckPhonedoscopeDown(item);
}

void Autumn_Animals_Rabbit::OnMovingObjectTouchUp() {
  MedicalMain* item = HeldItem();
  if (!item) return;
  script_MovingObjectController->SetMovingObjectNull();
  item->Object().SetZ(script_MovingObjectController->GetMoveObjectStartPosition().z);
  if (!CheckPhonedoscopeUp(item) && !CheckSyringeUp(item)) LeaveUnfinished(*item);
}

bool Autumn_Animals_Rabbit::CheckSyringeDown(MedicalMain* item) {
  auto* syringe = dynamic_cast<MedicalSyringe*>(item);
  if (!syringe) return false;
  PlaySound(SOUND_TYPE::TOOL_OTHER);
  syringe->PutUp();
  return true;
}

bool Autumn_Animals_Rabbit::CheckPhonedoscopeDown(MedicalMain* item) {
  if (!dynamic_cast<MedicalPhonendoscope*>(item)) return false;
  PlaySound(SOUND_TYPE::TOOL_OTHER);
  return true;
}

namespace {

bool OnTarget(const SceneObject& workPoint, const SceneObject& target) {
  return Distance(workPoint.Position().xy(), target.Position().xy()) <= Autumn_Animals_Rabbit::kOnTarget;
}

}  // namespace

bool Autumn_Animals_Rabbit::CheckPhonedoscopeUp(MedicalMain* item) {
  auto* phonendoscope = dynamic_cast<MedicalPhonendoscope*>(item);
  if (!phonendoscope) return false;
  SceneObject& heart = script_RabbitHeart->Object();
  if (!OnTarget(*phonendoscope->workPointGO, heart)) return false;
  PlaySound(SOUND_TYPE::ITEM_HEART);
  script_RabbitHeart->FadeIn();
  phonendoscope->SetPos({heart.Position().xy(), kOnTheHeartZ});
  phonendoscope->Hide(kListening);
  PlayVoice(VOICE_TYPE::TRUE, kListening);
  script_MovingObjectController->RemoveObjectFromList(phonendoscope->Object());
  Glad(kJoy, true);
  return true;
}

bool Autumn_Animals_Rabbit::CheckSyringeUp(MedicalMain* item) {
  auto* syringe = dynamic_cast<MedicalSyringe*>(item);
  if (!syringe) return false;
  const SceneObject& mark = script_RabbitGoal->Object();
  if (!OnTarget(*syringe->workPointGO, mark)) {
    syringe->PutDown();
    return false;
  }
  SceneObject& body = syringe->Object();
  const Vec2 shift = mark.Position().xy() - syringe->workPointGO->Position().xy();
  body.SetPosition(body.Position().xy() + shift);
  syringe->OnInjectionComplete = Call(&Rabbit::OnInjectionComplete);
  syringe->DoInjection();
  script_MovingObjectController->RemoveObjectFromList(body);
  Glad(kJoy, true);
  return true;
}

}  // namespace pip
