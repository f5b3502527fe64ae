/*
 * Plays the ant's meeting, in which castle parts are dragged onto their outlines and a matching
 * snowflake then opens the lock, and checks each stage by positions, parents and sounds. The
 * fixture keeps the ant, her castle and its lock, and its helpers wait for a stage or carry one
 * piece. Parts and snowflakes are dragged through different controllers, reached by Parts and
 * Drag. A smaller z lies nearer to the viewer throughout, which decides what covers what.
 */
#include "worlds/winter/ant/ant.h"

#include <cmath>
#include <set>

#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/tween.h"
#include "journey/level/landscape_paralax_controller.h"
#include "support/meeting_test.h"
#include "worlds/winter/winter_bg_snow.h"
#include "worlds/winter/winter_scene.h"

namespace pip {
namespace {

using ::testing::ElementsAreArray;
using ::testing::FloatNear;
using ::testing::Pointwise;

TEST(AntCastleTest, TiltedPartsTakeDepthsATenthApartAroundTheHeapsButNeverItsOwn) {
  // There is one offset fewer than there are parts, and none is 0, the heap's own depth. An odd
  // number is spread evenly about 0, which is left out; for 4 the row -0.15, -0.05, 0.05, 0.15
  // loses its last entry.
  const std::pair<int, std::vector<float>> cases[] = {
      {1, {}},
      {3, {-0.1f, 0.1f}},
      {4, {-0.15f, -0.05f, 0.05f}},
      {5, {-0.2f, -0.1f, 0.1f, 0.2f}},
      {7, {-0.3f, -0.2f, -0.1f, 0.1f, 0.2f, 0.3f}},
  };
  for (const auto& [parts, offsets] : cases) {
    // Pointwise also fails when the lengths differ, so a missing or extra offset is caught.
    EXPECT_THAT(AntCastleController::DepthOffsets(parts), Pointwise(FloatNear(1e-5f), offsets)) << parts;
  }
}

class AntTest : public MeetingTest {
 protected:
  void SetUp() override {
    ant = Meet<Winter_Animals_Ant>(BuildWinterScene);
    castle = ant->script_AntCastleController;
    lock = castle->script_AntCastleLock;
  }

  MovingObjectController& Parts() const { return *castle->script_MovingObjectController; }
  // Works only for a piece that hangs directly under its part.
  AntCastlePart& PartOf(const SceneObject& piece) const { return *piece.Parent()->Get<AntCastlePart>(); }
  // The part on top of the heap, which nothing covers.
  SceneObject& TopPiece() const {
    // The smallest z wins. At least one piece must still be in the list, since the result is
    // dereferenced.
    SceneObject* top = nullptr;
    for (const Ref<SceneObject>& piece : Parts().GetListGO()) {
      if (!top || piece->Position().z < top->Position().z) top = piece.Get();
    }
    return *top;
  }
  bool LockHasLanded() {
    // An inactive lock has no tween either, so it must be active before the lack of one means that
    // it has landed.
    return PlayUntil([&] { return lock->Object().IsActive() && !tween::Has(lock->Object()); });
  }
  // The next snowflake high in the view for which the test holds.
  AntSnowflake* NextSnowflake(const std::function<bool(const AntSnowflake&)>& wanted) {
    AntSnowflake* found = nullptr;
    // Offered entries can be null or something other than a snowflake, and both are passed over.
    // If several match in one poll the last one is taken; after 60 seconds without a match the
    // result is null.
    hand->WaitUntil(
        [&] {
          for (const Ref<SceneObject>& offered : Drag().GetListGO()) {
            auto* snowflake = offered ? offered->Get<AntSnowflake>() : nullptr;
            const float y = offered ? offered->Position().y : 0;
            if (snowflake && y > 0 && y < 250 && wanted(*snowflake)) found = snowflake;
          }
          return found != nullptr;
        },
        60);
    return found;
  }
  // A falling snowflake is caught where it is, without waiting for it to come to rest.
  bool Bring(AntSnowflake& snowflake, Vec2 place) {
    hand->Press(snowflake.selfSprite->Bounds().Centre());
    // The press may catch something else or nothing, and then there is no point in carrying on;
    // callers assert on the result.
    if (Drag().GetMoveObject() != &snowflake.Object()) return false;
    hand->Carry(snowflake.Object(), place);
    hand->Release();
    hand->Wait();
    return true;
  }
  Vec2 Pattern() const { return lock->spritePattern->Object().Position().xy(); }

  Ref<Winter_Animals_Ant> ant;
  Ref<AntCastleController> castle;
  Ref<AntCastleLock> lock;
};

TEST_F(AntTest, AFullHealingIsHeardInOrder) {
  WaitForSilence();
  ASSERT_TRUE(PlayToTheEnd());

  // The press on a snowflake may come before or after its hint, which waits for a praise of random length.
  std::vector<std::string> heard = Heard();
  std::erase(heard, "STAR_BUBBLE");
  // clang-format off
  EXPECT_THAT(heard, ElementsAreArray({
      "FIND", "WINTER_FIND_ANT", "ANIMAL_SAD_ANT", "WINTER_PROBLEM_ANT", "WINTER_ANT_CASTLE",
      "ITEM_STONE", "ITEM_KEY", "TRUE", "WINTER_ANT_SNOW",
      "TRUE", "ITEM_KEY", "ANIMAL_HAPPY_ANT", "HELP", "WINTER_HELP_ANT"}));
  // clang-format on
  EXPECT_EQ(TimesHeard("STAR_BUBBLE"), 1);
  // The five stones stand as a single entry in the list above, so their number is checked here.
  EXPECT_EQ(TimesHeard("ITEM_STONE"), 5);
}

TEST_F(AntTest, OnlyTiltedPartsLieTiltedAndEachAtADepthOfItsOwn) {
  const float heap = castle->partStartPosGO->Position().z;
  std::set<float> depths;
  for (const auto& part : castle->list_Parts) {
    const SceneObject& piece = part->spritePart->Object();
    const float offset = piece.Position().z - heap;
    if (part->isPartsRotation) {
      EXPECT_GE(std::abs(piece.Rotation()), 80);
      EXPECT_GT(std::abs(offset), 0.05f);
      // Rounded to whole hundredths, so that float noise cannot make equal depths look different:
      // -0.1 becomes -10. The insert reports false if another part already has that depth.
      EXPECT_TRUE(depths.insert(std::round(offset * 100)).second);
    } else {
      EXPECT_EQ(piece.Rotation(), 0);
      EXPECT_NEAR(offset, 0, 1e-4f);
    }
  }
}

TEST_F(AntTest, ATappedTiltedPartKeepsItsTiltAndAPartSnapsOnlyNearItsOutline) {
  hand->Wait(1);
  SceneObject& piece = TopPiece();
  AntCastlePart& part = PartOf(piece);
  ASSERT_TRUE(part.isPartsRotation);
  const float tilt = piece.Rotation();
  const Vec3 home = piece.Position();
  hand->Tap(piece.Get<Sprite>()->Bounds().Centre());
  hand->Wait(1);
  EXPECT_EQ(piece.Rotation(), tilt);
  EXPECT_EQ(piece.Position(), home);
  // A tap is a release far from the outline, so it is refused like any other wrong drop, and the
  // piece must come back with its place and tilt unchanged.
  EXPECT_EQ(TimesHeard("FALSE"), 2);

  const Vec2 outline = part.spriteShadow->Object().Position().xy();
  // This drop and the next one close in on the snapping distance: 51 units from the outline is
  // refused, 49 is accepted.
  Drop(Parts(), piece, outline + Vec2{0, 51});
  hand->Wait();
  EXPECT_EQ(piece.Position(), home);
  EXPECT_EQ(piece.Rotation(), tilt);
  EXPECT_EQ(Parts().GetObjectGOCount(), 5);

  Drop(Parts(), piece, outline + Vec2{0, 49});
  hand->Wait();
  // A snapped piece takes over the outline's whole position, depth included, and loses its tilt.
  // It also leaves the draggable list, which goes from 5 to 4.
  EXPECT_EQ(piece.Position(), part.spriteShadow->Object().Position());
  EXPECT_EQ(piece.Rotation(), 0);
  EXPECT_EQ(Parts().GetObjectGOCount(), 4);
  EXPECT_EQ(TimesHeard("ITEM_STONE"), 1);
}

TEST_F(AntTest, OnlyASnowflakeOfTheLocksPatternOnTheLockOpensIt) {
  ASSERT_TRUE(LockHasLanded());
  AntSnowflake* wrong =
      NextSnowflake([&](const AntSnowflake& s) { return s.PatternId() != lock->PatternId(); });
  ASSERT_TRUE(wrong);
  Forget();
  ASSERT_TRUE(Bring(*wrong, Pattern()));
  EXPECT_EQ(TimesHeard("FALSE"), 2);
  // A refused snowflake is not left lying on the lock but is moving again.
  EXPECT_TRUE(tween::Has(wrong->Object(), tween::Kind::Move));

  AntSnowflake* right =
      NextSnowflake([&](const AntSnowflake& s) { return s.PatternId() == lock->PatternId(); });
  ASSERT_TRUE(right);
  Forget();
  // The right pattern 60 units off does not open the lock, yet it is not treated as a mistake
  // either: no FALSE is heard.
  ASSERT_TRUE(Bring(*right, Pattern() + Vec2{0, 60}));
  EXPECT_EQ(TimesHeard("ITEM_BUCKET"), 1);
  EXPECT_EQ(TimesHeard("FALSE"), 0);

  right = NextSnowflake([&](const AntSnowflake& s) { return s.PatternId() == lock->PatternId(); });
  ASSERT_TRUE(right);
  // An offset of 30 both ways is about 42 units in a straight line, near enough to open the lock.
  ASSERT_TRUE(Bring(*right, Pattern() + Vec2{30, 30}));
  hand->Wait();
  EXPECT_EQ(right->Object().Parent(), &lock->Object());
  EXPECT_EQ(Drag().GetObjectGOCount(), 0);
  // Once the lock is open no new snowflakes may appear. The number may still fall as others go
  // away, hence at most and not equal.
  const auto count = FindAll<AntSnowflake>().size();
  hand->Wait(1.5f);
  EXPECT_LE(FindAll<AntSnowflake>().size(), count);
}

TEST_F(AntTest, SheWalksInSmallAndComesUpAtHerWindow) {
  ASSERT_TRUE(PlayUntil([&] { return ant->selfAnim->IsPlaying("Move"); }));
  const SceneObject& puppet = ant->selfAnim->Object();
  // These waits follow her path in order: she starts to walk, passes to a depth behind her own
  // object, and then stops moving. Each wait begins where the last one ended, so they cannot be
  // swapped.
  ASSERT_TRUE(PlayUntil([&] { return puppet.Position().z > ant->Object().Position().z; }));
  EXPECT_NEAR(puppet.LocalScale().x, 0.23f, 1e-4f);
  ASSERT_TRUE(PlayUntil([&] { return !tween::Has(puppet); }));
  EXPECT_EQ(puppet.Position().xy(), castle->windowPosGO->Position().xy());
  EXPECT_FALSE(ant->selfAnim->IsPlaying("Move"));
  EXPECT_TRUE(PlayToTheEnd());
}

TEST_F(AntTest, ASkippedAntShowsHerOutlinesAgainAtTheNextMeeting) {
  PressSkip();
  hand->Wait(1.5f);
  // A skip blocks dragging and fades the outlines out. The same castle is used at the next
  // meeting, so both have to be undone there.
  EXPECT_TRUE(Parts().isWaitForMove);
  for (const auto& part : castle->list_Parts) EXPECT_EQ(part->spriteShadow->colour.a, 0);

  ComeBack();
  hand->Wait(1.5f);
  EXPECT_FALSE(Parts().isWaitForMove);
  for (const auto& part : castle->list_Parts) EXPECT_EQ(part->spriteShadow->colour.a, 1);
  EXPECT_TRUE(PlayToTheEnd());
}

class AntWithAToddlerTest : public MeetingTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AntWithAToddlerTest, CanAlwaysBeHealed) {
  // Set before Meet, so that the choice is in place when the scene is built.
  options.touch = GetParam();
  Meet<Winter_Animals_Ant>(BuildWinterScene);
  EXPECT_TRUE(PlayLikeAToddler(7));
}

// Bool gives false and true, so the test runs once without touch and once with it.
INSTANTIATE_TEST_SUITE_P(ByFingerAndByMouse, AntWithAToddlerTest, ::testing::Bool());

TEST_F(AntTest, TheCastleStandsBeforeTheSnowAndNoDecorationShowsBehindIt) {
  const float snow = Find<WinterBgSnow>()->Object().Position().z;
  // Inactive sprites are included, so that what is switched on later in the meeting is checked as
  // well.
  for (const Sprite* sprite : FindAll<Sprite>(Search::WithInactive)) {
    // Climbs through the parents to pick out the sprites that hang anywhere below the ant, at
    // whatever level.
    for (const SceneObject* up = &sprite->Object(); up; up = up->Parent()) {
      if (up == &ant->Object()) {
        EXPECT_LT(sprite->Object().Position().z, snow) << sprite->Object().name;
      }
    }
  }
  // The area is built from the outlines, which mark where the finished castle stands, and not from
  // the pieces, which start in a heap.
  Rect area = castle->list_Parts.front()->spriteShadow->Bounds();
  for (const auto& part : castle->list_Parts) area = area.Union(part->spriteShadow->Bounds());
  int near = 0;
  for (std::size_t layer : {0, 1}) {
    for (const auto& decoration : TheLevel().paralax[layer].list_DecorationObjects) {
      if (!decoration) continue;
      EXPECT_FALSE(decoration->Bounds().Overlaps(area)) << decoration->ImageName();
      // The comparison adds 1 for each decoration within 2000 units of the castle's middle.
      // Without this count the overlap check would also pass with no decorations at all.
      near += std::abs(decoration->Object().Position().x - area.Centre().x) < 2000;
    }
  }
  EXPECT_GT(near, 0);  // the road and the plain around are still furnished
}
}  // namespace
}  // namespace pip
