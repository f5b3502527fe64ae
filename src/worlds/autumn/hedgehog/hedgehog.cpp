/*
 * Leads the hedgehog through its treatment as a chain of callbacks. The plate appears, the fur
 * controller sends out microbes in waves, and each one dropped on the plate removes its tuft. When
 * no tuft is left the hedgehog walks out of view, the jars appear, and the same dragging now sorts
 * the microbes into them. Once the last microbe is in its jar, the plate and then the jars are
 * hidden, and the treatment ends. Whether jars exist is what tells the two dragging stages apart.
 */
#include "worlds/autumn/hedgehog/hedgehog.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/tween.h"
#include "framework/config/config_main.h"
#include "journey/hero/bat_controller.h"

namespace pip {

namespace {

constexpr AnimalVoices kVoices{.find = VOICE_TYPE::AUTUMN_FIND_HEDGEHOG,
                               .problem = VOICE_TYPE::AUTUMN_PROBLEM_HEDGEHOG,
                               .help = VOICE_TYPE::AUTUMN_HELP_HEDGEHOG,
                               .sad = SOUND_TYPE::ANIMAL_SAD_HENDEHOG,
                               .happy = SOUND_TYPE::ANIMAL_HAPPY_HENDEHOG};

constexpr float kMicrobeVoiceDelay = 0.5f;
constexpr float kMoodTime = 1;  // a happy or sad face lasts this long
constexpr float kPauseBeforeWalk = 1;
constexpr float kWalkSpeed = 200;

}  // namespace

Autumn_Animals_Hedgehog::Autumn_Animals_Hedgehog() : Patient(kVoices) {}

// --- The course of the treatment

void Autumn_Animals_Hedgehog::OnStart() {
  Patient::OnStart();
  // This hook filters each dragged position. It is in force until the jars come.
  script_MovingObjectController->OnMovePosition = Call(&Hedgehog::OnMovePosition);
  script_HedgehogPlate->Object().SetActive(false);
  script_HedgehogPlate->OnShowHedgehogPlate = Call(&Hedgehog::OnShowHedgehogPlate);
  script_HedgehogPlate->OnHideHedgehogPlate = Call(&Hedgehog::OnHideHedgehogPlate);
  script_HedgehogFurController->OnMicrobeCleanComplete = Call(&Hedgehog::OnMicrobeCleanComplete);
  Animation().Sad(kSadAfter);
}

void Autumn_Animals_Hedgehog::StartGame() {
  Patient::StartGame();
  QueueVoice(VOICE_TYPE::AUTUMN_HEDGEHOG_MICROB, kMicrobeVoiceDelay);
}

void Autumn_Animals_Hedgehog::BeginTreatment() { script_HedgehogPlate->Show(*selfAnim); }

void Autumn_Animals_Hedgehog::OnShowHedgehogPlate() { script_HedgehogFurController->StartGenerate(); }

void Autumn_Animals_Hedgehog::OnMicrobeCleanComplete() {
  Animation().Happy();
  Animation().Normal(kMoodTime);
  Invoke(&Hedgehog::HedgehogMoveAway, kPauseBeforeWalk);
}

void Autumn_Animals_Hedgehog::HedgehogMoveAway() {
  PlaySound(kVoices.happy);
  Animation().MoveStart();
  Object().Mirror();
  // Half the view plus half the hedgehog's width: with the camera at 0, a view 1000 wide and a
  // body 300 wide, the walk ends at x = 650.
  const float beyondView =
      Camera::Main().Position().x + ConfigMain::CameraSize().x / 2 + selfAnim->Bounds().width / 2;
  tween::MoveTo(
      Object(), {.x = beyondView},
      {.speed = kWalkSpeed, .ease = Ease::Linear, .onComplete = Call(&Hedgehog::OnHedgehogMoveAwayComplete)});
}

void Autumn_Animals_Hedgehog::OnHedgehogMoveAwayComplete() {
  Animation().MoveStop();
  // Undoes the mirroring done before the walk.
  Object().Mirror();
  script_HedgehogPotController->GeneratePot();
  // From here on the microbes must be able to leave the plate to reach the jars.
  script_MovingObjectController->OnMovePosition = nullptr;
}

void Autumn_Animals_Hedgehog::OnHideHedgehogPlate() {
  const float jarsGone = script_HedgehogPotController->HidePots();
  BatAnimation().FaceHapy();
  PlaySound(kVoices.happy);
  // HidePots gives the time that the jars need to go, and the end of the treatment waits for it.
  Invoke(&Hedgehog::GameComplete, jarsGone);
}

// --- Dragging a microbe

void Autumn_Animals_Hedgehog::OnMovingObjectTouchDown() {
  SceneObject* held = script_MovingObjectController->GetMoveObject();
  if (!held) return;
  ItemMoveStartPosStop(*held);
  CheckMicrobeDown(*held);
}

bool Autumn_Animals_Hedgehog::CheckMicrobeDown(SceneObject& held) {
  if (!held.Get<HedgehogMicrobe>()) return false;
  PlaySound(SOUND_TYPE::STAR_BUBBLE);
  return true;
}

Vec3 Autumn_Animals_Hedgehog::OnMovePosition(Vec3 position) {
  const SceneObject* held = script_MovingObjectController->GetMoveObject();
  const auto* microbe = held ? held->Get<HedgehogMicrobe>() : nullptr;
  // A microbe that still has its tuft is not on the plate yet, so it may move freely.
  if (!microbe || microbe->script_HedgehogFur) return position;
  const Vec2 plate = script_HedgehogPlate->Object().Position().xy();
  // The room is half the difference in size, so the whole picture stays on the plate: a plate 400
  // wide and a microbe 100 wide allow 150 to either side of the centre.
  const Vec2 room = (script_HedgehogPlate->selfSprite->Size() - microbe->selfSprite->Size()) / 2;
  position.y = std::max(position.y, plate.y - room.y);
  position.x = std::max(position.x, plate.x - room.x);
  position.x = std::min(position.x, plate.x + room.x);
  position.y = std::min(position.y, plate.y + room.y);
  return position;
}

void Autumn_Animals_Hedgehog::OnMovingObjectTouchUp() {
  SceneObject* held = LetGo();
  // Anything that is no microbe only gets its old depth back. Microbes are placed by the branches
  // of CheckMicrobeUp.
  if (held && !CheckMicrobeUp(*held))
    held->SetZ(script_MovingObjectController->GetMoveObjectStartPosition().z);
}

bool Autumn_Animals_Hedgehog::CheckMicrobeUp(SceneObject& held) {
  auto* microbe = held.Get<HedgehogMicrobe>();
  if (!microbe) return false;
  if (script_HedgehogPotController->List_Pots().empty()) {
    OnPlate(*microbe);
  } else {
    IntoJar(*microbe);
  }
  return true;
}

void Autumn_Animals_Hedgehog::OnPlate(HedgehogMicrobe& microbe) {
  // A microbe that the plate does not accept is sent back to hide, and its tuft stays for a later
  // wave.
  if (!script_HedgehogPlate->AddMicrobe(microbe)) {
    microbe.SetHidePos();
    return;
  }
  script_HedgehogFurController->RemoveFur(microbe.script_HedgehogFur.Get());
  Animation().Happy();
  // RemoveFur has already taken this tuft off the list, so the sad face is booked only while
  // others remain. After the last one she stays happy until the fur is reported clean.
  if (!script_HedgehogFurController->List_FurShow().empty()) Animation().Sad(kMoodTime);
  PlaySound(SOUND_TYPE::ITEM_MICROBE);
  PlayVoice(VOICE_TYPE::TRUE);
}

void Autumn_Animals_Hedgehog::IntoJar(HedgehogMicrobe& microbe) {
  HedgehogPot* pot = script_HedgehogPotController->CheckPotByPos(microbe);
  if (pot && pot->AddMicrobe(microbe)) {
    BatAnimation().FaceHapy();
    // A sorted microbe can no longer be dragged, and this also lowers the count that ends the
    // sorting.
    script_MovingObjectController->RemoveObjectFromList(microbe.Object());
    PlaySound(SOUND_TYPE::ITEM_MICROBE);
    PlayVoice(VOICE_TYPE::TRUE);
  } else {
    BatAnimation().FaceSad();
    // A wrong jar and a drop beside the jars both send it back to where the drag began, but only a
    // wrong jar is answered with a sound and a voice.
    microbe.Object().SetPosition(script_MovingObjectController->GetMoveObjectStartPosition());
    if (pot) {
      PlaySound(SOUND_TYPE::FALSE);
      PlayVoice(VOICE_TYPE::FALSE);
    }
  }
  BatAnimation().FaceNormal(kMoodTime);
  // The controller's list holds the microbes from the plate, and each leaves it in a jar. At zero,
  // hiding the plate starts the ending.
  if (script_MovingObjectController->GetObjectGOCount() == 0) script_HedgehogPlate->Hide();
}

}  // namespace pip
