#pragma once

#include "engine/ease.h"
#include "engine/sprite.h"

namespace pip {

class WolfParticalController;

// What a chip of dirt and a bubble of paste share: a sprite that fades as it flies, and the pool that takes
// it back when it has flown.
class WolfParticalsMain : public Component {
 public:
  Ref<Sprite> selfSprite;

  WolfParticalController* Script_WolfParticalController() const;
  void SetScript_WolfParticalController(WolfParticalController& pool);

 protected:
  // Fades from opaque in that time, and starts a move that ends the flight.
  void StartFlight(float time, Ease fade, Vec2 by, Ease move);
  virtual void GiveBack() = 0;

  Ref<WolfParticalController> script_WolfParticalController;

 private:
  void OnColorUpdate(float alpha) { selfSprite->colour = Colour::White(alpha); }
  void OnMoveComplete();
};

}  // namespace pip
