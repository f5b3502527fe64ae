/*
 * Lets foods fall around the fox in a bare scene, without the rest of her meeting. The fixture
 * builds her, the dragging and the food game, and starts the game, so a test begins with play
 * under way. Tests either put her under a food, drag her or just let time run, then follow the
 * foods through references that turn empty when a food is destroyed. `ends` counts the game's
 * completion calls, which must come to exactly one.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "engine/assembly.h"
#include "engine/camera.h"
#include "engine/clock.h"
#include "framework/audio/play.h"
#include "framework/audio/sound_defines.h"
#include "framework/audio/voice_defines.h"
#include "framework/config/config_main.h"
#include "support/engine_test.h"
#include "worlds/winter/fox/fox_food_template.h"

namespace pip {
namespace {

using ::testing::Contains;
using ::testing::Not;
using ::testing::StartsWith;

// Played() lists clips without folder or extension, so a/b.ogg has to become b before the two are
// compared.
std::string Stem(const std::string& file) { return std::filesystem::path(file).stem().string(); }

// The fox out of her den, at the bottom of the view, with her food game beside her.
class FoxFoodTest : public EngineTest {
 protected:
  FoxFoodTest() {
    ConfigMain::OnInit();
    NewObject("audio").Add<AudioController>();
    SceneObject& root = NewObject("fox_root");
    SceneObject& body = root.AddChild("fox", {0, -355, -9});
    fox = body.Add<Winter_Animals_FoxAnimation>();
    fox->selfAnim = AddSkeleton(body, Drawing::Get("fox"));
    drag = root.Add<MovingObjectController>();
    drag->touchType = MOVE_TOUCH_TYPE::touchTestBy_skinnedmesh;
    game = AddFoxFoodGame(root, *fox, *drag);
    game->OnFoodComplete = [this] { ++ends; };
    Step();
    game->StartFoxFoodPlay();
  }

  SceneObject& Fox() { return fox->Object(); }
  // The list can hold entries whose food is already gone, so these are passed over; null means
  // that no food is in the air.
  FoxFood* FirstFood() {
    for (const auto& food : game->List_Food())
      if (food) return food.Get();
    return nullptr;
  }
  // Puts her right under the food, where it will fall on her.
  void StandUnder(const FoxFood& food) { Fox().SetPosition(Vec2{food.Object().Position().x, -355}); }

  Ref<Winter_Animals_FoxAnimation> fox;
  Ref<MovingObjectController> drag;
  Ref<FoxFoodController> game;
  int ends = 0;
};

TEST_F(FoxFoodTest, FoodsComeApartAndFewAtATimeAndAMissedOneFallsOutOfView) {
  std::size_t most = 0;
  const FoxFood* lastSeen = nullptr;
  Ref<FoxFood> first = FirstFood();
  ASSERT_TRUE(first);
  const float top = Camera::Main().View().Top();
  EXPECT_GT(first->Object().Position().y, top);
  const float made = clocks::FixedTime();
  ASSERT_TRUE(RunUntil([&] { return !first; }, 4));
  // An untouched food lives about three seconds, which is why waits of four seconds are enough for
  // one fall.
  EXPECT_NEAR(clocks::FixedTime() - made, 3, 0.1);
  int count = 0;
  for (int step = 0; step < 25 * 60; ++step) {
    Step();
    const auto& foods = game->List_Food();
    most = std::max(most, foods.size());
    // New foods go to the back of the list, so a changed last entry means one was made in this
    // step.
    const FoxFood* newest = foods.empty() ? nullptr : foods.back().Get();
    if (!newest || newest == lastSeen) continue;  // none was made in this step
    lastSeen = newest;
    ++count;
    // Distances are taken in the step the food appears, before the foods have moved on.
    for (const auto& other : foods) {
      if (other && other.Get() != newest) {
        EXPECT_GE(Distance(other->Object().Position().xy(), newest->Object().Position().xy()), 200);
      }
    }
  }
  EXPECT_GE(count, 5);
  EXPECT_LE(most, 6u);
  // At least two must have been listed together, or the spacing above would never have been
  // tested.
  EXPECT_GE(most, 2u);
}

// One case: the food that falls on her, and whether she eats it or refuses it.
struct Catch {
  FOOD_TYPE food;
  bool eaten;
};

class FoxCatchTest : public FoxFoodTest, public ::testing::WithParamInterface<Catch> {};

TEST_P(FoxCatchTest, AFoodThatFallsOnHerIsNamedOnceAndEatenOrRefused) {
  FoxFood& food = *FirstFood();
  // `food` is a plain reference and must not be used once the object is destroyed; this one tells
  // when that happens.
  const Ref<FoxFood> alive = food;
  // Set while the food is still above her, so that the touch is judged by the case's type.
  food.SetFoodType(GetParam().food);
  StandUnder(food);
  // The collider goes off when the food touches her, which gives the moment from which her face is
  // timed.
  ASSERT_TRUE(RunUntil([&] { return !food.selfCollider->enabled; }, 4));
  const float touched = clocks::FixedTime();
  EXPECT_EQ(fox->SelfFaceStatus(), GetParam().eaten ? FACE_STATUS::hapy : FACE_STATUS::sad);
  // Keeps the last place seen, since a destroyed food can no longer be asked for it.
  Vec2 last;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (alive) last = alive->Object().Position().xy();
        return !alive;
      },
      4));
  // An eaten food ends its way within 25 of the hole point; a refused one drops out below the
  // view.
  if (GetParam().eaten) {
    EXPECT_NEAR(Distance(last, FoxFood::HolePoint()), 0, 25);
  } else {
    EXPECT_LT(last.y, Camera::Main().View().Bottom());
  }
  ASSERT_TRUE(RunUntil([&] { return fox->SelfFaceStatus() == FACE_STATUS::normal; }, 2));
  // Her happy or sad face lasts one second from the touch, whatever the food is still doing.
  EXPECT_NEAR(clocks::FixedTime() - touched, 1, 0.05);

  const std::string praise = GetParam().eaten ? "Good_" : "Bad_";
  const auto heard = [&](const std::string& start) {
    return std::ranges::any_of(Played(), [&](const auto& clip) { return clip.starts_with(start); });
  };
  // The praise or the blame comes with a delay, so the clips are examined after it has been heard.
  ASSERT_TRUE(RunUntil([&] { return heard(praise); }, 3));
  const auto played = Played();
  EXPECT_EQ(std::ranges::count(played, Stem(VoiceDefines::GetVoiceStrByType(FoodVoice(GetParam().food)))), 1);
  EXPECT_EQ(heard("bell_"), GetParam().eaten);
  EXPECT_EQ(heard("failure_"), !GetParam().eaten);
  EXPECT_FALSE(heard(GetParam().eaten ? "Bad_" : "Good_"));
}

INSTANTIATE_TEST_SUITE_P(Foods, FoxCatchTest,
                         ::testing::Values(Catch{FOOD_TYPE::meat, true}, Catch{FOOD_TYPE::sausage, true},
                                           Catch{FOOD_TYPE::apple, false}, Catch{FOOD_TYPE::grass, false}));

TEST_F(FoxFoodTest, SheIsDraggedOnlySidewaysAndStaysInView) {
  const Vec3 start = Fox().Position();
  Press(start.xy() + Vec2{0, 100});
  // Far outside the view and well above her, so one move tests both the limit at the side and the
  // fixed height.
  MoveTo({-2000, 300});
  Step(3);
  const float half = fox->selfAnim->Bounds().width / 2;
  // Her bounds breathe a little as she steps.
  EXPECT_NEAR(Fox().Position().x, Camera::Main().View().Left() + half, 10);
  EXPECT_EQ(Fox().Position().y, start.y);
  EXPECT_EQ(Fox().Position().z, start.z);
  MoveTo({2000, -300});
  Step(3);
  EXPECT_NEAR(Fox().Position().x, Camera::Main().View().Right() - half, 10);
  Release({2000, -300});
}

TEST_F(FoxFoodTest, TheGameEndsOnceAtTheFirstFoodToEndAfterTheTime) {
  ASSERT_TRUE(RunUntil([&] { return game->IsTimeUp(); }, 31));
  // Running out of time doesn't end the game by itself; a food has to end first.
  EXPECT_EQ(ends, 0);
  ASSERT_TRUE(RunUntil([&] { return ends > 0; }, 4));
  // Goes on for five more seconds, in which a second end would be counted.
  Run(5);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(std::ranges::count(Played(), Stem(SoundDefines::GetSoundStrByType(SOUND_TYPE::ANIMAL_HAPPY_FOX))),
            1);
  // The fox has been taken off the dragging once the game is over.
  EXPECT_EQ(drag->GetObjectGOCount(), 0);
}

TEST_F(FoxFoodTest, TheGameEndsEvenWhenNoFoodIsInTheAirOnceTheTimeIsUp) {
  // Every food is gone before it ends its fall, as the last one caught before the end would be.
  ASSERT_FALSE(RunUntil(
      [&] {
        // Clears the air at every check, so no food can bring about the end by finishing its fall.
        // The game must still be running after the full 30 seconds and then end without one.
        for (const auto& food : game->List_Food())
          if (food) food->Object().Destroy();
        return ends > 0;
      },
      30));
  ASSERT_TRUE(RunUntil([&] { return ends > 0; }, 3));
  Run(5);
  EXPECT_EQ(ends, 1);
  const Vec3 before = Fox().Position();
  // The same press and move that would drag her during play must leave her where she is.
  Press(before.xy() + Vec2{0, 100});
  MoveTo({300, 0});
  Step(3);
  EXPECT_EQ(Fox().Position(), before);
}

}  // namespace
}  // namespace pip
