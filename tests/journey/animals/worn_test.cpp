/*
 * Checks that a cap handed to the bat is drawn on his moving head while its object stays where it
 * was put. The drawn place and the object's own position are compared before and after the cap is
 * moved off its seat.
 */
#include "journey/animals/worn.h"

#include "journey/hero/bat_controller.h"
#include "support/meeting_test.h"
#include "worlds/africa/africa_scene.h"
#include "worlds/africa/giraffe/giraffe.h"

namespace pip {
namespace {

using WornTest = MeetingTest;

Vec2 DrawnAt(const Sprite& sprite) { return sprite.displace(sprite.Object().LocalToWorld()).origin; }

TEST_F(WornTest, TheCapIsDrawnOnASomersaultingHeadUntilItLeavesItsSeat) {
  auto& giraffe = Meet<Africa_Animals_Girafe>(BuildAfricaScene);
  const Sprite& cap = *giraffe.GetMedicalItem(MEDICAL_ITEMS_TYPE::cap)->selfSprite;
  ASSERT_TRUE(PlayUntil([&] { return cap.Object().IsActive(); }));
  hand->Wait(1.5f);
  const Vec2 place = cap.Object().Position().xy();

  Skeleton& pip = *TheBat().selfAnim;
  pip.Scrub("Tap_01", 0.4f);
  hand->Wait(0.2f);
  const Vec2 crown =
      pip.FindBone("head")->Object().LocalToWorld() * pip.GetDrawing().Mark("cap_seat").Point();
  // The pose must carry the head well away from the cap's object, or both places would agree and
  // the next checks would prove nothing.
  ASSERT_GT(Distance(crown, place), 100);
  EXPECT_EQ(cap.Object().Position().xy(), place);
  EXPECT_LT(Distance(DrawnAt(cap), crown), 1);

  cap.Object().SetPosition(place + Vec2{0, 30});
  hand->Wait(0.2f);
  EXPECT_EQ(DrawnAt(cap), cap.Object().Position().xy());
}

}  // namespace
}  // namespace pip
