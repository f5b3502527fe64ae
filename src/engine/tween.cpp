/*
 * Wraps each request in a closure and hands it to the runtime's one runner, which holds all the
 * tweens. The closure builds a Motion: the distance to cover, from which a speed can give a time,
 * and a step that takes the progress now and before. Most steps write a place on the way from
 * start to goal, while MoveBy and RotateBy add to what they find. From-tweens read their goal and
 * jump before they reach the runner; the others read their start inside the closure.
 */
#include "engine/tween.h"

#include "engine/audio_source.h"
#include "engine/internal/runtime.h"
#include "engine/plane.h"

// A tween runs only while its object lives, so the closures here may hold the object itself.
namespace pip::tween {
namespace {

TweenRunner& Runner() { return Runtime::Get().tweens; }

// One of an object's vectors.
struct Property {
  Vec3 (SceneObject::*read)() const;
  void (SceneObject::*write)(Vec3);
};
constexpr Property kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

Property PlaceIn(const Options& options) {
  return options.local ? Property{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition}
                       : Property{&SceneObject::Position, &SceneObject::SetPosition};
}

// Fills the unnamed axes from base: x = 5 over (1, 2, 3) gives (5, 2, 3).
Vec3 Over(const Axes& axes, Vec3 base) {
  return {axes.x.value_or(base.x), axes.y.value_or(base.y), axes.z.value_or(base.z)};
}

Motion Between(SceneObject& object, Property property, const Axes& named, Vec3 from, Vec3 to) {
  // Both ends agree on the unnamed axes, so the distance counts the named ones alone.
  return {Distance(from, to), [=, &object](float now, float) {
            const Vec3 due = Lerp(from, to, now);
            // Read again at each step, so that a tween of x alone keeps what others do to y and z
            // meanwhile.
            const Vec3 present = (object.*property.read)();
            (object.*property.write)(
                {named.x ? due.x : present.x, named.y ? due.y : present.y, named.z ? due.z : present.z});
          }};
}

void VectorTo(SceneObject& object, Kind kind, Property property, const Axes& goal, Options options) {
  // The start is read in the closure, not here, so it is where the object stands when the motion
  // is built.
  Runner().Add(object, kind, std::move(options), [=, &object] {
    const Vec3 from = (object.*property.read)();
    return Between(object, property, goal, from, Over(goal, from));
  });
}

void VectorFrom(SceneObject& object, Kind kind, Property property, const Axes& origin, Options options) {
  // The goal must be read before the write below, which moves the object to its origin.
  const Vec3 to = (object.*property.read)();
  const Vec3 from = Over(origin, to);
  (object.*property.write)(from);
  Runner().Add(object, kind, std::move(options),
               [=, &object] { return Between(object, property, origin, from, to); });
}

float AngleOf(const SceneObject& object, bool local) {
  return local ? object.LocalRotation() : object.Rotation();
}

void Turn(SceneObject& object, bool local, float degrees) {
  local ? object.SetLocalRotation(degrees) : object.SetRotation(degrees);
}

Motion Number(float from, float to, std::function<void(float)> write) {
  return {std::abs(to - from), [=](float now, float) { write(Lerp(from, to, now)); }};
}

// A Catmull-Rom curve that gives each stretch between two points an equal share of t.
Vec3 PointOnPath(const std::vector<Vec3>& path, float t) {
  const int last = static_cast<int>(path.size()) - 1;
  // A single point has no stretch to index, and a finished tween lands on the last point without
  // rounding. The path must not be empty.
  if (last == 0 || t == 1) return path.back();
  // With four points, t = 0.5 falls in the middle stretch, i = 1, at u = 0.5. The clamp keeps the
  // index valid for a t outside 0 to 1, where u leaves that range too and the end stretch is
  // carried on.
  const int i = std::clamp(static_cast<int>(t * last), 0, last - 1);
  const float u = t * last - i;
  const Vec3 b = path[i];
  const Vec3 c = path[i + 1];
  // The slope at a point is half the way between its neighbours. An end point lacks one, so it
  // takes the stretch itself; a path of two points thus becomes a straight line at an even pace.
  const Vec3 leaving = i > 0 ? (c - path[i - 1]) * 0.5f : c - b;
  const Vec3 arriving = i + 1 < last ? (path[i + 2] - b) * 0.5f : c - b;
  // The weights give exactly b at u = 0 and c at u = 1, and the slopes shape only what lies
  // between, so neighbouring stretches join smoothly.
  return b + (c - b) * (u * u * (3 - 2 * u)) + leaving * (u * (1 - u) * (1 - u)) -
         arriving * (u * u * (1 - u));
}

template <class Test>
void StopWhere(const SceneObject* object, Test test) {
  for (Tween* tween : Runner().Of(object)) {
    // Stopping only detaches the tween; nothing is erased here.
    if (test(*tween)) tween->object = nullptr;
  }
}

}  // namespace

void MoveTo(SceneObject& object, Axes goal, Options options) {
  const Property place = PlaceIn(options);
  VectorTo(object, Kind::Move, place, goal, std::move(options));
}

void MoveFrom(SceneObject& object, Axes origin, Options options) {
  const Property place = PlaceIn(options);
  VectorFrom(object, Kind::Move, place, origin, std::move(options));
}

void MoveBy(SceneObject& object, Axes amount, Options options) {
  // An unnamed axis counts as a shift of 0.
  Runner().Add(object, Kind::Move, std::move(options), [shift = Over(amount, {}), &object] {
    // The place is written as where the pass began plus the share of the shift done, so that it ends on that
    // sum exactly. When something else has moved the object, or its parent now turns or scales it otherwise,
    // the beginning is taken again from where it stands.
    return Motion{Length(shift), [shift, &object, begun = false, base = Vec3{}, written = Vec3{},
                                  inParent = Vec3{}, last = 0.f](float now, float before) mutable {
                    Affine parent = object.Parent() ? object.Parent()->LocalToWorld() : Affine{};
                    // The shift is a direction, so the parent's position must not enter into it;
                    // only its turn and scale do. Under a parent scaled by 2, a shift of 10
                    // becomes 5 in local units.
                    parent.origin = {};
                    const Vec3 share{parent.Inverse(shift.xy()), shift.z};
                    const Vec3 present = object.LocalPosition();
                    // With a shift of 10 half done from 0, the object stands at 5. If something
                    // pushes it to 8, the base becomes 8 - 5 = 3 and the move ends at 13, keeping
                    // the push. A pass that begins again at 0 after ending at 1 fails the test on
                    // last, and so builds on the place reached.
                    if (!begun || before != last || present != written || share != inParent)
                      base = present - share * before;
                    written = base + share * now;
                    object.SetLocalPosition(written);
                    begun = true;
                    inParent = share;
                    last = now;
                  }};
  });
}

void MoveAlong(SceneObject& object, std::vector<Vec3> path, Options options) {
  const Property place = PlaceIn(options);
  // PointOnPath needs a point, so an empty path holds the object where it is now.
  if (path.empty()) path.push_back((object.*place.read)());
  Runner().Add(object, Kind::Move, std::move(options), [=, &object] {
    return Motion{PathLength(path),
                  [=, &object](float now, float) { (object.*place.write)(PointOnPath(path, now)); }};
  });
}

float PathLength(const std::vector<Vec3>& path) {
  constexpr int kSamplesPerStretch = 20;
  // Fewer than two points give no samples and a length of 0, and the division below is never
  // reached.
  const int samples = (static_cast<int>(path.size()) - 1) * kSamplesPerStretch;
  float length = 0;
  for (int i = 0; i < samples; ++i) {
    length += Distance(PointOnPath(path, static_cast<float>(i) / samples),
                       PointOnPath(path, static_cast<float>(i + 1) / samples));
  }
  return length;
}

void RotateTo(SceneObject& object, float degrees, Options options) {
  const bool local = options.local;
  Runner().Add(object, Kind::Rotate, std::move(options), [=, &object] {
    // Brings the turn into the half circle either way: from 350 to 10 it is 20, not -340. The
    // start is then written as goal less turn, here -10, so that the tween ends on the very angle
    // asked for.
    const float turn = WrapDegrees(degrees - AngleOf(object, local) + 180) - 180;
    return Number(degrees - turn, degrees, [local, &object](float angle) { Turn(object, local, angle); });
  });
}

void RotateFrom(SceneObject& object, float degrees, Options options) {
  const bool local = options.local;
  // Read before the turn below, which would otherwise make the origin the goal.
  const float goal = AngleOf(object, local);
  Turn(object, local, degrees);
  Runner().Add(object, Kind::Rotate, std::move(options), [=, &object] {
    return Number(degrees, goal, [local, &object](float angle) { Turn(object, local, angle); });
  });
}

void RotateBy(SceneObject& object, float turns, Options options) {
  const bool local = options.local;
  Runner().Add(object, Kind::Rotate, std::move(options), [=, &object] {
    const float degrees = turns * 360;
    return Motion{std::abs(degrees), [=, &object](float now, float before) {
                    // Adds only this step's share, so other turns made meanwhile are kept: for
                    // half a turn, going from 0.25 to 0.5 adds 45 degrees.
                    Turn(object, local, AngleOf(object, local) + degrees * (now - before));
                  }};
  });
}

void ScaleTo(SceneObject& object, Axes goal, Options options) {
  VectorTo(object, Kind::Scale, kScale, goal, std::move(options));
}

void ScaleFrom(SceneObject& object, Axes origin, Options options) {
  VectorFrom(object, Kind::Scale, kScale, origin, std::move(options));
}

void Value(SceneObject& object, float from, float to, Ease ease, Callback<float> onValue, Options options) {
  options.ease = ease;
  Runner().Add(object, Kind::Value, std::move(options), [=] { return Number(from, to, onValue); });
}

void VolumeTo(SceneObject& object, AudioSource& source, float volume, Options options) {
  // The tween belongs to the object, which may outlive the source, so the source is held by Ref
  // and tested at each use. If it is gone at the start, both ends are the target volume and the
  // distance is 0.
  Runner().Add(object, Kind::Volume, std::move(options), [volume, target = Ref<AudioSource>(source)] {
    return Number(target ? target->Volume() : volume, volume, [target](float due) {
      if (target) target->SetVolume(due);
    });
  });
}

void FadeTo(ScreenFade& fade, float opacity, Options options) {
  Runner().Add(fade.Object(), Kind::ScreenFade, std::move(options),
               [opacity, target = Ref<ScreenFade>(fade)] {
                 return Number(target ? target->opacity : opacity, opacity, [target](float due) {
                   if (target) target->opacity = due;
                 });
               });
}

void Stop(SceneObject& object) {
  StopWhere(&object, [](const Tween&) { return true; });
}

void Stop(SceneObject& object, Kind kind) {
  StopWhere(&object, [kind](const Tween& tween) { return tween.kind == kind; });
}

void StopNamed(SceneObject& object, std::string_view name) {
  StopWhere(&object, [name](const Tween& tween) { return tween.options.name == name; });
}

void StopNamedEverywhere(std::string_view name) {
  // A null object here means the tweens of every object.
  StopWhere(nullptr, [name](const Tween& tween) { return tween.options.name == name; });
}

void Pause(SceneObject& object) {
  for (Tween* tween : Runner().Of(&object)) tween->paused = true;
}

void Resume(SceneObject& object) {
  for (Tween* tween : Runner().Of(&object)) tween->paused = false;
}

bool Has(const SceneObject& object) { return !Runner().Of(&object).empty(); }

bool Has(const SceneObject& object, Kind kind) {
  return std::ranges::count(Runner().Of(&object), kind, &Tween::kind) > 0;
}

}  // namespace pip::tween
