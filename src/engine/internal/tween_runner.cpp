/*
 * Takes tweens through their delay, their start and their passes. A step first marks those about
 * to end, then advances the running ones, and last counts delays and begins what is due. Clearing
 * a tween's object ends it, and erasing waits for the end of the step. A tween that begins ends
 * begun ones of its kind on the same object, so two do not fight over one property.
 */
#include "engine/internal/tween_runner.h"

#include <utility>

#include "engine/clock.h"
#include "engine/internal/runtime.h"

namespace pip {
namespace {

// The time that passes for a tween in this step.
double SecondsFor(const Tween& tween) {
  if (tween.paused || !tween.object || !tween.object->IsActive()) return 0;
  return (tween.options.ignoreTimeScale ? 1.0 : Runtime::Get().time.scaleOfStep) / clocks::kStepsPerSecond;
}

}  // namespace

void TweenRunner::Add(SceneObject& object, tween::Kind kind, tween::Options options,
                      std::function<Motion()> begin) {
  const Tween& added = tweens_.emplace_back(Tween{object, kind, std::move(options), std::move(begin)});
  // Without a delay the replacing happens now, so the older tween does not move again before this
  // one begins.
  if (added.options.delay <= 0) ReplaceOthers(added);
}

std::vector<Tween*> TweenRunner::Of(const SceneObject* object) {
  std::vector<Tween*> found;
  for (Tween& tween : tweens_) {
    if (tween.object && (!object || tween.object.Get() == object)) found.push_back(&tween);
  }
  return found;
}

void TweenRunner::ReplaceOthers(const Tween& successor) {
  // Tweens of these two kinds may run side by side on one object.
  if (!successor.object || successor.kind == tween::Kind::Value || successor.kind == tween::Kind::Volume)
    return;
  for (Tween* other : Of(successor.object.Get())) {
    // One still waiting out its delay is left alone; it will do its own replacing when it begins.
    const bool begun = other->running || other->options.delay <= 0;
    if (other != &successor && other->kind == successor.kind && begun && !other->landing)
      other->object = nullptr;
  }
}

void TweenRunner::Step() {
  // Tweens that callbacks add wait for the next step. Running ones go first, so that one which ends now has
  // landed before its successor reads its start.
  const std::size_t count = tweens_.size();
  for (Tween& tween : tweens_) {
    const double seconds = SecondsFor(tween);
    // The same test as in Advance, made for all before any callback runs. A marked tween is spared
    // by ReplaceOthers and so still gets its onComplete.
    tween.landing = tween.running && seconds > 0 && tween.options.loop == Loop::None &&
                    tween.elapsed + seconds + kTimeTolerance >= tween.duration;
  }
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tween = tweens_[i];
    if (const double seconds = SecondsFor(tween); tween.running && seconds > 0) Advance(tween, seconds);
    tween.landing = false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tween = tweens_[i];
    const double seconds = SecondsFor(tween);
    if (tween.running || seconds == 0) continue;
    // Tested before the step is added: with steps of 0.02 s, a delay of 0.04 s lets two steps pass
    // and begins in the third.
    if (tween.elapsed + kTimeTolerance < tween.options.delay) {
      tween.elapsed += seconds;
      continue;
    }
    Begin(tween);
    // The step that begins a tween also moves it, unless onStart ended it.
    if (tween.object) Advance(tween, seconds);
  }
  std::erase_if(tweens_, [](const Tween& tween) { return !tween.object; });
}

void TweenRunner::Begin(Tween& tween) {
  ReplaceOthers(tween);
  tween.running = true;
  tween.elapsed = 0;
  // Called after the replacing and after the delay, so the start is read as it is now.
  tween.motion = tween.begin();
  const float speed = tween.options.speed;
  // A speed above 0 overrides the time: a distance of 6 at speed 3 takes 2 seconds.
  tween.duration = speed > 0 ? tween.motion.distance / speed : tween.options.time;
  tween.options.onStart();
}

void TweenRunner::Advance(Tween& tween, double seconds) {
  tween.elapsed += seconds;
  // A duration of 0 ends the pass at once, so the division below is not reached with it.
  const bool passEnds = tween.elapsed + kTimeTolerance >= tween.duration;
  const float eased =
      Eased(tween.options.ease, passEnds ? 1 : static_cast<float>(tween.elapsed / tween.duration));
  const float progress = tween.backwards ? 1 - eased : eased;
  tween.motion.apply(progress, std::exchange(tween.progress, progress));
  if (tween.object) tween.options.onUpdate();
  if (!passEnds || !tween.object) return;

  // Time beyond the end of the pass is dropped, not carried into the next one.
  tween.elapsed = 0;
  switch (tween.options.loop) {
    case Loop::None:
      tween.object = nullptr;
      break;
    case Loop::Repeat:
      // The next pass starts over, so its first call must not see the old end as the previous
      // progress. PingPong turns round where it stands and keeps it.
      tween.progress = 0;
      break;
    case Loop::PingPong:
      tween.backwards = !tween.backwards;
      break;
  }
  tween.options.onComplete();
}

}  // namespace pip
