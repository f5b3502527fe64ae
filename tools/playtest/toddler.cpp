#include "playtest/toddler.h"

#include "engine/camera.h"
#include "engine/clock.h"
#include "framework/input/touchable_object_controller.h"
#include "journey/backpack/backetpack_controller.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/animals_listener.h"
#include "journey/level/landscape_paralax_controller.h"

namespace pip::playtest {
namespace {

constexpr std::uint32_t kSeedSalt = 0x70d'd1e5;
constexpr float kPlayfulSeconds = 900;  // of the careful player's time, roughly
constexpr int kMostWhims = 5;
constexpr std::int64_t kSecondFinger = 1;

// The view, less a hair, so that rounding never puts a point outside it.
Rect Reachable() {
  const Rect view = Camera::Main().View();
  return Rect::Around(view.Centre(), view.Size() - Vec2{2, 2});
}

// What answers a touch just now.
std::vector<Rect> LiveThings() {
  std::vector<Rect> things;
  const auto add = [&](const Ref<SceneObject>& object) {
    const Renderer* picture = object && object->IsActive() ? object->GetInChildren<Renderer>() : nullptr;
    if (picture && picture->Bounds().Overlaps(Reachable())) things.push_back(picture->Bounds());
  };
  for (const auto* drag : FindAll<MovingObjectController>()) std::ranges::for_each(drag->GetListGO(), add);
  for (const auto* taps : FindAll<TouchableObjectController>()) {
    for (const WatchTouchableObjects& watched : taps->list_objects) add(watched.selfObj);
  }
  for (const auto* target : FindAll<touchableItem>()) add(target->Object());
  return things;
}

// Whatever is to be seen in a meeting, hidden props included: tools, targets, the bag and the bucket.
std::vector<Rect> Props() {
  std::vector<Rect> props;
  if (!Bat_Controller::instance) return props;
  for (const SceneObject* owner :
       {&TheBat().Object(),
        TheBat().script_AnimalsListener ? &TheBat().script_AnimalsListener->Object() : nullptr}) {
    if (!owner) continue;
    for (const Renderer* prop : owner->GetAllInChildren<Renderer>(Search::WithInactive)) {
      if (prop->Bounds().Overlaps(Reachable())) props.push_back(prop->Bounds());
    }
  }
  return props;
}

}  // namespace

Toddler::Toddler(Session& session, Hand& hand)
    : session_(session),
      hand_(hand),
      random_(session.GetOptions().seed ^ kSeedSalt),
      patience_(random_.Real(2, 14)),
      turnsLeft_(static_cast<int>(kPlayfulSeconds / (patience_ / 2))),
      tripsHomeLeft_(OneIn(3) ? 1 : 0) {
  PlanNextTurn();
}

void Toddler::PlanNextTurn() {
  nextTurn_ = clocks::StepCount() + random_.Int(1, static_cast<int>(patience_ * clocks::kStepsPerSecond));
}

bool Toddler::WantsATurn() const { return !busy_ && turnsLeft_ > 0 && clocks::StepCount() >= nextTurn_; }

void Toddler::TakeATurn() {
  busy_ = true;
  --turnsLeft_;
  // Whatever the careful player was carrying ends up somewhere else, or the system takes the touch away.
  if (hand_.IsDown() && !OneIn(4)) Sweep(OneIn(4) ? AnEdge() : Something());
  hand_.Release();
  for (int whims = random_.Int(0, kMostWhims + 1); whims > 0; --whims) {
    Whim();
    Pause(OneIn(2) ? 1 : 30);
  }
  PlanNextTurn();
  busy_ = false;
}

void Toddler::Whim() {
  const int whim = random_.Int(0, 100);
  if (whim < 10) return Tap(Anywhere());
  if (whim < 30) return Tap(Something());
  if (whim < 42) return TapAndTapAgain();
  if (whim < 54) return Scribble();
  if (whim < 59) return Hold();
  if (whim < 84) return DropSomething();
  if (whim < 90) return UseSecondFinger();
  if (whim < 97) return PressCornerButton();
  PressEscape();
}

void Toddler::TapAndTapAgain() {
  const Vec2 screen = Camera::Main().WorldToScreen(Something());
  for (int taps = random_.Int(2, 5); taps > 0; --taps) {
    Tap(Camera::Main().ScreenToWorld(screen));
    Pause(8);
  }
}

void Toddler::Scribble() {
  Press(Something());
  for (int strokes = random_.Int(2, 8); strokes > 0; --strokes) Sweep(OneIn(2) ? Anywhere() : Something());
  hand_.Release();
  // A mouse goes on wandering with its button up.
  if (!session_.GetOptions().touch) Sweep(Anywhere());
}

void Toddler::Hold() {
  Press(OneIn(3) ? AnEdge() : Something());
  Pause(4 * clocks::kStepsPerSecond);
  hand_.Release();
}

void Toddler::DropSomething() {
  const auto things = LiveThings();
  Press(things.empty() ? Anywhere() : Inside(things[random_.Int(0, std::ssize(things))]));
  const int where = random_.Int(0, 5);
  const bool onBat = where == 1 && Bat_Controller::instance;
  Sweep(where == 0 ? AnEdge() : onBat ? Inside(TheBat().selfAnim->Bounds()) : Something());
  hand_.Release();
}

// The second finger comes while the first is down, and leaves before or after it.
void Toddler::UseSecondFinger() {
  using enum InputEvent::Kind;
  const auto second = [this](InputEvent::Kind kind) {
    if (!session_.GetOptions().touch) return;
    session_.Machine().Send(
        {kind, Camera::Main().WorldToScreen(Reachable().Clamp(Something())), kSecondFinger});
    Pause(10);
  };
  Press(Something());
  if (!hand_.IsDown()) return;
  second(FingerDown);
  Sweep(Anywhere());
  if (OneIn(2)) hand_.Release();
  second(FingerMove);
  second(FingerUp);
  hand_.Release();
}

void Toddler::PressCornerButton() {
  if (!Landscape_ParalaxController::instance) return Tap(Something());
  if (tripsHomeLeft_ > 0 && OneIn(8)) {
    --tripsHomeLeft_;
    return hand_.Tap(TheLevel().buttonMainMenu->Object().Position().xy());
  }
  const bool backpack = TheBat().IsActive() && Backetpack_Controller::instance;
  Tap(backpack ? Backetpack_Controller::instance->Object().Position().xy()
               : TheLevel().buttonSkip->Object().Position().xy());
}

void Toddler::PressEscape() {
  session_.Machine().Send({.kind = InputEvent::Kind::KeyDown, .key = Key::Escape});
  session_.Step();
}

// Stray presses spare the menu button, or hardly any run would get far.
void Toddler::Press(Vec2 world) {
  const Vec2 point = Reachable().Clamp(world);
  if (const auto level = Landscape_ParalaxController::instance) {
    const Rect home = level->buttonMainMenu->selfSprite->Bounds();
    if (Rect::Around(home.Centre(), home.Size() * 1.3f).Contains(point)) return;
  }
  hand_.Press(point);
}

void Toddler::Tap(Vec2 world) {
  Press(world);
  Pause(6);
  hand_.Release();
}

void Toddler::Sweep(Vec2 world) { hand_.MoveTo(Reachable().Clamp(world), random_.Real(500, 9000)); }

void Toddler::Pause(int mostSteps) { hand_.Wait(random_.Int(0, mostSteps) * clocks::kStep); }

Vec2 Toddler::Inside(const Rect& box) {
  if (OneIn(3)) return box.Centre();
  return {random_.Real(box.Left(), box.Right()), random_.Real(box.Bottom(), box.Top())};
}

Vec2 Toddler::Anywhere() {
  const Rect view = Reachable();
  return {random_.Real(view.Left(), view.Right()), random_.Real(view.Bottom(), view.Top())};
}

Vec2 Toddler::AnEdge() {
  const Rect view = Reachable();
  Vec2 point = Anywhere();
  const int sides = random_.Int(1, 4);
  if (sides & 1) point.x = OneIn(2) ? view.Left() : view.Right();
  if (sides & 2) point.y = OneIn(2) ? view.Bottom() : view.Top();
  return point;
}

Vec2 Toddler::Something() {
  const auto things = OneIn(2) ? LiveThings() : Props();
  return things.empty() ? Anywhere() : Inside(things[random_.Int(0, std::ssize(things))]);
}

}  // namespace pip::playtest
