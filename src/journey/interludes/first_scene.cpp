#include "journey/interludes/first_scene.h"

#include "engine/scene.h"
#include "engine/skeleton.h"
#include "framework/audio/audio_controller.h"
#include "framework/boot/first_loader_general.h"
#include "journey/interludes/swap_at_start.h"

namespace pip {

void BuildFirstScene() {
  NewObject("AudioController").Add<AudioController>();
  NewObject("FirstLoader").Add<FirstLoader_General>();
  SceneObject& card = NewObject("TitleCard");
  Skeleton::AddTo(card, Drawing::Get("title_card"));
  card.Add<SwapAtStart>();
}

}  // namespace pip
