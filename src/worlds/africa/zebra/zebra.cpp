/*
 * Runs the zebra's treatment in two parts, painting and then feeding. AwaitStrip opens the input,
 * DrawStrip shuts it while the brush works, and OnBrushPaintComplete opens it again or goes on to
 * FinishPainting. Feeding loops from ShowFood through a right choice and OnFoodHide back to
 * ShowFood, until OnFoodComplete ends the treatment. Both parts share the moving-object
 * controller, so a held object is offered to the rules of the brush and of the food, and the one
 * that knows it takes it.
 */
#include "worlds/africa/zebra/zebra.h"

#include "engine/clock.h"

namespace pip {

namespace {

constexpr AnimalVoices kVoices{.find = VOICE_TYPE::AFRICA_FIND_ZEBRA,
                               .problem = VOICE_TYPE::AFRICA_PROBLEM_ZEBRA,
                               .help = VOICE_TYPE::AFRICA_HELP_ZEBRA,
                               .sad = SOUND_TYPE::ANIMAL_SAD_ZEBRA,
                               .happy = SOUND_TYPE::ANIMAL_HAPPY_ZEBRA};

constexpr int kStripsByHand = 5;  // the others then come by themselves
constexpr float kRefusalTime = 1;
constexpr float kPauseBetweenRounds = 2;

}  // namespace

Africa_Animals_Zebra::Africa_Animals_Zebra() : Patient(kVoices) {}

void Africa_Animals_Zebra::OnStart() {
  Patient::OnStart();
  script_ZebraStripsController->SetAllStripActive(false);
  Animation().Sad(kSadAfter);
  script_ZebraBrush->OnBrushShowPosComplete = Call(&Zebra::OnBrushShowPosComplete);
  script_ZebraBrush->OnBrushPaintComplete = Call(&Zebra::OnBrushPaintComplete);
  script_ZebraFoodController->OnFoodHide = Call(&Zebra::OnFoodHide);
  script_ZebraFoodController->OnFoodShow = Call(&Zebra::OnFoodShow);
  script_ZebraFoodController->OnFoodComplete = Call(&Zebra::OnFoodComplete);
}

// --- Gestures

void Africa_Animals_Zebra::OnTouchableObjectTouchDown() {
  CheckZebraTouch(script_TouchableObjectController->List_touched_objects().front());
}

void Africa_Animals_Zebra::OnMovingObjectTouchDown() {
  SceneObject* held = script_MovingObjectController->GetMoveObject();
  if (held && !CheckFoodDown(*held)) CheckBrushDown(*held);
}

void Africa_Animals_Zebra::OnMovingObjectTouchUp() {
  SceneObject* held = LetGoAtGrabDepth();
  if (held && !CheckBrushUp(*held)) CheckFoodUp(*held);
}

// --- Painting

void Africa_Animals_Zebra::OnBrushShowPosComplete() {
  script_MovingObjectController->AddObjectToList(script_ZebraBrush->Object());
  AwaitStrip();
  PlayVoice(VOICE_TYPE::AFRICA_ZEBRA_PAINT);
}

// Opens both ways to choose a stripe: a tap on the zebra, or the brush let go over one. It runs
// before every stroke, because DrawStrip removes the watched objects and pauses the dragging.
void Africa_Animals_Zebra::AwaitStrip() {
  script_TouchableObjectController->AddWatchObject(selfAnim->Object(), this,
                                                   touchType::touchTestBy_skinnedmesh);
  script_TouchableObjectController->AddWatchObject(script_ZebraBrush->Object(), script_ZebraBrush);
  script_MovingObjectController->SetIsWaitForMove(false);
  script_ZebraStripsController->StartHelp();
}

void Africa_Animals_Zebra::CheckZebraTouch(const WatchTouchableObjects& touched) {
  // The brush is watched too, under its own component, so a touch on it goes no further.
  if (touched.SelfComponent<Zebra>() != this) return;
  if (ZebraStrip* strip = script_ZebraStripsController->CheckTapStrip(touched.pointTouchDown))
    DrawStrip(*strip);
}

bool Africa_Animals_Zebra::CheckBrushDown(SceneObject& held) {
  if (!held.Get<ZebraBrush>()) return false;
  ItemMoveStartPosStop(held);
  PlaySound(SOUND_TYPE::TOOL_WATER);
  return true;
}

bool Africa_Animals_Zebra::CheckBrushUp(SceneObject& held) {
  const auto* brush = held.Get<ZebraBrush>();
  if (!brush) return false;
  if (ZebraStrip* strip = script_ZebraStripsController->CheckTapStrip(held.Position().xy())) {
    DrawStrip(*strip);
  } else {
    const Vec2 size = brush->selfSprite->Size();
    SlideIntoReach(held, -brush->selfSprite->PivotOffset() * size, size);
  }
  return true;
}

void Africa_Animals_Zebra::DrawStrip(ZebraStrip& strip) {
  // Only the first stripe sets the start; the -1 marks that none has been picked yet.
  if (timePaintBegin < 0) timePaintBegin = clocks::FixedTime();
  PlayVoice(VOICE_TYPE::TRUE);
  script_TouchableObjectController->RemoveAllWatchObject();
  // A paused controller never hears the release, and a grab that it kept would make the brush jump later.
  script_MovingObjectController->SetMovingObjectNull();
  script_MovingObjectController->SetIsWaitForMove(true);
  script_ZebraBrush->SetBrushTraectory(strip);
  Animation().Happy();
}

void Africa_Animals_Zebra::OnBrushPaintComplete() {
  ZebraStripsController& strips = *script_ZebraStripsController;
  // Checked only when a stripe is finished, so a stroke is never cut short. With the first stripe
  // picked at 100 s, one finished at 161 s brings out the rest, as does the fifth stripe however
  // quick it was.
  if (clocks::FixedTime() - timePaintBegin > MAX_PLAY_PAINT_TIME ||
      strips.GetActiveStripCount() >= kStripsByHand) {
    strips.ShowAllStrips();
  }
  // Asked after ShowAllStrips, so that the shortcut and a last stripe painted by hand lead to the
  // same ending.
  if (strips.IsHasHideStrip()) {
    strips.StartVoiceTutorial();
    Animation().Sad();
    AwaitStrip();
  } else {
    FinishPainting();
  }
}

void Africa_Animals_Zebra::FinishPainting() {
  script_ZebraBrush->Object().SetActive(false);
  Animation().Happy();
  // The clip's length holds back both the food and the voice that introduces it, so they come
  // together once the clip is over.
  const float time = Animation().ZebraHappy();
  Invoke(&Zebra::ShowFood, time);
  PlaySound(kVoices.happy);
  PlayVoice(VOICE_TYPE::AFRICA_ZEBRA_EAT, time);
}

// --- Feeding

void Africa_Animals_Zebra::ShowFood() {
  script_ZebraFoodController->GenerateFood();
  Animation().Normal();
}

// Needed in each round, since Eat empties the list of movable objects. Dragging has been paused
// since the last DrawStrip in the first round, and is let loose here.
void Africa_Animals_Zebra::OnFoodShow() {
  for (const auto& food : script_ZebraFoodController->List_Food()) {
    script_MovingObjectController->AddObjectToList(food->Object());
  }
  script_MovingObjectController->SetIsWaitForMove(false);
}

bool Africa_Animals_Zebra::CheckFoodDown(SceneObject& held) {
  if (!held.Get<ZebraFood>()) return false;
  PlaySound(SOUND_TYPE::TOOL_OTHER);
  Animation().MouthOpen();
  return true;
}

bool Africa_Animals_Zebra::CheckFoodUp(SceneObject& held) {
  const auto* food = held.Get<ZebraFood>();
  if (!food) return false;
  // Food let go beside the zebra skips this block and goes back without a word. Food on her is
  // named first, and then eaten or refused; only the refused kind also reaches the line that puts
  // it back.
  if (selfAnim->Bounds().Contains(held.Position().xy())) {
    food->PlayFoodName();
    if (ZebraFoodController::IsZebraEat(food->SelfType())) {
      Eat(held);
      return true;
    }
    Animation().Sad();
    Animation().Normal(kRefusalTime);
    QueueVoice(VOICE_TYPE::FALSE);
  }
  held.SetPosition(script_MovingObjectController->GetMoveObjectStartPosition());
  return true;
}

void Africa_Animals_Zebra::Eat(SceneObject& food) {
  script_ZebraFoodController->RemoveFood(food);
  // Takes the uneaten food out of the child's reach too, before Hide sends it off.
  script_MovingObjectController->RemoveAllObjectFromList();
  // The inner call starts the eating clip, and its length delays the happy look until she has
  // finished.
  Animation().Happy(Animation().Eat());
  script_ZebraFoodController->Hide();
  QueueVoice(VOICE_TYPE::TRUE);
  PlaySound(SOUND_TYPE::EAT);
}

void Africa_Animals_Zebra::OnFoodHide() { Invoke(&Zebra::ShowFood, kPauseBetweenRounds); }

void Africa_Animals_Zebra::OnFoodComplete() {
  Animation().Normal();
  FinishTreatment(AnimalVoices::Praise::Queued);
}

}  // namespace pip
