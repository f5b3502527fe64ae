#pragma once

#include "framework/audio/play.h"
#include "journey/animals/animals_general.h"
#include "journey/animals/meeting.h"

namespace pip {

// The usual meeting, on top of AnimalsGeneral or AnimalsGeneralMedical: the animal is introduced, its problem
// is told, and the treatment begins at the child's first tap on it or on the bat, unless it is skipped first.
// An animal that does more at one of these moments overrides it and calls this one.
template <std::derived_from<AnimalsGeneral> Base>
class Patient : public Base {
 public:
  void PlayStartSound() override { voices_.Introduce(); }

  void StartGame() override {
    this->isQuestSkip = false;
    voices_.TellProblem();
    AwaitFirstTap(Face(), this->Call(&Patient::OnBatMouseTouchDown));
  }

  void SkipGame() override {
    this->isQuestSkip = true;
    if (AnimalsAnimationGeneral* face = Face()) face->OnAnimalTouchDown = nullptr;
    FadeOutVoices();
  }

  void OnBatMouseTouchDown() {
    if (this->isQuestSkip) return;
    AcceptFirstTap(Face());
    BeginTreatment();
  }

 protected:
  // How long after its start an animal usually takes its sad face.
  static constexpr float kSadAfter = 0.5f;

  explicit Patient(const AnimalVoices& voices) : voices_(voices) {}

  virtual void BeginTreatment() = 0;

  // Thanks the child, and ends the meeting when that has been said. Returns the seconds until then.
  float FinishTreatment(AnimalVoices::Praise praise) {
    const float time = voices_.Thank(praise);
    this->Invoke(&AnimalsGeneral::OnLevelComplete, time);
    return time;
  }

 private:
  // None once the puppet has gone, which some animals' puppets do before their meeting ends.
  AnimalsAnimationGeneral* Face() const {
    return this->selfAnim ? this->selfAnim->Object().template Get<AnimalsAnimationGeneral>() : nullptr;
  }

  AnimalVoices voices_;
};

}  // namespace pip
