#pragma once

#include <vector>

#include "engine/collider.h"
#include "framework/audio/audio_types.h"
#include "journey/stars/stars_one_star.h"

namespace pip {

// A figure made of the stars below its object.
class StarsContainerController : public Component {
 public:
  // In the order of their voices.
  enum class FIGURE_TYPE {
    CIRCLE,
    FISH,
    FORTRESS,
    HEART,
    LOOP,
    MOON,
    RHOMBUS,
    SCUARE,
    SPIRAL,
    TRIANGLE,
    UMBRELLA,
    ZIGZAG,
  };

  Ref<BoxCollider> selfBoxCollider;  // becomes the cloud's trigger
  FIGURE_TYPE selfFigure = FIGURE_TYPE::CIRCLE;
  std::vector<Ref<StarsOneStar>> list_ActiveStars;  // those that may be lit first; with none, any may

  // Gives all its stars one random look, once.
  void Init();
  // The stars still to be taken.
  std::vector<Ref<StarsOneStar>>& List_Stars();
  VOICE_TYPE FigureVoice();

  // Lights a first star.
  void SetActiveStar();
  // Dims them all.
  void SetDeactiveStar();

 private:
  void OnStart() override { Init(); }

  std::vector<Ref<StarsOneStar>> list_Stars;
  bool isInit = false;
  VOICE_TYPE figureVoice = VOICE_TYPE::NONE;
};

}  // namespace pip
