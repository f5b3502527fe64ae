#pragma once

#include "engine/component.h"

namespace pip {

// The first scene: counts the launch, shows itself for a moment and opens the menu.
class FirstLoader_General : public Component {
 public:
  // Whether the expansion file with the game's resources is at hand. Only an Android package can lack it; on
  // every platform that we build for, the resources are installed with the program.
  bool CheckOBBFile() const { return true; }

 private:
  void OnStart() override { OnInit(); }
  void OnInit();
  void Loading();
  void StartGame();
};

}  // namespace pip
