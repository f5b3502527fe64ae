/*
 * Makes three separate objects: the audio controller, the first loader and the title card's
 * skeleton, whose drawing is optional.
 */
#include "journey/interludes/first_scene.h"

#include "engine/assembly.h"
#include "engine/scene.h"
#include "framework/audio/audio_controller.h"
#include "framework/boot/first_loader_general.h"

namespace pip {

void BuildFirstScene() {
  NewObject("audio controller").Add<AudioController>();
  NewObject("first loader").Add<FirstLoader_General>();
  SceneObject& card = NewObject("title card");
  AddSkeleton(card, Drawing::Optional("title_card"));
}

}  // namespace pip
