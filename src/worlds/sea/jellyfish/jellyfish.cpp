/*
 * Steers the treatment by callbacks from the seaweed, the move, the bag and the tablets, each step
 * opening the next one. Clearing the seaweed opens the drag of the body, her arrival in the water
 * brings out the bag, and a tap on the bag opens it. ShowTablets then fills list_Tablets, a right
 * feed in CheckTabletUp sends the rest away, and the emptied list starts either the next stage or
 * her departure. The pattern that Animation() holds as current is the answer throughout a stage,
 * so it may change only between stages.
 */
#include "worlds/sea/jellyfish/jellyfish.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/random.h"
#include "framework/audio/play.h"
#include "framework/stage/depth.h"
#include "journey/animals/meeting.h"
#include "journey/hero/bat_controller.h"

namespace pip {

namespace {

constexpr AnimalVoices kVoices{.find = VOICE_TYPE::SEA_FIND_JELLYFISH,
                               .problem = VOICE_TYPE::SEA_PROBLEM_JELLYFISH,
                               .help = VOICE_TYPE::SEA_HELP_JELLYFISH,
                               .sad = SOUND_TYPE::ANIMAL_SAD_JELLYFISH,
                               .happy = SOUND_TYPE::ANIMAL_HAPPY_JELLYFISH};

constexpr float kAlgaeHintAfter = 0.5f;  // behind the problem
constexpr float kJoy = 1;
constexpr float kShakeAfter = 1;
constexpr float kTabletHintAfter = 1;
constexpr float kStagger = 0.25f;
constexpr float kNextStageAfter = 1;

}  // namespace

Sea_Animals_Jellyfish::Sea_Animals_Jellyfish() : Patient(kVoices) {}

// --- The course of the treatment

void Sea_Animals_Jellyfish::OnStart() {
  Patient::OnStart();
  // The tap on the bag does not call ShowTablets itself; it is registered here for the first
  // stage, and OnTabletHideComplete invokes it for the later ones.
  list_ShowFunction.push_back(Call(&Jellyfish::ShowTablets));
  Animation().Sad(kSadAfter);
  script_JellyfishAlgaeController->OnJellyfishAlgaeComplete = Call(&Jellyfish::OnJellyfishAlgaeComplete);
  script_JellyfishMove->OnJellyfishComplete = Call(&Jellyfish::OnJellyfishComplete);
  script_JellyfishMove->OnJellyfishMoveAwayComplete = Call(&Jellyfish::OnJellyfishMoveAwayComplete);
}

void Sea_Animals_Jellyfish::StartGame() {
  isQuestSkip = false;
  kVoices.TellProblem();
  QueueVoice(VOICE_TYPE::SEA_JELLYFISH_ALGAE, kAlgaeHintAfter);
  BatAnimation().FaceSad();
  // The seaweed drag was paused when its controller started. Opening it here also undoes the pause
  // of an earlier SkipGame.
  script_JellyfishAlgaeController->script_MovingObjectController->SetIsWaitForMove(false);
}

// Only the seaweed can be touched before the skip button goes, so pausing it is enough.
void Sea_Animals_Jellyfish::SkipGame() {
  isQuestSkip = true;
  FadeOutVoices();
  TheBat().OnMouseTouchDown = nullptr;
  Animation().OnAnimalTouchDown = nullptr;
  script_JellyfishAlgaeController->script_MovingObjectController->SetIsWaitForMove(true);
}

void Sea_Animals_Jellyfish::OnJellyfishAlgaeComplete() {
  Animation().Happy();
  Animation().Normal(kJoy);
  BatAnimation().FaceHapy();
  BatAnimation().FaceNormal(kJoy);
  Animation().StartShake(kShakeAfter);
  // The body has a drag of its own, which opens only now that no seaweed is left on her.
  script_JellyfishMove->script_MovingObjectController->SetIsWaitForMove(false);
  PlayVoice(VOICE_TYPE::TRUE);
  QueueVoice(VOICE_TYPE::SEA_JELLYFISH_SEA);
}

void Sea_Animals_Jellyfish::OnJellyfishComplete() {
  Bag().Show();
  // Only one pattern has been drawn so far, so this fades in the pattern layer and leaves the bell
  // as it is.
  Animation().FadeIn();
  Animation().Sad();
}

void Sea_Animals_Jellyfish::OnMedicalShowComplete(MedicalMain& item) {
  // The bag takes no tap until it has finished coming out.
  if (item.selfItemType == MEDICAL_ITEMS_TYPE::bag) SetBagTouchActive();
}

void Sea_Animals_Jellyfish::OnMedicalHideComplete(MedicalMain& item) {
  if (item.selfItemType == MEDICAL_ITEMS_TYPE::bag) item.Object().Destroy();
}

void Sea_Animals_Jellyfish::OnTouchableObjectTouchDown() {
  const MedicalMain* item = TappedItem();
  if (!item || item->selfItemType != MEDICAL_ITEMS_TYPE::bag) return;
  OpenBag();
  PlayVoice(VOICE_TYPE::SEA_JELLYFISH_TABLET, kTabletHintAfter);
}

void Sea_Animals_Jellyfish::OnJellyfishMoveAwayComplete() {
  FinishTreatment(AnimalVoices::Praise::CutsIn);
  // Her body goes only after the treatment has been finished.
  Animation().Object().Destroy();
}

// --- The tablets

void Sea_Animals_Jellyfish::ShowTablets() {
  // Counted as the stage begins, so during the fifth stage it is already 5 and no sixth follows.
  ++tabletsGenCount;
  // Set before the tablets start to drop, because each landing checks it before the tablet joins
  // the drag.
  choosing_ = true;
  for (int i = 0; i < kTabletsInAStage; ++i) {
    auto& tablet = Instantiate<JellyfishTablet>(prefab_Tablet);
    tablet.OnTabletShowComplete = Call(&Jellyfish::OnTabletShowComplete);
    tablet.OnTabletHideComplete = Call(&Jellyfish::OnTabletHideComplete);
    // Must come before the push: an empty list marks the first tablet as the right one, and a
    // tablet already listed would be compared with itself.
    GenerateTabletsType(tablet);
    list_Tablets.push_back(tablet);
  }
  // In one row with small gaps, centred on the camera, dropping in one after another from the left.
  const Vec3 camera = Camera::Main().Position();
  std::vector<JellyfishTablet*> unplaced;
  for (const auto& tablet : list_Tablets) unplaced.push_back(tablet.Get());
  for (int slot = 0; !unplaced.empty(); ++slot) {
    // Drawing from the unplaced ones at random keeps the right tablet, made first, from being
    // always on the left.
    JellyfishTablet& tablet = *TakeRandom(unplaced);
    const float w = tablet.tabletSprite->Size().x;
    // With tablets 100 wide the row is 4 * 100 + 3 * 20 = 460, so the centres lie at -180, -60, 60
    // and 180 from the camera. Even gaps need each tablet to be as wide as tabletWidth.
    const float x = camera.x - (kTabletsInAStage * tabletWidth + 3 * kTabletGap) / 2 + w / 2 +
                    (w + kTabletGap) * static_cast<float>(slot);
    tablet.Object().SetPosition(Vec3{x, camera.y + kTabletsAboveCamera, depth::kRows});
    tablet.Show(kStagger * static_cast<float>(slot));
  }
}

// The first is the right one; every other differs from all made before it in colour or in pattern.
void Sea_Animals_Jellyfish::GenerateTabletsType(JellyfishTablet& tablet) {
  JellyfishColorPattern type = Animation().GetCurrentType();
  if (!list_Tablets.empty()) {
    const auto taken = [this](const JellyfishColorPattern& each) {
      return std::ranges::any_of(list_Tablets, [&each](const auto& made) { return made->Type() == each; });
    };
    // The right type is in the list too, so no second right tablet can appear. The loop ends only
    // if Draw can yield at least kTabletsInAStage different pairs.
    do {
      type = JellyfishColorPattern::Draw();
    } while (taken(type));
  }
  tablet.SetTabletColor(type.colorId);
  tablet.SetTabletPattern(type.patternId);
}

// A tablet that lands once the right one has been fed is not for taking.
void Sea_Animals_Jellyfish::OnTabletShowComplete(JellyfishTablet& tablet) {
  if (choosing_) script_MovingObjectController->AddObjectToList(tablet.Object());
}

void Sea_Animals_Jellyfish::Forget(const JellyfishTablet& tablet) {
  // Empty references are dropped as well, so that a tablet already gone cannot hold up the end of
  // a stage.
  std::erase_if(list_Tablets, [&tablet](const auto& each) { return !each || each.Get() == &tablet; });
}

bool Sea_Animals_Jellyfish::CheckTabletUp(JellyfishTablet& tablet) {
  const Vec2 point = tablet.Object().Position().xy();
  // A miss makes her sad without the voice for a wrong answer, which is kept for a wrong tablet
  // dropped on her. It is the tablet's centre position that must lie within her bounds.
  if (!selfAnim->Bounds().Contains(point)) {
    Animation().Sad();
    return false;
  }
  if (tablet.Type() != Animation().GetCurrentType()) {
    PlaySound(SOUND_TYPE::FALSE);
    PlayVoice(VOICE_TYPE::FALSE);
    return false;
  }
  choosing_ = false;
  const float time = tablet.MoveToMouth(mouthPointGO->Position().xy());
  Animation().Normal(time);
  PlayVoice(VOICE_TYPE::TRUE);
  // Taken off first, so that the loop hides only the others. They start to leave once the right
  // one has reached the mouth: at time, time + 0.25 and time + 0.5.
  Forget(tablet);
  for (std::size_t i = 0; i < list_Tablets.size(); ++i) {
    list_Tablets[i]->Hide(time + kStagger * static_cast<float>(i));
  }
  Animation().FadeOut();
  // The wrong tablets are still on screen, but from here on they can no longer be picked up.
  script_MovingObjectController->RemoveAllObjectFromList();
  return true;
}

void Sea_Animals_Jellyfish::OnTabletHideComplete(JellyfishTablet& tablet) {
  Forget(tablet);
  // Several tablets report in turn; only the report that leaves the list empty moves the treatment
  // on.
  if (!list_Tablets.empty()) return;
  if (tabletsGenCount < MAX_TABLETS_COUNT) {
    // The new pattern must be current before the fade shows it and before ShowTablets, a second
    // later, copies it to the right tablet.
    Animation().GenerateColorPattern();
    Animation().FadeIn();
    Invoke(&Jellyfish::ShowTablets, kNextStageAfter);
    return;
  }
  Bag().Hide({1, 1, 1});
  script_JellyfishMove->JellyfishMoveAway();
  Animation().Happy();
}

// --- Gestures. A press stops no tween: a tablet keeps dropping in, or leaving, whatever the finger does.

void Sea_Animals_Jellyfish::OnMovingObjectTouchDown() {
  const SceneObject* held = script_MovingObjectController->GetMoveObject();
  if (held && held->Get<JellyfishTablet>()) Animation().Happy();
}

void Sea_Animals_Jellyfish::OnMovingObjectTouchUp() {
  MovingObjectController& drag = *script_MovingObjectController;
  SceneObject* held = drag.GetMoveObject();
  JellyfishTablet* tablet = held ? held->Get<JellyfishTablet>() : nullptr;
  if (!tablet) return;
  drag.SetMovingObjectNull();
  // After a right feed the tablet is on its way to the mouth and must not be put back. The start
  // position is read with the hold already cleared.
  if (!CheckTabletUp(*tablet)) held->SetPosition(drag.GetMoveObjectStartPosition());
}

}  // namespace pip
