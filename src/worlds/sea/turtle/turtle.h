#pragma once

#include "journey/animals/animals_general.h"
#include "journey/animals/meeting.h"
#include "worlds/sea/turtle/turtle_animation.h"
#include "worlds/sea/turtle/turtle_buckets.h"
#include "worlds/sea/turtle/turtle_hatching.h"

namespace pip {

// A mother turtle, sad because her eggs lie buried in the sand. The child hatches them, and then sorts the
// beach into her buckets. Her task opens at once, without a first tap.
class Sea_Animals_Tortoise : public AnimalsGeneral {
 public:
  Sea_Animals_Tortoise();

  Ref<Sea_Animals_TortoiseAnimation> script_Sea_Animals_TortoiseAnimation;
  Ref<TortoiseSlandController> script_TortoiseSlandController;
  Ref<TortoiseBucketController> script_TortoiseBucketController;

  void PlayStartSound() override { voices_.Introduce(); }
  void StartGame() override;
  void SkipGame() override;
  void OnMovingObjectTouchDown() override {}
  void OnMovingObjectTouchUp() override { LetGoAtGrabDepth(); }

  void OnTortoisesGeneraionComplete();
  void OnTortoiseBucketComplete();

 private:
  void OnStart() override;

  AnimalVoices voices_;
};

}  // namespace pip
