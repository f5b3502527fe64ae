/*
 * Keeps the score of a visit by comparing the game after each step with what was noted before.
 * Entering the world starts the score afresh, and a meeting is judged at the moment when the bat
 * lets go of its listener.
 */
#include "playtest/diary.h"

#include "engine/scene.h"
#include "framework/boot/game_list.h"
#include "journey/animals/animals_general.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/animals_resume_observer.h"
#include "playtest/backpack_player.h"

namespace pip::playtest {
namespace {

bool Lists(const std::vector<Ref<Component>>& list, const Component& component) {
  return std::ranges::any_of(list, [&](const Ref<Component>& entry) { return entry.Get() == &component; });
}

}  // namespace

bool Diary::IsFinished(const AnimalsListener& meeting) const { return Lists(finished_, meeting); }

bool Diary::WasSkipped(const AnimalsListener& meeting) const { return Lists(skipped_, meeting); }

void Diary::Watch() {
  if (scene_ != scenes::Current()) {
    scene_ = scenes::Current();
    ++milestones_;
    if (scene_ == world_) BeginVisit();
    // Only the train counts as a way into the next world.
    if (scene_ == kMainMenuScene) complete_ = false;
  }
  if (scene_ != world_) return;

  // This must precede the next line, which overwrites the meeting that has just ended.
  if (meeting_ && !TheBat().script_AnimalsListener) EndMeeting();
  meeting_ = TheBat().script_AnimalsListener;
  // Any change counts as a milestone, a fall in the number included.
  if (const int fitted = FittedPictures(); fitted != items) {
    items = fitted;
    ++milestones_;
  }
  complete_ = finished_.size() == meetings_ && items == Silhouettes();
}

void Diary::BeginVisit() {
  healed.clear();
  finished_.clear();
  figures = items = 0;
  meetings_ = FindAll<AnimalsListener>().size();
}

void Diary::EndMeeting() {
  SceneObject& met = meeting_->Object();
  // An observer left on the object marks a skipped meeting, which brings neither a milestone nor a
  // place among the finished.
  if (met.Get<AnimalsResumeObserver>()) return skipped_.push_back(meeting_);
  finished_.push_back(meeting_);
  ++milestones_;
  if (const auto* animal = met.Get<AnimalsGeneral>()) {
    healed.push_back(AnimalTypeToString(animal->selfAnimalType));
  } else {
    ++figures;
  }
}

}  // namespace pip::playtest
