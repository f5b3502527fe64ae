/*
 * Starts a countryside level and leads the bat through it by finger. Enter builds the world,
 * EnterAndRoam also waits until the bat can fly, and Meet flies it right into the animal. The
 * calls the animal gets are joined in one string, so a test can check their order.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/camera.h"
#include "journey/animals/animal_template.h"
#include "journey/animals/animals_animation_general.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/countryside.h"
#include "support/engine_test.h"

namespace pip {

// An animal that only notes what it is told.
struct NotingAnimal : AnimalsGeneral {
  void PlayStartSound() override { heard += "sound "; }
  void StartGame() override { heard += "start "; }
  void SkipGame() override { heard += "skip "; }
  std::string heard;
};

// Africa's landscape with one such animal, or another that `buildAnimal` makes, sound, and an empty Loading
// scene.
class LevelTest : public EngineTest {
 protected:
  void Enter(GAME_LIST world = GAME_LIST::Afrika) {
    byFinger = true;
    if (!AudioController::instance) NewObject("audio").Add<AudioController>();
    scenes::Register(kLoadingScene, [] {});
    scenes::Register("World", [this, world] {
      WorldPlan plan = CountrysidePlan(world, "africa", {300, 400});
      // Puts a single builder in place of the plan's animals. Set `buildAnimal` before Enter, as
      // it is read while the scene is built. It leaves `animal` unset, so Meet cannot be used with
      // it.
      plan.animals = {[this](SceneObject& root) {
        if (buildAnimal) return buildAnimal(root);
        animal = root.Add<NotingAnimal>();
        DressAnimal<AnimalsAnimationGeneral>(*animal, ANIMAL_TYPE::AFRICA_ZEBRA, Drawing::Get("elephant"));
      }};
      BuildLevel(plan).prefab_SearchItem = nullptr;
    });
    scenes::Load("World");
    Step();
  }

  void EnterAndRoam(GAME_LIST world = GAME_LIST::Afrika) {
    Enter(world);
    ASSERT_TRUE(RunUntil([] { return TheBat().IsActive(); }));
  }

  // Holds a finger at the view's right or left edge.
  bool FlyUntil(float direction, const std::function<bool()>& done) {
    // In a view 1280 wide the finger lies 640 - 10 = 630 from the centre. It is pressed once and
    // then stays put on the screen, while the release uses the view as it is after the flight.
    Press(View().Centre() + Vec2{direction * (View().width / 2 - 10), 150});
    const bool reached = RunUntil(done, 60);
    Release(View().Centre());
    return reached;
  }

  void Meet() {
    ASSERT_TRUE(FlyUntil(1, [] { return !TheBat().IsActive(); }));
    // The trailing space belongs to the word as noted.
    ASSERT_TRUE(RunUntil([this] { return animal->heard.ends_with("start "); }));
    Run(1);
  }

  static Rect View() { return Camera::Main().View(); }
  static Vec2 BatPlace() { return PlaceOf(TheBat()); }
  static Vec2 SkipButton() { return TheLevel().buttonSkip->Object().Position().xy(); }
  static Vec2 MenuButton() { return TheLevel().buttonMainMenu->Object().Position().xy(); }

  Ref<NotingAnimal> animal;
  std::function<void(SceneObject&)> buildAnimal;
};

}  // namespace pip
