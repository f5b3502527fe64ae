/*
 * Builds the loading picture in one call: a ride skeleton, the train on its "train" mark and a
 * busy picture on its "busy" mark. The train's rails, smoke and wheels run on looping tweens set
 * up here, each of which ends looking as it began, so the repeats don't show.
 */
#include "journey/interludes/loading_scene.h"

#include <cmath>
#include <numbers>

#include "engine/assembly.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "framework/boot/busy_indicator.h"
#include "framework/boot/loading_general.h"
#include "journey/train/train_vagoon.h"

namespace pip {

namespace {

constexpr float kTrainZ = -3;
constexpr float kBusyZ = -5;
constexpr float kTrainScale = 0.8f;
// In the train's own units.
constexpr float kTrainSpeed = 375;  // that of the meadow
constexpr int kRailsEachSide = 4;
constexpr Vec2 kSmokeDrift{-620, 130};
constexpr int kPuffs = 4;
constexpr float kPuffGrowth = 1.3f;
constexpr float kPuffLife = 1.8f;

// The train stays where it is, and its rails run away under it.
void AddRails(SceneObject& train, const Drawing& drawing) {
  SceneObject& rails = train.AddChild("rails", {0, 0, 1});
  float length = 0;
  for (int i = -kRailsEachSide; i <= kRailsEachSide; ++i) {
    Sprite& piece = AddPart(rails, drawing, "rails");
    length = piece.Size().x;
    piece.Object().SetLocalPosition({length * static_cast<float>(i), 0, 0});
  }
  // A shift of exactly one piece puts each piece where its neighbour was, which hides the jump
  // back. A piece 750 long takes 750 / 375 = 2 s.
  tween::MoveTo(rails, {.x = -length},
                {.time = length / kTrainSpeed, .ease = Ease::Linear, .loop = Loop::Repeat, .local = true});
}

void AddSmoke(SceneObject& train, const Drawing& drawing) {
  for (int i = 0; i < kPuffs; ++i) {
    SceneObject& puff = AddMark(train, drawing, "chimney", 1);
    Sprite& sprite = AddSprite(puff, drawing, "smoke");
    const Vec3 chimney = puff.LocalPosition();
    // The tween calls this long after the loop has moved on, so chimney and i are held as copies.
    const auto drift = [&puff, &sprite, chimney, i](float turn) {
      // Spreads the puffs evenly over one life. At turn 0.9 puff 2 has 0.9 + 0.5 = 1.4, which
      // wraps to an age of 0.4.
      const float age = std::fmod(turn + static_cast<float>(i) / kPuffs, 1.f);
      // The root makes a puff climb and grow fast at first, while the cube below keeps it dense
      // until late: at age 0.5 rise is about 0.71 and alpha still 0.875.
      const float rise = std::sqrt(age);
      puff.SetLocalPosition(chimney + Vec3{kSmokeDrift * Vec2{age, rise}, 0});
      sprite.scale = Vec2{rise, rise} * kPuffGrowth;
      sprite.colour.a = 1 - age * age * age;
    };
    tween::Value(puff, 0, 1, Ease::Linear, drift, {.time = kPuffLife, .loop = Loop::Repeat});
  }
}

void AddTrain(SceneObject& train) {
  const Drawing& drawing = Drawing::Get("train");
  train.SetLocalScale({kTrainScale, kTrainScale, 1});
  AddRails(train, drawing);
  AddSmoke(train, drawing);
  AddPart(train, drawing, "wagon_back", 0.5f);
  for (const char* prefix : {"shake_", "engine", "wheel_"}) {
    for (const DrawingPart* part : drawing.PartsStartingWith(prefix)) {
      Sprite& sprite = AddPart(train, drawing, part->name, -1);
      if (!part->name.starts_with("wheel_")) continue;
      // One turn lasts as long as the rails take to pass by the wheel's circumference, so it
      // doesn't seem to slip. A wheel 120 wide takes about 1 s.
      const float turnTime = std::numbers::pi_v<float> * sprite.Size().x / kTrainSpeed;
      tween::RotateBy(sprite.Object(), -1, {.time = turnTime, .ease = Ease::Linear, .loop = Loop::Repeat});
    }
  }
  // The seat is an offset from the wagon, so the wagon is placed first and its place read back.
  // Pip's z of 0 lies between the wagon's back at 0.5 and its front at -0.5.
  const Vec2 wagon = AddPart(train, drawing, "wagon", -0.5f).Object().LocalPosition().xy();
  AddSkeleton(train.AddChild("pip", {wagon + TrainVagoon::kSeat.xy(), 0}), Drawing::Get("pip"))
      .Play("FaceHapy");
}

}  // namespace

void BuildLoadingScene() {
  const Drawing& drawing = Drawing::Optional("ride");
  NewObject("loading").Add<Loading_General>();
  SceneObject& ride = NewObject("ride");
  AddSkeleton(ride, drawing);  // dressed at its start: the scene releases the atlases at its creation

  AddTrain(AddMark(ride, drawing, "train", kTrainZ));

  SceneObject& busy = AddMark(ride, drawing, "busy", kBusyZ);
  SceneObject& picture = busy.AddChild("picture");
  AddSkeleton(picture, Drawing::Optional("busy"));
  busy.Add<BusyIndicator>().picture = picture;
}

}  // namespace pip
