/*
 * Leads the yak's visit: the boards of his stairs, the bag, the nails and hammer, his walk and the
 * meal. Most steps begin in a callback from the one before, and OnStart connects those of the
 * stairs, the walk and the food. Two lists steer the nail work: list_NailsPos holds the slots from
 * which hints are drawn, and list_Nails holds the nails not yet struck. The hammer goes back only
 * when list_Nails is empty.
 */
#include "worlds/winter/yak/yak.h"

#include "engine/random.h"
#include "framework/config/config_main.h"
#include "journey/animals/meeting.h"
#include "journey/medical/instrument_hammer.h"

namespace pip {

namespace {

constexpr AnimalVoices kVoices{.find = VOICE_TYPE::WINTER_FIND_YAK,
                               .problem = VOICE_TYPE::WINTER_PROBLEM_YAK,
                               .help = VOICE_TYPE::WINTER_HELP_YAK,
                               .sad = SOUND_TYPE::ANIMAL_SAD_YAK,
                               .happy = SOUND_TYPE::ANIMAL_HAPPY_YAK};

using TakenBy = AnimalsGeneralMedical::TakenBy;
constexpr AnimalsGeneralMedical::Arrival kArrivals[] = {
    {MEDICAL_ITEMS_TYPE::hammer, TakenBy::drag, VOICE_TYPE::WINTER_YAK_NAILS}};

// Every one of them has to be placed and struck before the hammer can go back, so each needs a
// slot.
constexpr int kNails = 6;
// Where the nails appear around their start, the ends past the last place they can take.
constexpr int kNailsLeft = -100, kNailsPastRight = 150, kNailsBelow = -50, kNailsPastTop = 100;
constexpr float kNailStagger = 0.1f;
constexpr float kHintAfter = 5;
constexpr float kStrikeReach = 50;
constexpr float kFaceBack = 1;
// The road's decorations give way to the boards and nails, which wait in the view left of his first spot, and
// to his ledge, which reaches from there out of the widest view.
constexpr float kCameraLeftOfHim = 220;
constexpr float kLedgeRight = 780;

}  // namespace

Winter_Animals_Yak::Winter_Animals_Yak() : Patient(kVoices) {}

void Winter_Animals_Yak::OnStart() {
  Patient::OnStart();
  const float x = Object().Position().x;
  // With the yak at x 2000 and a view 1000 wide, this clears from 2000 - 220 - 500 = 1280 to 2780.
  RemoveDecorationsBetween(x - kCameraLeftOfHim - ConfigMain::CameraSize().x / 2, x + kLedgeRight);
  // Nor does an igloo or pond of the plain peep out beside the ledge or between the posts. The boards wait
  // on the road, away from the stairs, so only the places where they will lie count.
  std::vector<Sprite*> stairs;
  for (Sprite* part : script_YakStairsController->Object().GetAllInChildren<Sprite>(Search::WithInactive)) {
    if (!part->Object().Get<YakBoard>()) stairs.push_back(part);
  }
  RemoveDecorationsBehind(BoundsOf(stairs), CameraPointOf(Object()));
  list_ShowFunction.push_back(Call(&Yak::ShowHammer));
  Animation().Sad(kSadAfter);
  script_YakStairsController->OnYakStairsControllerComplete = Call(&Yak::OnYakStairsControllerComplete);
  Animation().OnWinter_Animals_YakAnimationComplete = Call(&Yak::OnWinter_Animals_YakAnimationComplete);
  script_YakFoodController->OnFoodComplete = Call(&Yak::OnFoodComplete);
}

void Winter_Animals_Yak::StartGame() {
  Patient::StartGame();
  Animation().StartMoveLeftRight();
}

// --- The stairs, then the bag

void Winter_Animals_Yak::BeginTreatment() { script_YakStairsController->ShowBoards(); }

void Winter_Animals_Yak::OnYakStairsControllerComplete() {
  PlayVoice(VOICE_TYPE::TRUE);
  Bag().Show();
}

void Winter_Animals_Yak::OnMedicalShowComplete(MedicalMain& item) { WelcomeArrival(item, kArrivals); }

// Runs twice on the way out. The hammer's hiding sends the bag away, and the bag's hiding starts
// the walk, so the yak sets off only after both are gone.
void Winter_Animals_Yak::OnMedicalHideComplete(MedicalMain& item) {
  if (item.selfItemType == MEDICAL_ITEMS_TYPE::hammer) {
    Bag().Hide();
    item.Object().Destroy();
  } else if (item.selfItemType == MEDICAL_ITEMS_TYPE::bag) {
    item.Object().Destroy();
    Animation().YakMoveToStairs();
  }
}

// --- The nails and the hammer

void Winter_Animals_Yak::ShowHammer() {
  ShowMedicalItem(*GetMedicalItem(MEDICAL_ITEMS_TYPE::hammer));
  for (int i = 0; i < kNails; ++i) {
    auto& nail = Instantiate<YakNail>(prefab_Nail);
    const Vec3 start = nailStartPosGO->Position();
    // The upper bounds are left out, so a nail appears from 100 left to 149 right of the start and
    // from 50 below to 99 above it. It keeps its own depth.
    nail.Object().SetPosition(Vec3{start.x + static_cast<float>(RandomInt(kNailsLeft, kNailsPastRight)),
                                   start.y + static_cast<float>(RandomInt(kNailsBelow, kNailsPastTop)),
                                   nail.Object().Position().z});
    nail.OnYakNailShowComplete = Call(&Yak::OnYakNailShowComplete);
    // The nails and the yak share this one list, so a change to it is seen by them all.
    nail.list_SnailsPos = list_NailsPos;
    list_Nails.push_back(nail);
    // The nails follow one another: the first at once, the sixth after 0.5 seconds.
    nail.Show(kNailStagger * static_cast<float>(i));
  }
  Invoke(&Yak::ShowNailTutorial, kHintAfter);
}

void Winter_Animals_Yak::OnYakNailShowComplete(YakNail& nail) {
  // A nail joins the drag list only now, so it can't be grabbed while it is still appearing.
  script_MovingObjectController->AddObjectToList(nail.Object());
}

void Winter_Animals_Yak::OnMovingObjectTouchDown() {
  SceneObject* held = script_MovingObjectController->GetMoveObject();
  // A held nail is settled here and the function returns; anything else goes on to the handling of
  // medical tools.
  if (held && held->Get<YakNail>()) {
    ItemMoveStartPosStop(*held);
    PlaySound(SOUND_TYPE::TOOL_METALL);
    return;
  }
  CheckHammerDown(TakeHold());
}

bool Winter_Animals_Yak::CheckHammerDown(MedicalMain* item) {
  return IfTool<InstrumentHammer>(item, [](InstrumentHammer& hammer) {
    PlaySound(SOUND_TYPE::TOOL_OTHER);
    hammer.PutDown();
  });
}

void Winter_Animals_Yak::OnMovingObjectTouchUp() {
  SceneObject* held = script_MovingObjectController->GetMoveObject();
  if (held && held->Get<YakNail>()) {
    LetGoAtGrabDepth();
    CheckNailUp(*held->Get<YakNail>());
    return;
  }
  Release({&Yak::CheckHammerUp});
}

// A nail that CheckPos accepts leaves the drag list, so it can't be pulled out again. Any other
// nail slides back within reach and stays in play.
void Winter_Animals_Yak::CheckNailUp(YakNail& nail) {
  if (nail.CheckPos()) {
    script_MovingObjectController->RemoveObjectFromList(nail.Object());
    // Drops the hint on show and the one still waiting. The wait then starts anew, but only while
    // a slot is left to point at.
    HideNailTutorial();
    if (!list_NailsPos->empty()) Invoke(&Yak::ShowNailTutorial, kHintAfter);
    return;
  }
  // Back into view, and clear of the home button.
  const Sprite& sprite = *nail.selfSprite;
  SlideIntoReach(nail.Object(), -sprite.PivotOffset() * sprite.Size(), sprite.Size());
}

bool Winter_Animals_Yak::CheckHammerUp(MedicalMain* item) {
  return IfTool<InstrumentHammer>(item, [this](InstrumentHammer& hammer) {
    hammer.PutUp();
    // Loose nails count here as well as placed ones, since a nail leaves list_Nails only when it
    // is struck.
    if (!list_Nails.empty()) return false;  // laid down within reach, to be taken again
    script_MovingObjectController->RemoveAllObjectFromList();
    ReturnToBag(hammer);
    PlayVoice(VOICE_TYPE::TRUE);
    return true;
  });
}

void Winter_Animals_Yak::OnMouseDownUpdate() { CheckHammerMove(); }

// A strike needs no tap: with the hammer in hand, bringing its face near a placed nail is enough.
void Winter_Animals_Yak::CheckHammerMove() {
  SceneObject* held = script_MovingObjectController->GetMoveObject();
  auto* hammer = held ? held->Get<InstrumentHammer>() : nullptr;
  if (!hammer) return;
  const Vec2 face = hammer->workPointsGO->Position().xy();
  for (auto nail = list_Nails.begin(); nail != list_Nails.end(); ++nail) {
    // Loose nails are passed over. A nail 30 across and 40 up from the face is exactly 50 away and
    // is still struck.
    if (!(*nail)->IsInPos() || Distance((*nail)->workPointGO->Position().xy(), face) > kStrikeReach) continue;
    (*nail)->SetUsed();
    // Erasing invalidates the loop's iterator, so the nail is marked before this and the loop is
    // left after it. A second nail within reach is struck on the next step.
    list_Nails.erase(nail);
    Animation().Happy();
    Animation().Normal(kFaceBack);
    return;  // one a step
  }
}

// Shows a fading nail on a random slot from the list. It is built from the same template as the
// real ones but joins neither list_Nails nor the drag list, so it can't be taken or struck and
// doesn't hold up the hammer's return.
void Winter_Animals_Yak::ShowNailTutorial() {
  if (list_NailsPos->empty()) return;
  // Only one hint is kept at a time.
  if (tutorialNail) tutorialNail->Object().Destroy();
  auto& hint = Instantiate<YakNail>(prefab_Nail);
  const Vec3 slot = (*list_NailsPos)[RandomIndex(*list_NailsPos)]->Position();
  hint.Object().SetPosition(Vec3{slot.x, slot.y, hint.Object().Position().z});
  hint.StartFade();
  tutorialNail = hint;
}

void Winter_Animals_Yak::HideNailTutorial() {
  // Without this, a wait begun before the nail was placed could bring up a hint too soon after it.
  CancelInvoke(&Yak::ShowNailTutorial);
  if (tutorialNail) tutorialNail->Object().Destroy();
}

// --- Down the stairs, and the meal

void Winter_Animals_Yak::OnWinter_Animals_YakAnimationComplete() {
  PlayVoice(VOICE_TYPE::WINTER_YAK_EAT);
  script_YakFoodController->GenerateFood();
}

}  // namespace pip
