/*
 * Runs the monkey's rescue: three rounds of keys, the opening of the cage, and a gift. OnStart
 * lists these steps and hooks up the cage and gift box, whose callbacks drive the course. In a
 * round, keys that have appeared become draggable, and CheckKeyUp lets the cage controller judge
 * the one let go. A right key ends the dragging until the next keys arrive.
 */
#include "worlds/africa/monkey/monkey.h"

#include "journey/animals/gift_box.h"

namespace pip {

namespace {

constexpr AnimalVoices kVoices{.find = VOICE_TYPE::AFRICA_FIND_MONKEY,
                               .problem = VOICE_TYPE::AFRICA_PROBLEM_MONKEY,
                               .help = VOICE_TYPE::AFRICA_HELP_MONKEY,
                               .sad = SOUND_TYPE::ANIMAL_SAD_MONKEY,
                               .happy = SOUND_TYPE::ANIMAL_HAPPY_MONKEY};

// A monkey at x 2000 clears the road from 1500 to 2500.
constexpr float kClearing = 500;  // to either side, where the road has no decorations
constexpr float kPauseAfterJoy = 0.5f;
constexpr float kBoxBeforeTheBat = 1;

}  // namespace

Africa_Animals_Monkey::Africa_Animals_Monkey() : Patient(kVoices) {}

// --- The course of the rescue

void Africa_Animals_Monkey::OnStart() {
  Patient::OnStart();
  RemoveDecorationObj();
  script_MonkeyCageController->OnKeyShowComplete = Call(&Monkey::OnKeyShowComplete);
  script_MonkeyCageController->OnKeyHideComplete = Call(&Monkey::OnKeyHideComplete);
  script_MonkeyCageController->OnCageHideComplete = Call(&Monkey::OnCageHideComplete);
  script_MonkeyGiftBox->OnGiftBoxComplete = Call(&Monkey::OnGiftBoxComplete);
  // The box stays inactive until the gift, the last step in the list.
  script_MonkeyGiftBox->Object().SetActive(false);
  list_ShowFunction = {Call(&Monkey::ShowKeys3), Call(&Monkey::ShowKeys6), Call(&Monkey::ShowKeys9),
                       Call(&Monkey::HideCage), Call(&Monkey::ShowGift)};
  script_MonkeyMove->StartMove();
  Animation().Sad(kSadAfter);
}

void Africa_Animals_Monkey::RemoveDecorationObj() {
  const float x = Object().Position().x;
  RemoveDecorationsBetween(x - kClearing, x + kClearing);
}

void Africa_Animals_Monkey::ShowKeys3() {
  ShowKeys(3);
  PlayVoice(VOICE_TYPE::AFRICA_MONKEY_KEY);
}

void Africa_Animals_Monkey::ShowKeys(int madeInAll) {
  Animation().Sad();
  script_MonkeyCageController->GenerateKey(madeInAll);
}

// A right key empties the drag list, so the keys have to be added again after each round's
// arrival.
void Africa_Animals_Monkey::OnKeyShowComplete() {
  for (const auto& key : script_MonkeyCageController->List_Keys()) {
    script_MovingObjectController->AddObjectToList(key->Object());
  }
}

void Africa_Animals_Monkey::HideCage() {
  Animation().Normal();
  script_MonkeyCageController->HideCage();
}

void Africa_Animals_Monkey::OnCageHideComplete() {
  // The moving stops first, so that the direction the body faces is settled before it is checked.
  script_MonkeyMove->StopMove();
  // A negative x scale means that the body is mirrored; turning it back lets the joy play the way
  // it was drawn.
  if (SceneObject& body = selfAnim->Object(); body.LocalScale().x < 0) body.Mirror();
  const float joy = Animation().ReactionHapy();
  PlaySound(kVoices.happy);
  // A joy clip of 2 seconds would put the next step at 2.5.
  Invoke(&AnimalsGeneral::ShowItemNext, joy + kPauseAfterJoy);
}

void Africa_Animals_Monkey::ShowGift() {
  // Collider and monkey are handed over before the box is raised, so it has both by the time a
  // gift can be dropped.
  script_MonkeyGiftBox->animalCollider = monkeyCollider2d;
  script_MonkeyGiftBox->SetScript_Africa_Animals_Monkey(*this);
  RaiseGiftBox(*script_MonkeyGiftBox, kBoxBeforeTheBat);
}

void Africa_Animals_Monkey::OnGiftBoxComplete() {
  Animation().Normal();
  FinishTreatment(AnimalVoices::Praise::Queued);
}

// --- Dragging a key

void Africa_Animals_Monkey::OnMovingObjectTouchDown() {
  if (SceneObject* held = script_MovingObjectController->GetMoveObject()) CheckKeyDown(*held);
}

void Africa_Animals_Monkey::OnMovingObjectTouchUp() {
  SceneObject* held = LetGo();
  // Anything that is not a key gets just its depth back and stays where it was let go.
  if (held && !CheckKeyUp(*held)) held->SetZ(script_MovingObjectController->GetMoveObjectStartPosition().z);
}

bool Africa_Animals_Monkey::CheckKeyDown(SceneObject& held) {
  if (!held.Get<MonkeyKey>()) return false;
  PlaySound(SOUND_TYPE::TOOL_METALL);
  return true;
}

// The result says whether the object was a key, not whether the key was right: a wrong one also
// returns true, having been put back here.
bool Africa_Animals_Monkey::CheckKeyUp(SceneObject& held) {
  auto* key = held.Get<MonkeyKey>();
  if (!key) return false;
  const KEY_CHECK verdict = script_MonkeyCageController->CheckKey(*key);
  if (verdict == KEY_CHECK::right) {
    PlaySound(SOUND_TYPE::ITEM_LOCK);
    PlayVoice(VOICE_TYPE::TRUE);
    Animation().Happy();
    // Clears the other keys too, so none can be tried on a lock that is already open.
    script_MovingObjectController->RemoveAllObjectFromList();
    return true;
  }

  // A key that did not open the lock goes back to where it was picked up. Just wrongId is answered
  // with a wrong sound and voice; other verdicts return it silently.
  held.SetPosition(script_MovingObjectController->GetMoveObjectStartPosition());
  if (verdict == KEY_CHECK::wrongId) {
    Animation().Wrong();
    PlaySound(SOUND_TYPE::FALSE);
    PlayVoice(VOICE_TYPE::FALSE);
  }
  return true;
}

}  // namespace pip
