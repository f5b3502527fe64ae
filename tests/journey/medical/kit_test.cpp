/*
 * Puts a bat, an animal with a bag, cap and bucket, and one instrument into a scene, then drives
 * the kit through its public calls and through touches. The animal is a recorder: its overrides
 * note what was shown, hidden or tried, and the tests compare those lists, so both the order and
 * the number of reports matter. Places are given relative to the bat or the bag, and most waits
 * are a little longer than the movement they cover.
 */
#include "engine/camera.h"
#include "framework/audio/play.h"
#include "framework/config/config_main.h"
#include "journey/animals/animal_template.h"
#include "journey/hero/bat_template.h"
#include "journey/medical/kit_template.h"
#include "journey/medical/medical_spoon.h"
#include "support/engine_test.h"

namespace pip {
namespace {

using enum MEDICAL_ITEMS_TYPE;

// The bat's place decides the kit's places: the bag comes to rest 183.5 to the right of it and
// 163.25 below.
constexpr Vec2 kBat{-330, 130};
constexpr Vec2 kBagPlace{-146.5f, -33.25f};
constexpr Vec2 kSpot{200, 100};

// Has a kit and no treatment, and writes down what its kit reports.
class Dummy : public AnimalsGeneralMedical {
 public:
  using AnimalsGeneralMedical::Bag;
  using AnimalsGeneralMedical::Bucket;
  using AnimalsGeneralMedical::WelcomeArrival;

  std::vector<MEDICAL_ITEMS_TYPE> shown;
  std::vector<MEDICAL_ITEMS_TYPE> hidden;
  std::vector<int> tried;  // the release rules, in the order they were asked
  int finisher = 0;        // the rule that finishes a released tool, or none

 private:
  // The rules are handed over in this order, and each leaves its number in the list when asked.
  void OnMovingObjectTouchUp() override { Release({&Dummy::FirstRule, &Dummy::SecondRule}); }
  bool FirstRule(MedicalItems* /*tool*/) { return Try(1); }
  bool SecondRule(MedicalItems* /*tool*/) { return Try(2); }
  bool Try(int rule) {
    // Noted before the answer is given, so a rule that declines is recorded as well.
    tried.push_back(rule);
    return rule == finisher;
  }

  void OnMedicalShowComplete(MedicalMain& item) override { shown.push_back(item.selfItemType); }
  void OnMedicalHideComplete(MedicalMain& item) override { hidden.push_back(item.selfItemType); }
  // Any touch on a watched object opens the bag, which is how the taps in the tests reach it.
  void OnTouchableObjectTouchDown() override { OpenBag(); }
};

// An instrument that can be posed from outside.
class Poser : public MedicalItems {
 public:
  using MedicalItems::TurnTo;
};

class KitTest : public EngineTest {
 protected:
  KitTest() {
    ConfigMain::OnInit();
    NewObject("audio").Add<AudioController>();
    Instantiate(BuildBat).SetPosition(kBat);
    // The builder also sets the tool member, so both refs are filled once this call returns.
    animal = Instantiate<Dummy>([&](SceneObject& root) {
      auto& dummy = root.Add<Dummy>();
      DressAnimal(dummy, ANIMAL_TYPE::AFRICA_ELEPHANT, Drawing::Get("elephant"));
      AddBag(dummy);
      AddCap(dummy);
      AddBucket(dummy);
      tool = AddPiece<Poser>(dummy, swab, Drawing::Get("elephant_tools"), "swab", kSpot);
    });
    Step();
  }

  // Measures in the plane only; depth is left out.
  static float Off(const Component& piece, Vec2 place) { return Distance(PlaceOf(piece), place); }

  Ref<Dummy> animal;
  Ref<Poser> tool;
};

TEST_F(KitTest, PiecesComeFromOutsideTheViewToTheBatAndLeaveItAgain) {
  // Bag and bucket share one place, so each piece is sent away before the next one is shown.
  const std::pair<MEDICAL_ITEMS_TYPE, Vec2> places[] = {
      {bag, kBagPlace}, {cap, kBat + Vec2{38, 132.75f}}, {bucket, kBagPlace}};
  const Rect view = Camera::Main().View();
  for (const auto& [type, place] : places) {
    MedicalMain& piece = *animal->GetMedicalItem(type);
    SCOPED_TRACE(piece.Object().name);
    EXPECT_FALSE(piece.Object().IsActive());
    piece.Show();
    // Checked with no step in between: Show itself must put the piece outside the view before it
    // starts to move.
    EXPECT_FALSE(view.Contains(PlaceOf(piece)));
    Run(1.05f);
    EXPECT_LT(Off(piece, place), 0.1f);
    EXPECT_NEAR(piece.Object().WorldScale().x, 1, 0.05);
    piece.Hide();
    Run(1.05f);
    EXPECT_FALSE(view.Contains(PlaceOf(piece)));
  }
  EXPECT_EQ(animal->shown, (std::vector{bag, cap, bucket}));
  // Leaving is reported once for each piece, in the order of arrival.
  EXPECT_EQ(animal->hidden, animal->shown);
}

TEST_F(KitTest, OnlyTheCapRepeatsWhatItHasDoneAlready) {
  for (const auto type : {bag, cap, bucket}) animal->GetMedicalItem(type)->Hide();
  Run(1.05f);
  // None of the three has been shown yet. The bag and the bucket ignore the call, while the cap
  // still reports that it is hidden.
  EXPECT_EQ(animal->hidden, std::vector{cap});

  for (int round = 0; round < 2; ++round) {
    for (const auto type : {bag, cap, bucket}) animal->GetMedicalItem(type)->Show();
    Run(1.05f);
  }
  // The first round gives three reports and the second only the cap's, so four in all.
  EXPECT_EQ(animal->shown, (std::vector{bag, cap, bucket, cap}));
}

TEST_F(KitTest, TheBagAsksInWordsFromTheSecondShakeOfEachWaitAndOpensOnce) {
  int opened = 0;
  // One entry more than the two openings expected, so that an opening too many would have
  // something to run and be counted.
  for (int step = 0; step < 3; ++step) animal->list_ShowFunction.push_back([&] { ++opened; });
  animal->Bag().Show();
  Run(1.05f);
  // The second wait shows that the count of shakes starts afresh: the voice is again absent at 4.9
  // seconds and present at 5.1.
  for (int wait = 1; wait <= 2; ++wait) {
    animal->SetBagTouchActive();
    Run(4.9f);
    EXPECT_FALSE(IsVoicePlaying(VOICE_TYPE::OPEN_BOX));
    Run(0.2f);
    EXPECT_TRUE(IsVoicePlaying(VOICE_TYPE::OPEN_BOX));

    Tap(kBagPlace);
    // The second tap falls on a bag that is already open and must not run the next entry.
    Tap(kBagPlace);
    EXPECT_EQ(opened, wait);
    const auto clips = Played().size();
    // Long enough for two more shakes at the pace above. No new clip, no tilt and no shine may
    // remain after the opening.
    Run(11);
    EXPECT_EQ(Played().size(), clips);
    EXPECT_NEAR(std::remainder(animal->Bag().Object().Rotation(), 360.f), 0, 0.01f);
    EXPECT_EQ(animal->Bag().Script_FlashController()->shineSprite->colour.a, 0);
  }
}

TEST_F(KitTest, APieceThatHasComeOutIsTakenAndAnnouncedByItsAnimalsRowOrElseAsInEveryKit) {
  using enum AnimalsGeneralMedical::TakenBy;
  AddPiece<MedicalItems>(*animal, spoon, Drawing::Get("elephant_tools"), "spoon");
  // A row gives the piece, how it is taken, its voice and, if wanted, a sound. Pieces without a
  // row follow the last argument of WelcomeArrival.
  const AnimalsGeneralMedical::Arrival own[] = {
      {swab, tap, VOICE_TYPE::AFRICA_ELEPHANT_SPOT, SOUND_TYPE::ITEM_GLASS},
      {bucket, nothing, VOICE_TYPE::AUTUMN_SQUIRREL_FIND}};
  // The list holds refs, so each entry is turned into a plain pointer before it is compared. The
  // same goes for the watched list below.
  const auto dragged = [&](MEDICAL_ITEMS_TYPE type) {
    return std::ranges::count(animal->script_MovingObjectController->GetListGO(),
                              &animal->GetMedicalItem(type)->Object(),
                              [](const Ref<SceneObject>& entry) { return entry.Get(); }) > 0;
  };
  const auto watched = [&](MEDICAL_ITEMS_TYPE type) {
    return std::ranges::count(animal->script_TouchableObjectController->list_objects,
                              &animal->GetMedicalItem(type)->Object(),
                              [](const WatchTouchableObjects& entry) { return entry.selfObj.Get(); }) > 0;
  };
  struct Case {
    MEDICAL_ITEMS_TYPE type;
    AnimalsGeneralMedical::TakenBy others;
    bool dragged, watched;
    VOICE_TYPE voice;  // NONE for silence
  };
  // The swab's row says tap and wins over the general drag; the bucket's row likewise keeps it
  // from being dragged. The cap and the bag have no row, yet a general drag does not apply to
  // them: the cap is left alone and the bag is watched for touches. The spoon has no exception, so
  // it follows the argument both times.
  const Case cases[] = {
      {cap, drag, false, false, VOICE_TYPE::NONE},
      {spoon, nothing, false, false, VOICE_TYPE::NONE},
      {spoon, drag, true, false, VOICE_TYPE::NONE},
      {swab, drag, false, true, VOICE_TYPE::AFRICA_ELEPHANT_SPOT},
      {bucket, drag, false, false, VOICE_TYPE::AUTUMN_SQUIRREL_FIND},
      {bag, drag, false, true, VOICE_TYPE::NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Silence is proved by an unchanged number of clips, as earlier voices may still be playing.
    const auto clips = Played().size();
    animal->WelcomeArrival(*animal->GetMedicalItem(c.type), own, c.others);
    Step();
    EXPECT_EQ(dragged(c.type), c.dragged);
    EXPECT_EQ(watched(c.type), c.watched);
    if (c.voice != VOICE_TYPE::NONE) {
      EXPECT_TRUE(IsVoicePlaying(c.voice));
    } else if (c.type != bag) {  // which starts to shake, and so to sound
      EXPECT_EQ(Played().size(), clips);
    }
  }
  EXPECT_TRUE(IsSoundPlaying(SOUND_TYPE::ITEM_GLASS));

  // Without a row of its own, the bucket announces itself.
  animal->WelcomeArrival(animal->Bucket(), {});
  Step();
  EXPECT_TRUE(IsVoicePlaying(VOICE_TYPE::BUCKET));
  EXPECT_FALSE(dragged(bucket));
}

// What becomes of a tool that no rule finishes is the elephant's to show, on a level.
TEST_F(KitTest, AReleasedToolIsOfferedToTheRulesInOrderUntilOneFinishesIt) {
  tool->Object().SetActive(true);
  animal->script_MovingObjectController->AddObjectToList(tool->Object());
  // Each pair holds the finishing rule and the calls expected: with 2 both rules are asked, with 1
  // the second must not be.
  for (const auto& [finisher, tried] : {std::pair{2, std::vector{1, 2}}, {1, std::vector{1}}}) {
    animal->tried.clear();
    animal->finisher = finisher;
    // Read anew in each round, because the drag before has moved the tool.
    const Vec2 place = tool->selfSprite->Bounds().Centre();
    Press(place);
    MoveTo(place + Vec2{50, 0});
    Release(place + Vec2{50, 0});
    EXPECT_EQ(animal->tried, tried);
    // The controller must have let go of the tool, or the next press could not pick it up cleanly.
    EXPECT_EQ(animal->script_MovingObjectController->GetMoveObject(), nullptr);
  }
}

TEST_F(KitTest, AnInstrumentGrowsOutOfTheBagAndShrinksBackIntoIt) {
  animal->Bag().Show();
  Run(1.05f);
  // Stretching the sprite to twice the fitting factor makes the starting scale a round 0.5,
  // whatever the sizes of the two pictures.
  tool->selfSprite->scale.x = 2 * AnimalsGeneralMedical::CalcufateSize(*tool, animal->Bag());
  animal->ShowMedicalItem(*tool);
  // The place it had before coming out is remembered as the start position, not the bag's place.
  EXPECT_EQ(tool->StartPos().xy(), kSpot);
  EXPECT_FLOAT_EQ(tool->Object().LocalScale().x, 0.5f);
  EXPECT_GT(tool->Object().Position().z, animal->Bag().Object().Position().z);

  Run(0.55f);
  EXPECT_EQ(animal->shown.back(), swab);
  // The sprite's centre is what lands at (73.5, -113.25), so the object's origin may lie
  // elsewhere.
  EXPECT_LT(Distance(tool->selfSprite->Bounds().Centre(), kBagPlace + Vec2{220, -80}), 0.1f);
  EXPECT_EQ(tool->Object().LocalScale().x, 1);
  EXPECT_EQ(tool->Object().Position().z, -6);

  // Towards a higher point the way is straight: 500 units, in a second.
  const Vec3 goal = tool->Object().Position() + Vec3{-400, 300, 0};
  tool->HideAtHalfSize(goal);
  Run(0.5f);
  // Halfway through the second the scale is halfway from 1 to 0.5, and nothing has been reported
  // yet.
  EXPECT_NEAR(tool->Object().LocalScale().x, 0.75f, 0.02f);
  EXPECT_TRUE(animal->hidden.empty());
  Run(0.55f);
  EXPECT_EQ(animal->hidden, std::vector{swab});
  EXPECT_LT(Off(*tool, goal.xy()), 0.1f);
}

TEST_F(KitTest, AnInstrumentTurnsToAPoseEvenlyInATimeOrAtASpeed) {
  struct Case {
    float from, to;
    Turning turning;
    float midway, seconds;
  };
  // From 0 to -20 at 100 a second takes 0.2 seconds and passes -10, which is 350. With both a time
  // and a speed the speed wins: 40 degrees at 200 take 0.2 seconds, not 3. From 300 to 40 the
  // short way crosses zero, 100 degrees in half a second. With neither given, the turn takes 0.2
  // seconds.
  const Case cases[] = {
      {0, -20, {.speed = 100}, 350, 0.2f},
      {10, 50, {.time = 3, .speed = 200}, 30, 0.2f},
      {300, 40, {.speed = 200}, 350, 0.5f},
      {0, 65, {}, 32.5f, 0.2f},
  };
  // Folds the difference, so 350 and -10 count as the same angle.
  const auto turnedFrom = [&](float angle) {
    return std::remainder(tool->Object().Rotation() - angle, 360.f);
  };
  tool->Object().SetActive(true);
  for (const auto& [from, to, turning, midway, seconds] : cases) {
    SCOPED_TRACE(to);
    tool->Object().SetRotation(from);
    bool done = false;
    Turning told = turning;
    told.onComplete = [&] { done = true; };
    tool->TurnTo(to, told);
    Run(seconds / 2);
    EXPECT_NEAR(turnedFrom(midway), 0, 0.01f);
    EXPECT_FALSE(done);
    // The small extra lets the last step and the callback fall inside the run.
    Run(seconds / 2 + 0.02f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(turnedFrom(to), 0, 1e-3f);
  }
}

TEST_F(KitTest, TheBucketCatchesOnlyWhileShownAndNearByUnlessForced) {
  MedicalBucket& pail = animal->Bucket();
  // The place is given as a share of the bucket's box from its centre, so 0.5 is an edge. The box
  // is read on each call because the bucket moves.
  const auto takes = [&](Vec2 share, bool forced = false) {
    const Rect box = pail.script_objectSizeGetter->ObjectRect();
    return pail.AddItems(NewObject("thing", {box.Centre() + box.Size() * share, 0}), forced);
  };
  EXPECT_FALSE(takes({0, 0}));

  pail.Show();
  Run(1.05f);
  // The catching area is larger than the box: it reaches a little past both sides, further on the
  // left, and half a box height above the top, but not below the bottom.
  for (const Vec2 inside : {Vec2{-0.65f, 0}, {0.57f, 0}, {0, -0.49f}, {0, 0.99f}}) EXPECT_TRUE(takes(inside));
  for (const Vec2 outside : {Vec2{-0.68f, 0}, {0.6f, 0}, {0, -0.51f}, {0, 1.01f}})
    EXPECT_FALSE(takes(outside));
  EXPECT_TRUE(takes({3, 1}, true));

  pail.Hide();
  // No time has passed since Hide and the bucket is still in place, so it is the state and not the
  // distance that refuses.
  EXPECT_FALSE(takes({0, 0}));
  EXPECT_TRUE(takes({0, 0}, true));
}

TEST_F(KitTest, ACaughtItemIsReportedAndThenDestroyed) {
  MedicalBucket& pail = animal->Bucket();
  pail.Show();
  Run(1.05f);
  std::vector<MEDICAL_ITEMS_TYPE> dropped;
  pail.OnBucketItemDropDown = [&](MedicalMain* item) {
    dropped.push_back(item->selfItemType);
    // The item must still exist when it is reported: the callback reads its type, place and size.
    // By then it is a quarter of its size and 50 below the bucket's place.
    EXPECT_LT(Off(*item, kBagPlace - Vec2{0, 50}), 0.1f);
    EXPECT_NEAR(item->Object().WorldScale().x, 0.25f, 1e-4);
  };
  tool->Object().SetActive(true);
  tool->Object().SetPosition(kBagPlace + Vec2{0, 60});
  ASSERT_TRUE(pail.AddItems(tool->Object(), false));

  Run(0.45f);  // of 0.2 up and 0.3 down
  EXPECT_TRUE(dropped.empty());
  Run(0.15f);
  EXPECT_EQ(dropped, std::vector{swab});
  // The kit no longer finds the piece once the fall is over.
  EXPECT_EQ(animal->GetMedicalItem(swab), nullptr);
}

TEST_F(KitTest, TheSpoonReportsOnceThatItIsFull) {
  auto& scoop = NewObject("spoon").Add<MedicalSpoon>();
  scoop.dirtySprite = tool->selfSprite;
  int reports = 0;
  scoop.OnSpoonDirty = [&](MedicalSpoon&) { ++reports; };
  // 0.4 is not full; 1.3 is cut to 1 and reported; the second 1 is not reported again; 0.2 does
  // not empty the spoon.
  for (const float fill : {0.4f, 1.3f, 1.f, 0.2f}) scoop.SetDirtyPercent(fill);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(scoop.DirtyPercent(), 1);
  EXPECT_EQ(scoop.dirtySprite->colour.a, 1);
}

}  // namespace
}  // namespace pip
