#include "worlds/sea/turtle/turtle.h"

#include <string>

#include "engine/tween.h"
#include "playtest/animals/gestures.h"
#include "playtest/meetings.h"

namespace pip::playtest {
namespace {

constexpr float kBetweenTaps = 0.35f;  // a growing egg takes no tap
constexpr float kLanding = 0.3f;

bool IsStill(const SceneObject& object) { return !tween::Has(object, tween::Kind::Move); }

// What a child taps: a hill that shows with no egg come out of it yet, or an egg that sits still in front.
bool HatchEgg(Hand& hand, const Sea_Animals_Tortoise& turtle) {
  const TortoiseSlandController& hills = *turtle.script_TortoiseSlandController;
  for (const auto& watched : hills.script_TouchableObjectController->list_objects) {
    if (!watched.selfObj || !watched.selfObj->IsActive()) continue;
    if (const auto* egg = watched.SelfComponent<TortoiseEgg>()) {
      if (egg->selfSprite->scale.x <= 0 || !IsStill(egg->Object())) continue;
      hand.Shot("turtle-egg-" + std::to_string(egg->tapCount));
      hand.Tap(Hand::Aim(egg->selfSprite->Bounds(), "the egg"));
      hand.Wait(kBetweenTaps);
      return true;
    }
    if (const auto* hill = watched.SelfComponent<TortoiseSland>()) {
      const bool eggIsOut = hill->slandEgg && hill->slandEgg->Object().LocalScale().x >= 1;
      if (eggIsOut || hill->selfSprite->colour.a < 1) continue;
      hand.Shot("turtle-hill-" + std::to_string(hills.curSlandHill));
      hand.Tap(Hand::Aim(hill->selfSprite->Bounds(), "the sand hill"));
      hand.Wait(kBetweenTaps);
      return true;
    }
  }
  return false;
}

// The kind that a picture on the sand shows, as its image is named: "star3" is a starfish.
std::string KindOf(const std::string& image) { return image.substr(0, image.find_first_of("0123456789")); }

// Takes the first thing on the sand to the bucket that shows the same kind of thing.
bool SortThing(Hand& hand, const Sea_Animals_Tortoise& turtle) {
  const TortoiseBucketController& buckets = *turtle.script_TortoiseBucketController;
  const MovingObjectController& drag = *buckets.script_MovingObjectController;
  if (std::ssize(buckets.list_Buckets) < TortoiseBucket::kTypes) return false;
  for (const auto& bucket : buckets.list_Buckets) {
    if (!bucket || !IsStill(bucket->Object()) || tween::Has(bucket->Object(), tween::Kind::Scale))
      return false;
  }
  SceneObject* held = FirstDraggable(drag);
  if (!held) return false;
  const std::string kind = KindOf(held->Get<TortoiseBucketObject>()->selfSprite->ImageName());
  const TortoiseBucket* match = nullptr;
  for (const auto& bucket : buckets.list_Buckets) {
    if (bucket && bucket->spriteFront->ImageName() == "bin1_" + kind) match = bucket.Get();
  }
  if (!match) throw Stuck("no bucket shows a " + kind);
  hand.Shot("turtle-sorts-" + std::to_string(buckets.generation_Count) + "-" +
            std::to_string(drag.GetObjectGOCount()));
  if (!PickUp(hand, drag, *held)) return true;
  hand.Carry(*held, match->spriteFront->Bounds().Centre());
  hand.Release();
  hand.Wait(kLanding);
  return true;
}

}  // namespace

void PlayTurtle(Hand& hand, const AnimalsGeneral& animal) {
  const auto& turtle = dynamic_cast<const Sea_Animals_Tortoise&>(animal);
  if (HatchEgg(hand, turtle) || SortThing(hand, turtle)) return;
  hand.Wait(kLanding);
}

}  // namespace pip::playtest
