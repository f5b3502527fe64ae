#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "support/engine_test.h"

namespace pip {

// An engine on a resource folder of the test's own. It holds the real sounds, and the tables of a "Test"
// atlas, whose images are 100 units square about their pivot, and of a "puppet" drawing.
class FrameworkTest : public EngineTest {
 protected:
  FrameworkTest();

  // `path` is a resource path.
  void WriteImage(const std::string& path, int width = 64, int height = 64);

  static Sprite& Dress(SceneObject& object, const std::string& atlas = "Test");
  static SceneObject& NewSquare(Vec3 position = {});
  // Its bones are "body", and "eyes" 200 to the right. Its clips are "Blink" and "Walk".
  static Skeleton& NewPuppet(Vec3 position = {});

  // A handler for any event, which adds the word to `events`.
  auto Note(std::string word) {
    return [this, word](auto&&...) { events += events.empty() ? word : " " + word; };
  }
  // The words since the last call.
  std::string TakeEvents() { return std::exchange(events, {}); }

  std::string events;
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "is (" << arg.x << ", " << arg.y << ")";
  return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

}  // namespace pip
