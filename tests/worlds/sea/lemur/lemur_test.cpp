#include "worlds/sea/lemur/lemur.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/clock.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/landscape_paralax_controller.h"
#include "playtest/animals/gestures.h"
#include "support/meeting_test.h"
#include "worlds/sea/sea_scene.h"

namespace pip {
namespace {

using ::testing::ElementsAreArray;

class LemurTest : public MeetingTest {
 protected:
  void Begin() { lemur = Meet<Sea_Animals_Lemur>(BuildSeaScene); }

  // Plays until the parts lie in their row and the tube is out, all to be taken, and its hint has been said.
  void PlayUntilThePartsAreOffered() {
    ASSERT_TRUE(
        PlayUntil([&] { return Drag().GetObjectGOCount() == std::ssize(lemur->list_ShipParts) + 1; }));
    hand->Release();
    WaitForSilence();
  }
  static void LightEveryLine(LemurShipPart& part) {
    for (LemurShipGluePath& path : part.script_gluePaths) path.spriteGlue->colour = Colour::White(1);
  }

  Ref<Sea_Animals_Lemur> lemur;
};

TEST_F(LemurTest, AFullTreatmentIsHeardInOrderAndTheShipSailsAwayWithHer) {
  Begin();
  WaitForSilence();
  ASSERT_TRUE(PlayToTheEnd());
  hand->Wait(0.3f);

  // clang-format off
  EXPECT_THAT(Heard(), ElementsAreArray({
      "FIND", "SEA_FIND_LEMUR", "ANIMAL_SAD_LEMUR", "SEA_PROBLEM_LEMUR",
      "STAR_BELL", "BOX_SHAKE", "BOX_OPEN", "SEA_LEMUR_SHIP", "TOOL_OTHER", "TOOL_WATER",
      "STAR_BUBBLE", "ITEM_WOOD", "TRUE", "STAR_BUBBLE", "ITEM_WOOD", "TRUE", "STAR_BUBBLE", "ITEM_WOOD", "TRUE",
      "STAR_BUBBLE", "ITEM_WOOD", "TRUE",
      "ANIMAL_HAPPY_LEMUR", "STAR_BELL", "ITEM_SPLASH", "SEA_LEMUR_BYE", "HELP", "SEA_HELP_LEMUR"}));
  // clang-format on
  EXPECT_FALSE(lemur->script_LemurShip);
  EXPECT_FALSE(lemur->selfAnim);
  for (const auto& piece : lemur->list_MedicalItem) EXPECT_FALSE(piece);
}

// The tube's reach is 10, so points farther apart than 15 let a careful stroke along an edge miss every one.
TEST_F(LemurTest, EveryGlueLineHasPointsCloseEnoughThatAStrokeAlongItMeetsOne) {
  Begin();
  int lines = 0;
  for (const auto& part : lemur->list_ShipParts) {
    ASSERT_FALSE(part->script_gluePaths.empty()) << part->spritePart->ImageName();
    for (LemurShipGluePath& path : part->script_gluePaths) {
      ++lines;
      const auto& points = path.List_GluePointPath();
      ASSERT_GE(points.size(), 2u) << path.spriteGlue->ImageName();
      for (std::size_t i = 1; i < points.size(); ++i) {
        EXPECT_LE(Distance(points[i - 1]->Position().xy(), points[i]->Position().xy()), 15.01f)
            << path.spriteGlue->ImageName() << " at point " << i;
      }
    }
  }
  EXPECT_EQ(lines, 6);
}

// The parts wait switched off until they drop in; their glue lines must not come out wearing the placeholder.
TEST_F(LemurTest, EveryPartAndGlueLineWearsTheLemursAtlasWhenItDropsIn) {
  Begin();
  PlayUntilThePartsAreOffered();
  const Texture* atlas = lemur->selfAnim->material->mainTexture.get();
  for (const auto& part : lemur->list_ShipParts) {
    EXPECT_EQ(part->spritePart->material->mainTexture.get(), atlas) << part->spritePart->ImageName();
    for (const LemurShipGluePath& path : part->script_gluePaths) {
      EXPECT_EQ(path.spriteGlue->material->mainTexture.get(), atlas) << path.spriteGlue->ImageName();
    }
  }
}

TEST_F(LemurTest, APartSnapsInOnlyWhenEveryLineIsGluedAndItIsLetGoNearItsSlot) {
  Begin();
  PlayUntilThePartsAreOffered();
  LemurShipPart& part = *lemur->list_ShipParts.front();
  SceneObject& object = part.spritePart->Object();
  const Vec2 slot = part.PartStartPos().xy();

  struct Case {
    bool glued;
    Vec2 off;
    bool snaps;
  };
  for (const Case& each :
       {Case{false, {0, 0}, false}, Case{true, {60, 0}, false}, Case{true, {0, 49}, true}}) {
    if (each.glued) LightEveryLine(part);
    const Vec3 before = object.Position();
    Forget();
    Drop(Drag(), object, slot + each.off);
    hand->Wait(0.1f);
    EXPECT_EQ(part.IsSnapped(), each.snaps) << each.off.x << "," << each.off.y;
    if (each.snaps) {
      EXPECT_EQ(object.Position(), part.PartStartPos());
      EXPECT_THAT(Heard(), ElementsAreArray({"STAR_BUBBLE", "ITEM_WOOD", "TRUE"}));
    } else {
      EXPECT_NEAR(Distance(object.Position().xy(), before.xy()), 0, 0.01f);
      EXPECT_THAT(Heard(), ElementsAreArray({"STAR_BUBBLE", "FALSE"}));
    }
  }
  // A part in its slot takes no more glue.
  EXPECT_FALSE(part.CheckGlue(*part.script_gluePaths.front().List_GluePointPath().front()));
}

TEST_F(LemurTest, TheTubeGluesWhereItsTipReachesADrawnPointAndGoesHomeOnceEveryLineIsLit) {
  Begin();
  PlayUntilThePartsAreOffered();
  auto& glue = *lemur->GetMedicalItem<InstrumenGlue>(MEDICAL_ITEMS_TYPE::glue);
  LemurShipPart& part = *lemur->list_ShipParts.back();
  LemurShipGluePath& line = part.script_gluePaths.front();
  const auto& points = line.List_GluePointPath();
  // The board's first line runs along its top edge, so above its first point nothing else is in reach.
  const Vec2 first = points.front()->Position().xy();
  SceneObject& probe = lemur->Object().AddChild("probe");
  probe.SetPosition(first + Vec2{0, 10.05f});
  EXPECT_FALSE(line.CheckPath(probe));
  EXPECT_FALSE(line.IsLit());
  probe.SetPosition(first + Vec2{0, 9.95f});
  EXPECT_TRUE(line.CheckPath(probe));
  EXPECT_TRUE(line.IsLit());

  ASSERT_TRUE(playtest::PickUp(*hand, Drag(), glue.Object()));
  Forget();
  // Two seconds along the line leave a drop at most once a second.
  const float until = clocks::FixedTime() + 2;
  for (std::size_t i = 0; clocks::FixedTime() < until; ++i) {
    hand->Carry(*glue.workPointGO, points[i % points.size()]->Position().xy());
  }
  EXPECT_GE(TimesHeard("TOOL_WATER"), 1);
  EXPECT_LE(TimesHeard("TOOL_WATER"), 3);

  // Let go while other lines are dark, it stays to be taken again.
  hand->Release();
  hand->Wait(0.5f);
  EXPECT_EQ(glue.Object().Rotation(), 0);
  EXPECT_TRUE(std::ranges::count(Drag().GetListGO(), Ref<SceneObject>(glue.Object())));

  for (const auto& each : lemur->list_ShipParts) LightEveryLine(*each);
  ASSERT_TRUE(playtest::PickUp(*hand, Drag(), glue.Object()));
  hand->Release();
  EXPECT_FALSE(std::ranges::count(Drag().GetListGO(), Ref<SceneObject>(glue.Object())));
  EXPECT_TRUE(PlayUntil([&] { return !lemur->GetMedicalItem(MEDICAL_ITEMS_TYPE::glue); }, 5));
}

// Wherever a child leaves the tube before the gluing is done, it lies over Pip, the bag and the parts.
TEST_F(LemurTest, TheTubeLeftUnfinishedStaysInSightOverPipTheBagAndTheParts) {
  Begin();
  PlayUntilThePartsAreOffered();
  auto& glue = *lemur->GetMedicalItem<InstrumenGlue>(MEDICAL_ITEMS_TYPE::glue);
  const Vec2 bat = PlaceOf(TheBat());
  const LemurShipPart& part = *lemur->list_ShipParts.front();
  for (const Vec2 place : {bat, bat + Vec2{184, -163}, part.spritePart->Object().Position().xy()}) {
    Drop(Drag(), glue.Object(), place);
    hand->Wait(0.5f);
    const float z = glue.Object().Position().z;
    EXPECT_LT(z, std::min({TheBat().Object().Position().z,
                           lemur->GetMedicalItem(MEDICAL_ITEMS_TYPE::bag)->Object().Position().z,
                           part.spritePart->Object().Position().z}))
        << place.x << "," << place.y;
    ASSERT_TRUE(playtest::PickUp(*hand, Drag(), glue.Object()));
    hand->Release();
  }
  EXPECT_TRUE(PlayToTheEnd());
}

// On a tilted ship the slot's position does not come back exactly from the part's parent; the part still
// knows that it is in, and the last one ends the repair.
TEST_F(LemurTest, OnATiltedShipTheLastPartPlacedStillEndsTheRepair) {
  Begin();
  lemur->script_LemurShip->Object().SetLocalRotation(3.3f);
  hand->Wait(0.1f);
  PlayUntilThePartsAreOffered();
  for (const auto& part : lemur->list_ShipParts) {
    LightEveryLine(*part);
    Drop(Drag(), part->spritePart->Object(), part->PartStartPos().xy());
    hand->Wait(0.1f);
    ASSERT_TRUE(part->IsSnapped());
  }
  EXPECT_TRUE(lemur->AllPartsPlaced());
  EXPECT_TRUE(PlayUntil(
      [&] { return lemur->script_LemurMove->Object().Parent() == &lemur->script_LemurShip->Object(); }));
}

// A second chain of walks would stop her walking clip in the middle of the other's walk, so that she slides.
TEST_F(LemurTest, AfterASkipAndASecondMeetingSheStillWalksWheneverSheMoves) {
  Begin();
  PressSkip();
  ComeBack();
  const SceneObject& walker = lemur->script_LemurMove->Object();
  float x = walker.LocalPosition().x;
  int moving = 0;
  int sliding = 0;
  bool slidBefore = false;  // a walk's last step stops the clip as she arrives, which is no slide
  for (int step = 0; step < 30 * clocks::kStepsPerSecond; ++step) {
    hand->Wait(clocks::kStep);
    const bool moved = walker.LocalPosition().x != x;
    x = walker.LocalPosition().x;
    const bool slid = moved && !lemur->selfAnim->IsPlaying("Move");
    moving += moved;
    sliding += slid && slidBefore;
    slidBefore = slid;
  }
  EXPECT_GT(moving, 0);
  EXPECT_EQ(sliding, 0);
  EXPECT_TRUE(PlayToTheEnd());
}

TEST_F(LemurTest, NothingOfTheRoadStandsBehindTheShip) {
  Begin();
  const Rect ship = lemur->script_LemurShip->script_objectSizeGetter->ObjectRect();
  int near = 0;
  for (const auto& decoration : TheLevel().paralax.front().list_DecorationObjects) {
    if (!decoration) continue;
    const float x = decoration->Object().Position().x;
    const float reach = decoration->Size().x / 2;
    EXPECT_FALSE(x + reach > ship.Left() && x - reach < ship.Right()) << decoration->ImageName();
    near += std::abs(x - ship.Centre().x) < 2000;
  }
  EXPECT_GT(near, 0);  // the beach around is still furnished
}

TEST_F(LemurTest, ThePartsRowLiesInViewAndClearOfTheHomeButton) {
  Begin();
  PlayUntilThePartsAreOffered();
  const Rect view = Camera::Main().View();
  const Rect home = TheLevel().buttonMainMenu->selfSprite->Bounds();
  for (const auto& part : lemur->list_ShipParts) {
    const Rect box = part->spritePart->Bounds();
    EXPECT_FALSE(box.Overlaps(home)) << part->spritePart->ImageName();
    EXPECT_TRUE(box.Left() >= view.Left() && box.Right() <= view.Right() && box.Top() <= view.Top())
        << part->spritePart->ImageName();
    EXPECT_GE(box.Size().x, 100);
    EXPECT_GE(box.Size().y, 100);
  }
  // A press is taken by the frame of a part's image: no frame reaches another's, in the row or on the ship.
  const auto& parts = lemur->list_ShipParts;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      const Rect a = parts[i]->spritePart->Bounds();
      const Rect b = parts[j]->spritePart->Bounds();
      EXPECT_FALSE(a.Overlaps(b)) << parts[i]->spritePart->ImageName() << " and "
                                  << parts[j]->spritePart->ImageName();
      const auto inSlot = [](const LemurShipPart& part, Rect box) {
        const Vec2 shift = part.PartStartPos().xy() - part.spritePart->Object().Position().xy();
        return Rect{box.x + shift.x, box.y + shift.y, box.width, box.height};
      };
      EXPECT_FALSE(inSlot(*parts[i], a).Overlaps(inSlot(*parts[j], b)))
          << parts[i]->spritePart->ImageName() << " and " << parts[j]->spritePart->ImageName()
          << " on the ship";
    }
  }
}

}  // namespace
}  // namespace pip
