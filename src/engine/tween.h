#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/callback.h"
#include "engine/ease.h"
#include "engine/scene_object.h"

namespace pip {

class AudioSource;
class ScreenFade;

enum class Loop { None, Repeat, PingPong };

// Tweens change an object over time. They belong to it: they freeze while it is inactive and go when it goes.
//
// A move, rotate, scale or screen fade replaces the running one of its kind on that object when it begins,
// which for a delayed one is when its delay ends. Value and volume tweens never replace each other.
// A tween that is stopped or replaced never completes, and none completes inside the call that starts it.
namespace tween {

enum class Kind { Move, Rotate, Scale, Value, Volume, ScreenFade };

// The axes that a tween writes; it leaves the others alone.
struct Axes {
  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> z;
};
inline Axes XY(Vec2 v) { return {.x = v.x, .y = v.y}; }
inline Axes XY(Vec3 v) { return XY(v.xy()); }
inline Axes XYZ(Vec3 v) { return {.x = v.x, .y = v.y, .z = v.z}; }

// Name the fields in this order.
struct Options {
  float time = 1;
  float speed = 0;  // when positive it sets the time: units or degrees a second
  float delay = 0;
  Ease ease = Ease::OutExpo;
  Loop loop = Loop::None;  // a looping tween raises onComplete at the end of every pass
  bool local = false;      // moves and rotations are in the parent's space, not the world's
  bool ignoreTimeScale = false;
  std::string name;
  Callback<> onStart;  // after the delay
  Callback<> onUpdate;
  Callback<> onComplete;
};

void MoveTo(SceneObject& object, Axes goal, Options options);
// From-tweens take the present as their goal and jump to their origin inside the call.
void MoveFrom(SceneObject& object, Axes origin, Options options);
// Adds to whatever else moves the object, in world units. Left to itself, the object ends exactly on its
// start plus the amount, so that to and fro brings it back to its very spot.
void MoveBy(SceneObject& object, Axes amount, Options options);
// Along a smooth curve through the points, in order, starting at the first.
void MoveAlong(SceneObject& object, std::vector<Vec3> path, Options options);
float PathLength(const std::vector<Vec3>& path);

// The shortest way round.
void RotateTo(SceneObject& object, float degrees, Options options);
// All the way from the angle as given: 540 is a turn and a half.
void RotateFrom(SceneObject& object, float degrees, Options options);
void RotateBy(SceneObject& object, float turns, Options options);

// The local scale.
void ScaleTo(SceneObject& object, Axes goal, Options options);
void ScaleFrom(SceneObject& object, Axes origin, Options options);

// The ease is always named here, and holds over the one in the options.
void Value(SceneObject& object, float from, float to, Ease ease, Callback<float> onValue, Options options);
// Runs to its end even when the source is destroyed first.
void VolumeTo(SceneObject& object, AudioSource& source, float volume, Options options);
void FadeTo(ScreenFade& fade, float opacity, Options options);

// Stopping is immediate, and covers delayed tweens.
void Stop(SceneObject& object);
void Stop(SceneObject& object, Kind kind);
void StopNamed(SceneObject& object, std::string_view name);
void StopNamedEverywhere(std::string_view name);

// Pause holds the tweens that the object has now; later ones run.
void Pause(SceneObject& object);
void Resume(SceneObject& object);

// Whether the object has a tween, be it delayed, running or paused.
bool Has(const SceneObject& object);
bool Has(const SceneObject& object, Kind kind);

}  // namespace tween

}  // namespace pip
