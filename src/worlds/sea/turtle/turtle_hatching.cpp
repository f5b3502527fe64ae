/*
 * Runs the hatching as a chain of callbacks. The controller places a hill and passes each tap to
 * the first touched object; the hill takes an egg from the pool and gives it the controller's
 * callbacks, and from then on tweens and timers lead from step to step. The egg reports growing,
 * landing and breaking, and the controller answers by hiding the hill, watching the egg and
 * bringing out the hatchling, whose dive calls for the next hill or ends the task. Objects come
 * back from the pool with old state, so it is reset as they are switched on or placed.
 */
#include "worlds/sea/turtle/turtle_hatching.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "framework/config/config_main.h"
#include "framework/textures/sprite_textures_controller.h"
#include "journey/animals/meeting.h"

namespace pip {

namespace {

constexpr float kFadeTime = 0.25f;
constexpr float kHillZ = -6;
constexpr float kHillRightOfCamera = 100;
constexpr float kTwitchRest = 2;
constexpr float kTwitchHeight = 5;
constexpr float kTwitchSpeed = 75;

constexpr float kEggBehindHill = 0.1f;
constexpr float kEggAboveHill = 10;
constexpr float kGrowStep = 0.5f;
constexpr float kGrowRise = 30;
constexpr float kGrowTime = 0.25f;
constexpr float kJumpHeight = 175;
constexpr float kJumpTime = 0.5f;
constexpr float kLandingInFront = -0.2f;
constexpr float kEggSpriteScale = 1;  // the egg is drawn at the size it shows
constexpr const char* kWholeEgg = "egg";
constexpr const char* kCrackedEgg = "egg_2";
// Where each half flies when the egg breaks, through the middle point to the last.
constexpr Vec2 kHalfFlight[TortoiseEgg::kHalves][2] = {{{-50, 50}, {-100, 0}}, {{50, 25}, {100, -100}}};
constexpr float kHalfFlightTime = 0.5f;

constexpr float kChildBelowEgg = 85;
constexpr float kWalkSpeed = 50;
constexpr float kHopUp = 50;
constexpr float kDiveDown = 250;
constexpr float kDiveBehind = 15;  // behind the surf
constexpr int kBoyChances = 51;    // in a hundred
constexpr float kMoodTime = 1;

Vec3 CameraPosition() { return Camera::Main().Position(); }

}  // namespace

// startPos is what later moves are measured from: the hill's twitch and the egg's jump. Moving the
// object directly leaves it unchanged.
void TortoiseObjectMain::SetPos(Vec3 pos) {
  Object().SetPosition(pos);
  startPos = pos;
}

// --- The pool

template <class T>
T& TortoiseObjectPool::Take(std::vector<Ref<T>>& list, const Template& prefab) {
  while (!list.empty() && !list.front()) list.erase(list.begin());
  // Entries at the front whose objects are gone have been dropped by now. Taking the entry out of
  // the list keeps the object from being handed out twice.
  if (!list.empty()) {
    T& reused = *list.front();
    list.erase(list.begin());
    // Switching it on runs OnEnable, which clears links left from the last round, so callers must
    // set theirs after taking the object.
    reused.Object().SetActive(true);
    return reused;
  }
  auto& made = Instantiate<T>(prefab);
  made.Object().SetParent(Object());
  // Without this the object could not find its way back to the pool.
  made.parentCtrl = *this;
  made.Object().SetActive(true);
  return made;
}

// --- A hill

void TortoiseSland::Show() {
  selfSprite->colour = Colour::White(0);
  tween::Value(Object(), 0, 1, Ease::Linear, Call(&TortoiseSland::OnColorUpdate),
               {.time = kFadeTime, .onComplete = Call(&TortoiseSland::MoveUp)});
}

void TortoiseSland::OnColorUpdate(float alpha) { selfSprite->colour.a = alpha; }

// MoveUp and MoveBack start each other again and again until the tweens are stopped in
// OnHideComplete. Sound and move get the same rest, so that they begin together.
void TortoiseSland::MoveUp() {
  PlaySound(SOUND_TYPE::BOX_SHAKE, kTwitchRest);
  // The height is taken from startPos and not from the present place, so the hill does not creep
  // away over many twitches.
  tween::MoveTo(Object(), {.y = startPos.y + kTwitchHeight},
                {.speed = kTwitchSpeed,
                 .delay = kTwitchRest,
                 .ease = Ease::Linear,
                 .onComplete = Call(&TortoiseSland::MoveBack)});
}

void TortoiseSland::MoveBack() {
  tween::MoveTo(Object(), {.y = startPos.y},
                {.speed = kTwitchSpeed, .ease = Ease::Linear, .onComplete = Call(&TortoiseSland::MoveUp)});
}

void TortoiseSland::Hide() {
  FadeOutSound(SOUND_TYPE::BOX_SHAKE, 0);
  tween::Value(Object(), 1, 0, Ease::Linear, Call(&TortoiseSland::OnColorUpdate),
               {.time = kFadeTime, .onComplete = Call(&TortoiseSland::OnHideComplete)});
}

void TortoiseSland::OnHideComplete() {
  // The twitch has gone on through the fade. It must end before the hill is pooled, or it could
  // still pull at a hill that is placed anew.
  tween::Stop(Object());
  ParentCtrl().addSland(*this);
}

// Ties hill and egg to each other, as the controller finds the hill through the egg. A larger z
// lies further back, so the egg waits behind the hill, and at scale 0 it does not show.
void TortoiseSland::SetSlandEgg(TortoiseEgg& egg) {
  slandEgg = egg;
  egg.slandScript = *this;
  const Vec3 at = Object().Position();
  egg.Object().SetPosition(Vec3{at.x, at.y, at.z + kEggBehindHill});
  egg.Object().SetLocalScale({0, 0, 1});
}

void TortoiseSland::TouchDown(TortoiseSlandController& script_SlandCtrl) {
  if (!slandEgg) {
    TortoiseEgg& egg = script_SlandCtrl.script_TortoiseObjectPool->getEgg();
    SetSlandEgg(egg);
    const Vec3 at = Object().Position();
    // This replaces the place given by SetSlandEgg and also fills startPos, which the jump needs.
    // A hill at y 100 puts the egg at 110.
    egg.SetPos({at.x, at.y + kEggAboveHill, at.z + kEggBehindHill});
    egg.OnEggGrowComplete = script_SlandCtrl.Call(&TortoiseSlandController::OnEggGrowComplete);
    egg.OnEggJumpComplete = script_SlandCtrl.Call(&TortoiseSlandController::OnEggJumpOutComplete);
    egg.OnEggCrashBegin = script_SlandCtrl.Call(&TortoiseSlandController::OnEggCrashBegin);
    egg.OnEggCrashEnd = script_SlandCtrl.Call(&TortoiseSlandController::OnEggCrashEnd);
  }
  slandEgg->EggGrow();
}

// --- An egg

void TortoiseEgg::OnEnable() {
  // A used egg comes back cracked, with its sprite shrunk and its halves scattered and faded; all
  // of that is undone here.
  selfSprite->SetImage(kWholeEgg);
  selfSprite->scale = {kEggSpriteScale, kEggSpriteScale};
  tapCount = 0;
  slandScript = {};
  eggTortoiseChildScript = {};
  isGrowCan = true;
  isLanded = false;
  for (int i = 0; i < std::ssize(eggPartSprite); ++i) {
    SceneObject& half = eggPartSprite[i]->Object();
    // The first time, OnStart may not have saved the halves' places yet, and then there is nothing
    // to put back.
    if (isSaved) {
      half.SetRotation(eggPartStartRotation[i]);
      half.SetLocalPosition(eggPartStartPosition[i]);
    }
    eggPartSprite[i]->colour = Colour::White();
    half.SetLocalScale({0, 0, 1});
  }
}

void TortoiseEgg::OnStart() {
  eggPartStartRotation.clear();
  eggPartStartPosition.clear();
  for (const auto& half : eggPartSprite) {
    eggPartStartRotation.push_back(half->Object().Rotation());
    eggPartStartPosition.push_back(half->Object().LocalPosition());
  }
  isSaved = true;
}

// Each tap that counts adds half the size and 30 of height: scale 0 becomes 0.5, then 1. Taps
// while it is still growing are ignored, and so are those on a full-grown egg, which the hill can
// still pass on.
void TortoiseEgg::EggGrow() {
  const float scale = Object().LocalScale().x;
  if (!isGrowCan || scale >= 1) return;
  isGrowCan = false;
  float grown = scale + kGrowStep;
  // Snapping to exactly 1 keeps a rounding error from leaving the egg just short of the size that
  // starts the jump.
  if (grown > 0.9f) grown = 1;
  tween::MoveTo(Object(), {.y = Object().Position().y + kGrowRise},
                {.time = kGrowTime, .ease = Ease::OutBack});
  tween::ScaleTo(
      Object(), {.x = grown, .y = grown},
      {.time = kGrowTime, .ease = Ease::OutBack, .onComplete = Call(&TortoiseEgg::OnGrowComplete)});
}

void TortoiseEgg::OnGrowComplete() {
  isGrowCan = true;
  // A half-grown egg waits for the next tap. A full-grown one reports first, which hides the hill,
  // and then jumps.
  if (Object().LocalScale().x < 1) return;
  OnEggGrowComplete(*this);
  JumpOut();
}

// Both halves of the jump are measured from startPos, whatever height the growing has added. With
// startPos.y at 110 the egg climbs to 285 and lands at 120.
void TortoiseEgg::JumpOut() {
  tween::MoveTo(
      Object(), {.y = startPos.y + kJumpHeight},
      {.time = kJumpTime, .ease = Ease::OutSine, .onComplete = Call(&TortoiseEgg::OnJumpOutMiddle)});
}

void TortoiseEgg::OnJumpOutMiddle() {
  // At the top the egg passes from behind the hill to the front of it: z -5.9 becomes -6.1, with
  // the hill at -6.
  Object().SetZ(Object().Position().z + kLandingInFront);
  tween::MoveTo(
      Object(), {.y = startPos.y + kEggAboveHill},
      {.time = kJumpTime, .ease = Ease::InSine, .onComplete = Call(&TortoiseEgg::OnJumpOutComplete)});
}

void TortoiseEgg::OnJumpOutComplete() {
  isLanded = true;
  OnEggJumpComplete(*this);
}

void TortoiseEgg::TouchDown(TortoiseSlandController& /*script_SlandCtrl*/) {
  if (!isLanded) return;
  ++tapCount;
  PlaySound(SOUND_TYPE::ITEM_EGG);
  if (tapCount == 1) {
    selfSprite->SetImage(kCrackedEgg);
  } else {
    Crash();
  }
}

void TortoiseEgg::Crash() {
  // Cleared before anything else, so that a further tap cannot break the egg a second time.
  isLanded = false;
  OnEggCrashBegin(*this);
  // Only the sprite's own scale goes to zero. Shrinking the object would shrink the halves too, as
  // they are its children.
  selfSprite->scale = {0, 0};
  for (int i = 0; i < std::ssize(eggPartSprite) && i < kHalves; ++i) {
    SceneObject& half = eggPartSprite[i]->Object();
    half.SetLocalScale({1, 1, 1});
    const Vec3 from = half.Position();
    // Offsets count from where the half lies now: a first half at (300, 200) passes (250, 250) and
    // ends at (200, 200).
    const auto to = [&](Vec2 offset) { return Vec3{from.x + offset.x, from.y + offset.y, from.z}; };
    tween::MoveAlong(half, {from, to(kHalfFlight[i][0]), to(kHalfFlight[i][1])},
                     {.time = kHalfFlightTime, .ease = Ease::Linear});
    tween::RotateTo(half, 0, {.time = kHalfFlightTime, .ease = Ease::Linear});
  }
  Invoke(&TortoiseEgg::OnCrashComplete, kHalfFlightTime);
}

void TortoiseEgg::OnCrashComplete() {
  tween::Value(Object(), 1, 0, Ease::Linear, Call(&TortoiseEgg::OnColorUpdate),
               {.time = kFadeTime, .onComplete = Call(&TortoiseEgg::OnHideComplete)});
}

void TortoiseEgg::OnColorUpdate(float alpha) {
  for (const auto& half : eggPartSprite) half->colour.a = alpha;
}

void TortoiseEgg::OnHideComplete() {
  // The controller reads the hatchling from the egg, so it is told before the egg goes back to the
  // pool.
  OnEggCrashEnd(*this);
  ParentCtrl().addEgg(*this);
}

// --- A hatchling

void TortoiseChild::OnEnable() {
  // A new hatchling may be switched on before its animation is attached; OnStart then hides the
  // feet. A reused one is dealt with here.
  if (script_Sea_Animals_TortoiseAnimation) script_Sea_Animals_TortoiseAnimation->HideFeet();
}

void TortoiseChild::OnStart() {
  script_Sea_Animals_TortoiseAnimation->HideFeet();
  SpriteTexturesController::ChangeMaterials(Object());
}

void TortoiseChild::SetSexDefault() {
  // The draw gives 0 to 99, and 0 to 50 make a boy: 51 chances against 49.
  if (RandomInt(0, 100) < kBoyChances) {
    script_Sea_Animals_TortoiseAnimation->SetBoy();
  } else {
    script_Sea_Animals_TortoiseAnimation->SetGirl();
  }
}

void TortoiseChild::MoveAway() {
  // StandUp returns the time it takes, and the walk starts when that has passed.
  Invoke(&TortoiseChild::Move, script_Sea_Animals_TortoiseAnimation->StandUp());
}

void TortoiseChild::Move() {
  script_Sea_Animals_TortoiseAnimation->Move();
  // The height of the camera serves as the water's edge. Hills are placed no higher than that, and
  // the hatchling starts 65 below its hill, so it walks upwards. At this speed 200 units take 4
  // seconds.
  const float seaside = CameraPosition().y;
  tween::MoveTo(Object(), {.y = seaside},
                {.time = std::abs(Object().Position().y - seaside) / kWalkSpeed,
                 .ease = Ease::Linear,
                 .onComplete = Call(&TortoiseChild::OnMoveComplete)});
}

void TortoiseChild::OnMoveComplete() {
  script_Sea_Animals_TortoiseAnimation->StopMove();
  // Jump returns its length, which hop and dive share equally, so that movement and animation end
  // together. The hatchling rises 50 and drops 250, ending 200 below the edge.
  jumpTime = script_Sea_Animals_TortoiseAnimation->Jump();
  tween::MoveTo(
      Object(), {.y = Object().Position().y + kHopUp},
      {.time = jumpTime / 2, .ease = Ease::Linear, .onComplete = Call(&TortoiseChild::OnJumpMiddle)});
}

void TortoiseChild::OnJumpMiddle() {
  Object().SetZ(Object().Position().z + kDiveBehind);
  tween::MoveTo(
      Object(), {.y = Object().Position().y - kDiveDown},
      {.time = jumpTime / 2, .ease = Ease::Linear, .onComplete = Call(&TortoiseChild::OnJumpComplete)});
}

void TortoiseChild::OnJumpComplete() {
  OnTortoiseChildHideComplete();
  ParentCtrl().addTortoise(*this);
  PlaySound(SOUND_TYPE::ITEM_SPLASH);
}

// --- The course of the hatching

void TortoiseSlandController::OnStart() {
  script_TouchableObjectController->OnTouchDown = Call(&TortoiseSlandController::OnTouchDown);
}

void TortoiseSlandController::GenerateSlandHill() {
  ++curSlandHill;
  const Vec3 camera = CameraPosition();
  const Vec2 view = ConfigMain::CameraSize();
  // From a third of the view left of the camera to 100 right of it: with a view 900 wide and the
  // camera at 0, that is -300 to 100.
  const float x = RandomReal(camera.x - view.x / 3, camera.x + kHillRightOfCamera);
  const float y = RandomReal(camera.y - view.y / 3, camera.y);
  TortoiseSland& hill = script_TortoiseObjectPool->getSland();
  currentSland = hill;
  // The place must be set before Show, because the twitch that follows swings about startPos.
  hill.SetPos({x, y, kHillZ});
  script_TouchableObjectController->AddWatchObject(hill.Object(), hill);
  hill.Show();
}

void TortoiseSlandController::RemoveSlandHill() {
  if (!currentSland) return;
  script_TouchableObjectController->RemoveWatchObject(currentSland->Object());
  currentSland->Hide();
}

void TortoiseSlandController::OnTouchDown() {
  const auto& touched = script_TouchableObjectController->List_touched_objects();
  if (!touched.empty()) {
    if (auto* touchedObject = touched.front().SelfComponent<TortoiseObjectMain>())
      touchedObject->TouchDown(*this);
  }
  // Any touch hides the button, even one that hits nothing.
  HideSkipButton();
}

void TortoiseSlandController::OnEggGrowComplete(TortoiseEgg& scriptEgg) {
  script_TouchableObjectController->RemoveWatchObject(scriptEgg.Object());
  if (TortoiseSland* hill = scriptEgg.SlandScript()) hill->Hide();
}

void TortoiseSlandController::OnEggJumpOutComplete(TortoiseEgg& scriptEgg) {
  // The hill has stayed watched during the jump, though it faded long before the landing: the fade
  // takes 0.25 seconds, the jump 1. Now the egg takes its place.
  if (TortoiseSland* hill = scriptEgg.SlandScript())
    script_TouchableObjectController->RemoveWatchObject(hill->Object());
  script_TouchableObjectController->AddWatchObject(scriptEgg.Object(), scriptEgg);
}

// A broken egg is watched no longer, so that nothing more comes of tapping its halves.
void TortoiseSlandController::OnEggCrashBegin(TortoiseEgg& scriptEgg) {
  script_TouchableObjectController->RemoveWatchObject(scriptEgg.Object());
  TortoiseChild& child = script_TortoiseObjectPool->getTortoise();
  child.OnTortoiseChildHideComplete = Call(&TortoiseSlandController::OnTortoiseChildHideComplete);
  child.SetSexDefault();
  scriptEgg.eggTortoiseChildScript = child;
  // The hatchling is put here as the halves start to fly, and crouches for 0.75 seconds until
  // flight and fade are over and OnEggCrashEnd sends it off.
  const Vec3 egg = scriptEgg.Object().Position();
  child.Object().SetPosition(Vec3{egg.x, egg.y - kChildBelowEgg, egg.z});
}

void TortoiseSlandController::OnEggCrashEnd(TortoiseEgg& scriptEgg) {
  PlayVoice(VOICE_TYPE::TRUE);
  if (scriptEgg.eggTortoiseChildScript) scriptEgg.eggTortoiseChildScript->MoveAway();
  script_MainTortoiseAnimation->Happy();
  script_MainTortoiseAnimation->Normal(kMoodTime);
}

void TortoiseSlandController::OnTortoiseChildHideComplete() {
  // The count went up when the hill was made, so the third hatchling finds it at 3 and ends the
  // task.
  if (curSlandHill < MAX_SLAND_HILL) {
    GenerateSlandHill();
  } else {
    OnTortoisesGeneraionComplete();
  }
}

}  // namespace pip
