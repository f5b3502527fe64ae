/*
 * Opens a gift box in a test scene, takes gifts from it by touch and checks when the box reports
 * that it is shown and complete. The box must arrive before gifts can be taken, and it is
 * dismissed by setting isGiftComplete and then calling HideBox.
 */
#include <set>

#include "framework/ui/gift_box_controller.h"
#include "support/framework_test.h"

namespace pip {
namespace {

class GiftBoxTest : public FrameworkTest {
 protected:
  static constexpr Vec2 kFirstGift{-280, 150};

  // Fills in the type, gift template and drag controller while the box is being built; the
  // collider and callbacks follow before Show, so none of its events is missed.
  void ShowBox(GiftBoxController::GIFT_TYPE type) {
    box = Instantiate<GiftBoxController>([&](SceneObject& root) {
      auto& gifts = root.Add<GiftBoxController>();
      gifts.selfGiftType = type;
      gifts.prefab_GiftItemGO = [](SceneObject& gift) { Dress(gift); };
      gifts.script_MovingObjectController = root.Add<MovingObjectController>();
      gifts.script_MovingObjectController->touchType = MOVE_TOUCH_TYPE::touchTestBy_mesh;
    });
    box->animalCollider = animal.Add<BoxCollider>(Rect{0, 0, 10, 10});
    box->OnGiftBoxShow = Note("shown");
    box->OnGiftBoxComplete = Note("complete");
    box->Show({0, -700, -7}, {0, 0, 0});
  }
  std::set<std::string> Images() const {
    std::set<std::string> images;
    for (const auto& gift : box->Gifts()) images.insert(gift->Get<Sprite>()->ImageName());
    return images;
  }
  void Deliver() {
    box->isGiftComplete = true;
    box->HideBox();
  }

  SceneObject& animal = NewObject("animal");
  Ref<GiftBoxController> box;
};

TEST_F(GiftBoxTest, OneBowCanBeTakenOnceTheBoxHasArrivedAndOutlivesIt) {
  ShowBox(GiftBoxController::GIFT_TYPE::bow);
  Run(0.9f);
  EXPECT_EQ(Images().size(), 16u);
  // At 0.9 seconds the box is still on its way, so the tap must take nothing.
  Tap(kFirstGift);
  EXPECT_TRUE(animal.Children().empty());
  Run(0.2f);

  const Ref<SceneObject> bow = box->Gifts().front();
  Press(kFirstGift);
  MoveTo(kFirstGift + Vec2{0, 30});
  // Lets go before the release, leaving the bow where it was dragged: 150 + 30 = 180.
  box->script_MovingObjectController->SetMovingObjectNull();
  Release(kFirstGift);
  // With one bow taken, touching another gift must not start a second grab.
  Tap({260, -150});
  EXPECT_EQ(box->script_MovingObjectController->GetMoveObject(), nullptr);

  Deliver();
  EXPECT_EQ(events, "shown") << "the box is still leaving";
  Run(1);
  EXPECT_EQ(events, "shown complete");
  EXPECT_FALSE(box);
  ASSERT_TRUE(bow);
  EXPECT_THAT(bow->Position(), IsAt(-280, 180));
}

TEST_F(GiftBoxTest, ACandyStaysInViewAndTheBoxWaitsForItsDelivery) {
  ShowBox(GiftBoxController::GIFT_TYPE::candy);
  Run(1.1f);
  EXPECT_THAT(Images(), ::testing::Each(::testing::MatchesRegex("candy[1-8]")));
  Press(kFirstGift + Vec2{40, 0});
  MoveTo({-635, 150});
  // The grab is 40 right of the centre, so a finger at -635 would put the candy at -675; it is
  // held at -640, the edge of the view.
  EXPECT_THAT(box->Gifts().front()->Position(), IsAt(-640, 150));
  Run(2);
  EXPECT_EQ(events, "shown");
  Deliver();
  // No time runs after Deliver here, unlike with the bow: completion comes at once.
  EXPECT_EQ(events, "shown complete");
}

}  // namespace
}  // namespace pip
