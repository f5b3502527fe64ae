#include "app/game.h"

#include "engine/scene.h"

namespace pip {
namespace {

constexpr char kFirstScene[] = "First";

}  // namespace

void StartGame() {
  scenes::Register(kFirstScene, [] {});
  scenes::Load(kFirstScene);
}

}  // namespace pip
