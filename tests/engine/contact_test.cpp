/*
 * Exercises contact in three forms: triggers between colliders, queries for what lies at a point,
 * and touches or mouse buttons fed in as platform events. Changes to the scene and queued events
 * are seen once the engine steps, whereas the point queries answer at once.
 */
#include <gmock/gmock.h>

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/device.h"
#include "engine/input.h"
#include "support/engine_test.h"

namespace pip {
namespace {

using enum InputEvent::Kind;
using ContactTest = EngineTest;

constexpr Rect kBox = Rect::Around({}, {100, 100});

struct Doorbell : Component {
  // Sits on the house while the collider is on its child, so a ring proves that the entry was
  // passed up to the parent.
  void OnTriggerEnter(Collider&) override { ++rings; }
  int rings = 0;
};

TEST_F(ContactTest, TriggerReportsEachEntryOfItsTagOnceToItsParent) {
  SceneObject& house = NewObject("house");
  const Doorbell& bell = house.Add<Doorbell>();
  Collider& door = house.AddChild("door").Add<BoxCollider>(kBox);
  door.triggeredBy = "Guest";
  NewObject("stranger").Add<BoxCollider>(kBox);
  // The boxes reach 50 from their centres, so 101 leaves a gap of 1 and 99 makes an overlap of 1.
  SceneObject& guest = NewObject("guest", {101, 0, 0});
  guest.tag = "Guest";
  guest.Add<BoxCollider>(kBox);
  // The comma operators fix the order: change, two steps, then read the count.
  const auto ringsAfter = [&](auto change) { return change(), Step(2), bell.rings; };

  EXPECT_EQ(ringsAfter([] {}), 0);
  EXPECT_EQ(ringsAfter([&] { guest.SetPosition(Vec2{99, 0}); }), 1);
  EXPECT_EQ(ringsAfter([&] { door.enabled = false; }), 1);
  // Switching the door back on counts as a new entry, though the guest has not moved.
  EXPECT_EQ(ringsAfter([&] { door.enabled = true; }), 2);
  EXPECT_EQ(ringsAfter([&] { guest.SetActive(false); }), 2);
}

TEST_F(ContactTest, QueriesReportTheFrontMostOfTheirOwnKind) {
  Collider& back = NewObject("back", {0, 0, 5}).Add<BoxCollider>(kBox);
  Collider& wedge =
      NewObject("wedge", {0, 0, 1}).Add<PolygonCollider>(std::vector<Vec2>{{0, 0}, {50, 0}, {0, 50}});
  SolidBox& solid = NewObject("solid", {0, 0, 3}).Add<SolidBox>(kBox);
  NewObject("off", {0, 0, 0}).Add<SolidBox>(kBox).enabled = false;
  NewObject("gone", {0, 0, 0}).Add<BoxCollider>(kBox).Object().Destroy();
  EXPECT_EQ(ColliderAt({10, 10}), &wedge);
  // This point is in the wedge's bounding box but beyond its slanted edge, as 40 + 40 exceeds 50.
  // The solid at depth 3 is nearer than the back at 5, yet ColliderAt passes over it.
  EXPECT_EQ(ColliderAt({40, 40}), &back);
  EXPECT_EQ(ColliderAt({60, 0}), nullptr);
  EXPECT_EQ(CastRay(Camera::Main().WorldToScreen({10, 10})), &solid);
}

TEST_F(ContactTest, QuickTapsAreSpreadOverStepsAndLaterFingersNeverShow) {
  const InputEvent events[] = {{FingerDown, {1, 0}, 1}, {FingerDown, {9, 0}, 2}, {FingerMove, {2, 0}, 1},
                               {FingerUp, {3, 0}, 1},   {FingerMove, {9, 0}, 2}, {FingerUp, {9, 0}, 2},
                               {FingerDown, {4, 0}, 3}};
  for (const InputEvent& event : events) platform->Send(event);
  std::vector<std::pair<float, input::TouchPhase>> seen;
  for (int step = 0; step < 4; ++step) {
    Step();
    for (const input::Touch& touch : input::Touches()) seen.emplace_back(touch.position.x, touch.phase);
  }
  using enum input::TouchPhase;
  // Down and up of one finger never share a step, and the move to 2 is swallowed by the release at
  // 3. The second finger, down while the first is held, is dropped; the third begins after the
  // first has ended.
  EXPECT_EQ(seen, (decltype(seen){{1, Began}, {3, Ended}, {4, Began}, {4, Stationary}}));
  EXPECT_FALSE(device::IsDesktop());

  platform->Send({MouseDown, {5, 5}});
  platform->Send({MouseUp, {6, 6}});
  Step();
  EXPECT_TRUE(device::IsDesktop() && input::MousePressed() && !input::MouseReleased());
  Step();
  EXPECT_TRUE(input::MouseReleased() && !input::MouseHeld());
}

}  // namespace
}  // namespace pip
