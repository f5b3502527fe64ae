#include "worlds/sea/jellyfish/jellyfish.h"

#include "engine/camera.h"
#include "engine/tween.h"
#include "playtest/animals/gestures.h"
#include "playtest/eye.h"
#include "playtest/meetings.h"

namespace pip::playtest {
namespace {

constexpr Vec2 kThrow{-220, -140};  // where a piece of seaweed is pulled before it is let go
constexpr float kTopMargin = 70;    // below the view's top, where the finger stops as it lifts her
constexpr float kFalls = 0.3f;      // a piece of seaweed, once let go
constexpr float kSettles = 0.5f;    // on the sand, before she is taken
constexpr float kRises = 2.5f;      // into the sea
constexpr float kDropsIn = 0.2f;    // the right tablet, still on its way
constexpr float kSwallows = 0.6f;
// A tablet is filled with the very colour of her bell; any other colour lies at least 0.4 away.
constexpr float kSameColour = 0.1f;

bool PullSeaweed(Hand& hand, const JellyfishAlgaeController& algae) {
  const MovingObjectController& drag = *algae.script_MovingObjectController;
  SceneObject* alga = FirstDraggable(drag);
  if (!alga) return false;
  hand.Shot("jellyfish-seaweed");
  if (!PickUp(hand, drag, *alga)) return true;
  hand.MoveTo(Camera::Main().View().Clamp(hand.Position() + kThrow));
  hand.Release();
  hand.Wait(kFalls);
  return true;
}

// Presses on her bell and raises her as far as the view lets a finger go.
bool LiftIntoTheSea(Hand& hand, const Sea_Animals_Jellyfish& jellyfish) {
  const MovingObjectController& drag = *jellyfish.script_JellyfishMove->script_MovingObjectController;
  if (!FirstDraggable(drag)) return false;
  if (!jellyfish.selfAnim) throw Stuck("the jellyfish has no skeleton to lift");
  const Bone* bell = jellyfish.selfAnim->FindBone("BodyUp");
  hand.Wait(kSettles);
  hand.Shot("jellyfish-on-the-sand");
  hand.Press(Hand::Aim(bell->Bounds(), "the jellyfish"));
  if (drag.GetMoveObject() != &jellyfish.selfAnim->Object()) {
    hand.Release();
    return true;
  }
  const Rect view = Camera::Main().View();
  hand.MoveTo({hand.Position().x, view.Top() - kTopMargin}, 500);
  hand.Shot("jellyfish-lifted");
  hand.Release();
  hand.Wait(kRises);
  hand.Shot("jellyfish-in-the-sea");
  return true;
}

// The layer of her bell that is seen: the upper one, once a new colour has spread over it.
const Bone& SeenBell(const Skeleton& skeleton) {
  const Bone* upper = skeleton.FindBone("BodyUp2");
  if (upper && upper->shown && upper->colour.a > 0.5f) return *upper;
  return *skeleton.FindBone("BodyUp");
}

// As a child does, by eye: of the tablets on offer, one whose pattern is the picture on her bell and whose
// colour looks most like the bell's.
SceneObject* MatchByEye(const MovingObjectController& drag, const Skeleton& skeleton) {
  const Colour bell = MainColour(skeleton, SeenBell(skeleton).ImageName());
  const std::string& pattern = skeleton.FindBone("Pattern")->ImageName();
  SceneObject* best = nullptr;
  float nearest = kSameColour;
  for (const auto& object : drag.GetListGO()) {
    const JellyfishTablet* tablet = object && object->IsActive() ? object->Get<JellyfishTablet>() : nullptr;
    if (!tablet ||
        !LookAlike(skeleton, pattern, *tablet->patternSprite, tablet->patternSprite->ImageName())) {
      continue;
    }
    const float distance = ColourDistance(bell, MainColour(*tablet->tabletSprite));
    if (distance < nearest) {
      best = object.Get();
      nearest = distance;
    }
  }
  return best;
}

// Feeds her the tablet that looks like her, in colour and in pattern.
bool FeedTablet(Hand& hand, const Sea_Animals_Jellyfish& jellyfish) {
  const MovingObjectController& drag = *jellyfish.script_MovingObjectController;
  if (!FirstDraggable(drag)) return false;
  if (!jellyfish.selfAnim) throw Stuck("the jellyfish has no skeleton to feed");
  SceneObject* right = MatchByEye(drag, *jellyfish.selfAnim);
  if (!right && drag.GetObjectGOCount() == Sea_Animals_Jellyfish::kTabletsInAStage) {
    throw Stuck("none of the tablets looks like the jellyfish");
  }
  if (!right) {
    hand.Wait(kDropsIn);
    return true;
  }
  hand.Shot("jellyfish-tablets");
  if (!PickUp(hand, drag, *right)) return true;
  const Bone* bell = jellyfish.selfAnim->FindBone("BodyUp");
  hand.Carry(*right, bell->Bounds().Centre());
  hand.Shot("jellyfish-tablet-on-her");
  hand.Release();
  hand.Wait(kSwallows);
  hand.Shot("jellyfish-swallows");
  return true;
}

}  // namespace

void PlayJellyfish(Hand& hand, const AnimalsGeneral& animal) {
  const auto& jellyfish = dynamic_cast<const Sea_Animals_Jellyfish&>(animal);
  if (jellyfish.script_JellyfishAlgaeController &&
      PullSeaweed(hand, *jellyfish.script_JellyfishAlgaeController))
    return;
  if (jellyfish.script_JellyfishMove && LiftIntoTheSea(hand, jellyfish)) return;
  if (TapWaitingPiece(hand, jellyfish, "jellyfish")) return;
  if (FeedTablet(hand, jellyfish)) return;
  hand.Wait();
}

}  // namespace pip::playtest
