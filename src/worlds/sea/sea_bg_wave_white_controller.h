#pragma once

#include "engine/component.h"

namespace pip {

// A line of surf that washes down the sand and back for ever, at the pace and depth drawn at its start.
class SeaBgWaveWhiteController : public Component {
 private:
  void OnStart() override;
};

}  // namespace pip
