/*
 * Runs the lemur's treatment, from the broken ship to the sailing away. The one step brings out
 * the glue and drops the loose parts in a row; touches then go either to the tube, which lights
 * glue lines, or to a part, which snaps into its slot once it is glued and near. When the last
 * part is in, the bag hides, and its hiding sends her walking to the ship. Her landing launches
 * the ship, and the ship's leaving finishes the treatment.
 */
#include "worlds/sea/lemur/lemur.h"

#include "engine/camera.h"
#include "engine/random.h"
#include "engine/tween.h"

namespace pip {

namespace {

constexpr AnimalVoices kVoices{.find = VOICE_TYPE::SEA_FIND_LEMUR,
                               .problem = VOICE_TYPE::SEA_PROBLEM_LEMUR,
                               .help = VOICE_TYPE::SEA_HELP_LEMUR,
                               .sad = SOUND_TYPE::ANIMAL_SAD_LEMUR,
                               .happy = SOUND_TYPE::ANIMAL_HAPPY_LEMUR};

// Behind the animals and the tools, so that the tube, wherever the child leaves it, lies over the parts.
constexpr float kRowZ = -3;
constexpr float kDropIn = 0.5f;
constexpr float kDropInScale = 0.5f;
constexpr float kFaceBack = 1;

}  // namespace

Sea_Animals_Lemur::Sea_Animals_Lemur() : Patient(kVoices) {}

// --- The course of the treatment

void Sea_Animals_Lemur::OnStart() {
  Patient::OnStart();
  list_ShowFunction.push_back(Call(&Lemur::ShowGlue));
  script_LemurMove->OnLemurJumpComplete = Call(&Lemur::OnLemurJumpComplete);
  script_LemurShip->OnShipMoveAwayComplete = Call(&Lemur::OnShipMoveAwayComplete);
  ClearTheBeachBehindTheShip();
  Animation().Sad(kSadAfter);
}

// Nothing of the road's may stand behind the ship, or a palm would seem to grow out of it.
void Sea_Animals_Lemur::ClearTheBeachBehindTheShip() {
  const Rect ship = script_LemurShip->script_objectSizeGetter->ObjectRect();
  RemoveDecorationsBetween(ship.Left(), ship.Right());
}

// A second meeting after a skip finds her pacing already, and she goes on as she was.
void Sea_Animals_Lemur::StartGame() {
  Patient::StartGame();
  script_LemurMove->MoveRight();
}

void Sea_Animals_Lemur::ShowGlue() {
  ShowMedicalItem(*Glue());
  ShowShipParts();
}

void Sea_Animals_Lemur::ShowShipParts() {
  // The full width of the row, needed first so that it can be centred on the camera. Parts 100, 80
  // and 60 wide make 240 + 2 * 2 = 244.
  float row = 0;
  for (const auto& part : list_ShipParts) row += part->spritePart->Size().x;
  row += kRowGap * static_cast<float>(list_ShipParts.size() - 1);

  // A copy to draw from, so the parts come in random order while list_ShipParts stays whole for
  // the later checks.
  std::vector<Ref<LemurShipPart>> left = list_ShipParts;
  float x0 = 0;
  while (!left.empty()) {
    const auto pick = left.begin() + RandomIndex(left);
    // Refers to the part itself and not to the list's entry, so it outlives the erase below.
    LemurShipPart& part = **pick;
    left.erase(pick);
    Sprite& sprite = *part.spritePart;
    SceneObject& object = sprite.Object();
    const Vec2 size = sprite.Size();
    const Camera& camera = Camera::Main();
    const Vec3 eye = camera.Position();
    object.SetActive(true);
    // In that row of 244, a first part 100 wide stands at 0 - 122 + 0 + 50 = -72 from the camera's
    // middle, and the next begins at x0 = 102. This is the resting place, set before MoveFrom,
    // which ends where the object stands.
    object.SetPosition(Vec3{eye.x - row / 2 + x0 + size.x / 2, eye.y + kRowHeight, kRowZ});
    x0 += size.x + kRowGap;
    // Half the view plus half the part above the camera, so each part starts just out of sight.
    tween::MoveFrom(object, {.y = eye.y + camera.View().Size().y / 2 + size.y / 2},
                    {.time = kDropIn,
                     .ease = Ease::OutBack,
                     .onComplete = Call(&Lemur::OnShowShipPartsComplete, Ref<SceneObject>(object))});
    const Vec3 own = object.LocalScale();
    tween::ScaleFrom(object, {.x = own.x * kDropInScale, .y = own.y * kDropInScale},
                     {.time = kDropIn, .ease = Ease::OutBack});
  }
}

void Sea_Animals_Lemur::OnShowShipPartsComplete(Ref<SceneObject> obj) {
  // A part can be dragged only from here on, when its drop is over, so a grab cannot fight the
  // tween.
  if (obj) script_MovingObjectController->AddObjectToList(obj);
}

void Sea_Animals_Lemur::OnMedicalShowComplete(MedicalMain& item) {
  if (item.selfItemType == MEDICAL_ITEMS_TYPE::glue) {
    PlayVoice(VOICE_TYPE::SEA_LEMUR_SHIP);
    script_MovingObjectController->AddObjectToList(item.Object());
    return;
  }
  WelcomeArrival(item, {});
}

void Sea_Animals_Lemur::OnMedicalHideComplete(MedicalMain& item) {
  // The bag is hidden when every part is placed, so its leaving is what starts her walk to the
  // ship.
  if (item.selfItemType == MEDICAL_ITEMS_TYPE::bag) script_LemurMove->MoveToShip();
  item.Object().Destroy();
}

void Sea_Animals_Lemur::OnLemurJumpComplete() { script_LemurShip->JumpToSea(); }

bool Sea_Animals_Lemur::AllPartsPlaced() const {
  for (const auto& part : list_ShipParts) {
    if (!part->IsSnapped()) return false;
  }
  return true;
}

bool Sea_Animals_Lemur::AllGlued() const {
  for (const auto& part : list_ShipParts) {
    if (!part->CheckGluePath()) return false;
  }
  return true;
}

// --- Gestures

void Sea_Animals_Lemur::OnTouchableObjectTouchDown() {
  const MedicalMain* item = TappedItem();
  if (item && item->selfItemType == MEDICAL_ITEMS_TYPE::bag) OpenBag();
}

void Sea_Animals_Lemur::OnMovingObjectTouchDown() {
  SceneObject* held = script_MovingObjectController->GetMoveObject();
  if (!held) return;
  ItemMoveStartPosStop(*held);
  // The tube is tried first; the object is looked up as a part only if it is not the tube.
  if (!CheckGlueDown(held)) CheckShipPartDown(held);
}

void Sea_Animals_Lemur::OnMovingObjectMove() {
  SceneObject* held = script_MovingObjectController->GetMoveObject();
  if (held) CheckGlueMove(held);
}

void Sea_Animals_Lemur::OnMovingObjectTouchUp() {
  SceneObject* held = LetGo();
  if (!held) return;
  // A part settles its own position, in its slot or back at its start, so it must not reach the
  // depth change below.
  if (CheckShipPartUp(held)) return;
  // The tube keeps the x and y where it was let go, but returns to the depth it had when grabbed.
  held->SetZ(script_MovingObjectController->GetMoveObjectStartPosition().z);
  CheckGlueUp(held);
}

LemurShipPart* Sea_Animals_Lemur::PartOf(SceneObject* object) const {
  // What is dragged is the part's image, a child of the object that carries LemurShipPart, so the
  // search goes one step up.
  if (!object || !object->Parent()) return nullptr;
  return object->Parent()->Get<LemurShipPart>();
}

bool Sea_Animals_Lemur::CheckGlueDown(SceneObject* object) {
  auto* glue = object ? object->Get<InstrumenGlue>() : nullptr;
  if (!glue) return false;
  PlaySound(SOUND_TYPE::TOOL_OTHER);
  glue->PutDown();
  return true;
}

bool Sea_Animals_Lemur::CheckShipPartDown(SceneObject* object) {
  if (!PartOf(object)) return false;
  PlaySound(SOUND_TYPE::STAR_BUBBLE);
  return true;
}

bool Sea_Animals_Lemur::CheckGlueMove(SceneObject* object) {
  auto* glue = object ? object->Get<InstrumenGlue>() : nullptr;
  if (!glue) return false;
  for (const auto& part : list_ShipParts) {
    if (part->CheckGlue(*glue->workPointGO)) {
      // The first part that takes the glue ends the search, so one move makes one drop at most.
      glue->MakeDrop();
      break;
    }
  }
  return true;
}

bool Sea_Animals_Lemur::CheckShipPartUp(SceneObject* object) {
  LemurShipPart* part = PartOf(object);
  if (!part) return false;
  // Measured in x and y alone, since a loose part lies at the row's depth. A part 30 and 40 off is
  // exactly 50 away and does not snap. A part in the right place still fails while its glue lines
  // are not all lit.
  if (Distance(object->Position().xy(), part->PartStartPos().xy()) < kSnapReach && part->CheckGluePath()) {
    // Off the list, so a part in its slot cannot be dragged out again.
    script_MovingObjectController->RemoveObjectFromList(*object);
    part->Snap();
    Animation().Happy();
    PlaySound(SOUND_TYPE::ITEM_WOOD);
    PlayVoice(VOICE_TYPE::TRUE);
  } else {
    PlaySound(SOUND_TYPE::FALSE);
    PlayVoice(VOICE_TYPE::FALSE);
    // Back to where this grab began.
    object->SetPosition(script_MovingObjectController->GetMoveObjectStartPosition());
  }
  if (!AllPartsPlaced()) {
    // Reached after a right part as well as a wrong one, as long as any slot is empty.
    Animation().Sad(kFaceBack);
    return true;
  }
  PlayVoice(VOICE_TYPE::TRUE);
  Bag().Hide(Vec3{1, 1, 1});
  Animation().Normal(kFaceBack);
  return true;
}

bool Sea_Animals_Lemur::CheckGlueUp(SceneObject* object) {
  auto* glue = object ? object->Get<InstrumenGlue>() : nullptr;
  if (!glue) return false;
  glue->PutUp();
  // Asks about all the parts and not just the one last worked on, so the tube goes back to the bag
  // only when no part needs it.
  if (!AllGlued()) {
    LeaveUnfinished(*glue);
    return true;
  }
  ReturnToBag(*glue);
  return true;
}

}  // namespace pip
