#include "journey/interludes/first_scene.h"

#include "engine/scene.h"
#include "engine/skeleton.h"
#include "framework/audio/audio_controller.h"
#include "framework/boot/first_loader_general.h"
#include "framework/textures/swap_at_start.h"

namespace pip {

void BuildFirstScene() {
  NewObject("audio controller").Add<AudioController>();
  NewObject("first loader").Add<FirstLoader_General>();
  SceneObject& card = NewObject("title card");
  Skeleton::AddTo(card, Drawing::Get("title_card"));
  card.Add<SwapAtStart>();
}

}  // namespace pip
