#pragma once

#include <vector>

#include "engine/sprite.h"
#include "framework/audio/audio_types.h"
#include "journey/animals/animals_animation_general.h"

// The pieces of the frame in which every animal is met. Patient puts them together in the usual way.
namespace pip {

// What is said about one animal, and its two calls.
struct AnimalVoices {
  VOICE_TYPE find;
  VOICE_TYPE problem;
  VOICE_TYPE help;
  SOUND_TYPE sad;
  SOUND_TYPE happy;

  // Queues the find voice, which the sad call follows.
  void Introduce() const;
  // Queues the problem voice, to begin when the sad call has ended.
  void TellProblem() const;

  enum class Praise { Queued, CutsIn };
  // The praise for a healed animal, then its own help voice. Returns the seconds until that has ended.
  float Thank(Praise praise) const;
};

void HideSkipButton();

// The bat looks sad until the child taps it or the animal. Without its puppet, the animal cannot be tapped.
void AwaitFirstTap(AnimalsAnimationGeneral* animal, const Callback<>& onTap);
// The child has chosen to help: there is no skipping any more, and the bat cheers up.
void AcceptFirstTap(AnimalsAnimationGeneral* animal);

// The box of a dropped thing, moved below the home button if any of it would lie under that. Nothing can lie
// in front of the button, and a tap meant for the thing would end the visit.
Rect ClearOfHomeButton(Rect box);

// Destroys the road's decorations that reach in between two world x positions.
void RemoveDecorationsBetween(float left, float right);
// Destroys the decorations of the layers behind the road that will overlap that box once the camera has come
// to that place: a layer drifts with the camera, so what stands behind a thing then is elsewhere now.
void RemoveDecorationsBehind(Rect box, Vec2 cameraThen);
// The box around all of these pictures, as they stand now; at least one is needed.
Rect BoundsOf(const std::vector<Sprite*>& pictures);
// Where the camera stands to meet the animal on that root.
Vec2 CameraPointOf(const SceneObject& animal);

}  // namespace pip
