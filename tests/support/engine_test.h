#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene.h"
#include "platform/headless_platform.h"

namespace pip {

inline Vec2 PlaceOf(const Component& component) { return component.Object().Position().xy(); }

// A running engine without a window, on the real resources, with an empty scene and a 1280x800 view.
// Every test has a process of its own, so the game's static state starts fresh.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  // Starts over on another device. `options` holds what the last start used.
  void Restart(std::uint32_t seed = 1);
  void SetScreen(float width, float height);

  void Step(int steps = 1);
  void Run(float seconds);
  // False when the time ran out first.
  bool RunUntil(const std::function<bool()>& done, float seconds = 30);

  // Pointer input at world points. Each takes one step; Tap takes two.
  void Press(Vec2 world);
  void MoveTo(Vec2 world);
  void Release(Vec2 world);
  void Tap(Vec2 world);
  void PressKey(Key key);

  // The file names of the clips that have started, in order, without folder or extension.
  std::vector<std::string> Played() const;

  // A folder of this test's own, removed afterwards.
  const std::filesystem::path& Scratch();
  // Writes a file below that folder.
  void Write(const std::string& file, const std::string& text);

  HeadlessPlatform::Options options;
  bool byFinger = false;  // the pointer that Press and its kin use
  std::unique_ptr<HeadlessPlatform> platform;
  std::unique_ptr<Engine> engine;
  std::vector<std::string> infos;
  std::vector<std::string> errors;

 private:
  void Point(InputEvent::Kind mouse, InputEvent::Kind finger, Vec2 world);

  std::filesystem::path scratch_;
};

}  // namespace pip
