/*
 * Plays meetings with animals in a whole game session and tells which sounds were heard. Load
 * comes first, as it makes the session and the hand; Approach then begins a meeting and remembers
 * the animal for the other methods. The playing itself is left to the playtest code, which a hook
 * run after the steps can break off at any moment. What was heard is read from the list of played
 * files, starting at the last Forget.
 */
#include "support/meeting_test.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "framework/audio/play.h"
#include "framework/audio/sound_defines.h"
#include "framework/audio/voice_defines.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/animals_listener.h"
#include "journey/level/landscape_paralax_controller.h"
#include "playtest/animals/gestures.h"
#include "playtest/meetings.h"

namespace pip {
namespace {

// Thrown by the hook in PlayUntil and caught there, to get out of a gesture from however deep
// inside.
struct CutShort {};

// The first value that can play the file, or nothing.
template <class Type>
std::string NameOf(const ClipTable<Type>& table, const std::string& file) {
  for (const auto& row : table) {
    if (std::ranges::count(row.files, file) > 0) return std::string(row.name);
  }
  return {};
}

}  // namespace

MeetingTest::MeetingTest() { options.size = {1024, 768}; }

void MeetingTest::TearDown() {
  if (session) {
    EXPECT_EQ(session->Errors(), 0);
  }
}

void MeetingTest::PutBatAt(Vec2 place) {
  TheBat().Object().SetPosition(place);
  // The camera follows in x only. After such a jump the landscape has to be brought up to date by
  // hand.
  Camera::Main().Object().SetPosition(Vec2{place.x, 0});
  TheLevel().ParalaxUpdate();
}

void MeetingTest::Load(const std::function<void()>& buildWorld) {
  session = std::make_unique<playtest::Session>(options);
  hand = std::make_unique<playtest::Hand>(*session);
  hand->WaitUntil([] { return scenes::Current() == kMainMenuScene; }, 30);
  // Captures copies, because the scene keeps this function after Load has returned.
  scenes::Register("Meeting", [buildWorld, trains = withTrains] {
    buildWorld();
    if (!trains) Find<Landscape_ParalaxController>()->prefab_Train = nullptr;
  });
  scenes::Load("Meeting");
  hand->Wait(2);
  FadeOutVoices(VOICE_TYPE::ALL, 0);
  if (!withTrains) TheBat().SetIsActive(true);
}

void MeetingTest::Approach(Component& met) {
  met_ = met;
  Forget();
  const Rect trigger = met.Object().Get<AnimalsListener>()->selfCollider->Bounds();
  // At the trigger's left edge, but never below 0: a bottom of -120 gives 0, one of 80 gives 80.
  PutBatAt({trigger.Left(), std::max(0.f, trigger.Bottom())});
  ASSERT_TRUE(hand->WaitUntil([] { return TheLevel().buttonSkip->IsShow(); }, 20));
  session->Step();
}

void MeetingTest::ComeBack() {
  ASSERT_TRUE(hand->WaitUntil([] { return TheBat().IsActive(); }, 20));
  // Moves the bat away and waits for the trigger to be enabled again before flying back into it.
  PutBatAt({1000, 0});
  const Collider& trigger = *met_->Object().Get<AnimalsListener>()->selfCollider;
  ASSERT_TRUE(hand->WaitUntil([&] { return trigger.enabled; }, 20));
  Approach(*met_);
}

void MeetingTest::PressSkip() {
  hand->Wait(1);
  hand->Tap(playtest::Hand::Aim(TheLevel().buttonSkip->selfSprite->Bounds(), "the skip button"));
}

void MeetingTest::WaitForSilence() {
  ASSERT_TRUE(hand->WaitUntil([] { return !IsVoicePlaying(); }, 30));
}

MovingObjectController& MeetingTest::Drag() const {
  return *met_->Object().Get<AnimalsGeneral>()->script_MovingObjectController;
}

void MeetingTest::Drop(const MovingObjectController& drag, SceneObject& object, Vec2 place) {
  ASSERT_TRUE(playtest::PickUp(*hand, drag, object));
  hand->Carry(object, place);
  hand->Release();
}

bool MeetingTest::PlayUntil(const std::function<bool()>& done, float seconds) {
  float left = seconds;
  // Runs during the play, so the time and the condition are checked even in the middle of a
  // gesture. Running out of time and being done end it in the same way.
  session->afterStep.push_back([&] {
    left -= clocks::kStep;
    if (left <= 0 || done()) throw CutShort{};
  });
  try {
    while (!done()) playtest::PlayMeeting(*hand, met_->Object());
  } catch (const CutShort&) {
  }
  // The hook refers to this call's locals, so it must be gone before the return.
  session->afterStep.pop_back();
  // Tells success from running out of time.
  return done();
}

bool MeetingTest::IsMeetingOver() const { return !TheBat().script_AnimalsListener; }

bool MeetingTest::PlayToTheEnd() {
  return PlayUntil([&] { return IsMeetingOver(); });
}

// Plays properly for 0.1 to 2 seconds, breaks off, flings whatever is held and taps about, up to
// 150 times; then it plays on to the end. The same seed gives the same choices.
bool MeetingTest::PlayLikeAToddler(std::uint32_t seed) {
  constexpr int kRounds = 150;
  constexpr float kBelowTheButtons = 160;
  constexpr float kFling = 4000;
  RandomSource dice(seed);
  const auto anywhere = [&] {
    const Rect view = Camera::Main().View();
    // Braces fix the order of the two throws, x before y, so a seed means the same points
    // everywhere. With the view's top at 384, y stays below 224.
    return Vec2{dice.Real(view.Left() + 1, view.Right() - 1),
                dice.Real(view.Bottom() + 1, view.Top() - kBelowTheButtons)};
  };
  for (int round = 0; round < kRounds; ++round) {
    if (PlayUntil([&] { return IsMeetingOver(); }, dice.Real(0.1f, 2))) return true;
    if (hand->IsDown()) hand->MoveTo(anywhere(), kFling);
    hand->Tap(hand->Position());
    if (IsMeetingOver()) return true;
    hand->Tap(anywhere());
  }
  return PlayToTheEnd();
}

std::vector<std::string> MeetingTest::AllHeard() const {
  const auto& played = session->Machine().Played();
  std::vector<std::string> names;
  for (std::size_t i = forgotten_; i < played.size(); ++i) {
    const std::string file = played[i].stem();
    // A file is looked up among both sounds and voices. One found in neither leaves the name empty
    // and is skipped below.
    std::string name =
        NameOf(SoundDefines::Table(), file) + NameOf(VoiceDefines::Table(options.language), file);
    if (name == "MENU_YES") name = "TRUE";  // they share their takes
    if (!name.empty() && name != "WING") names.push_back(name);
  }
  return names;
}

std::vector<std::string> MeetingTest::Heard() const {
  std::vector<std::string> names = AllHeard();
  // Drops only neighbouring repeats: A A B A becomes A B A.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

int MeetingTest::TimesHeard(std::string_view name) const {
  // Counts in the full list, so repeats in a row count too.
  return static_cast<int>(std::ranges::count(AllHeard(), name));
}

// Moves a mark instead of clearing the list, which belongs to the machine.
void MeetingTest::Forget() { forgotten_ = session->Machine().Played().size(); }

}  // namespace pip
