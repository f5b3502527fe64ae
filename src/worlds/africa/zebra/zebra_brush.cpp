/*
 * Moves the brush through its entrance and its strokes. Show brings it out from the bat in an arc,
 * and OnShowComplete reports that it is in place. For a stroke, SetBrushTraectory flies it to the
 * start of the stripe's path, OnPaintBegin leads it along while the stripe appears, and
 * OnPaintComplete straightens it. script_BrushPath holds the arc first and then the path of the
 * current stripe, and OnStep turns the brush only while isRotate is set.
 */
#include "worlds/africa/zebra/zebra_brush.h"

#include "engine/tween.h"
#include "framework/audio/play.h"
#include "journey/hero/bat_controller.h"

namespace pip {

namespace {

constexpr float kBesideTheBat = 0.1f;  // in depth: behind him on the way out, then in front
constexpr Vec3 kHiddenScale{0.5f, 0.5f, 0.5f};
constexpr Vec3 kArcTop{80, 100, 0};
constexpr Vec3 kArcEnd{160, -270, 0};
constexpr float kArcTime = 0.5f;
constexpr float kFlightSpeed = 400;
constexpr float kPaintSpeed = 250;
constexpr float kStraightenTime = 0.75f;

// The angle at which the handle points against a motion.
float Trailing(Vec2 motion) { return std::atan2(motion.y, motion.x) / kRadiansPerDegree + 90; }

}  // namespace

void ZebraBrush::Show() {
  PlaySound(SOUND_TYPE::BOX_OPEN);
  const Vec3 start = TheBat().Object().Position() + Vec3{0, 0, kBesideTheBat};
  Object().SetPosition(start);
  Object().SetLocalScale(kHiddenScale);
  Object().SetActive(true);

  const Vec3 lifted = start + Vec3{0, selfSprite->Size().y / 2, 0};
  // The start is not lifted, but the other two points are, by half the brush's height. For a brush
  // 200 high they lie at (80, 200) and (160, -170) from the start.
  script_BrushPath = {"ZebraBrush", {start, lifted + kArcTop, lifted + kArcEnd}};
  tween::MoveAlong(Object(), script_BrushPath.nodes,
                   {.time = kArcTime, .ease = Ease::Linear, .onComplete = Call(&ZebraBrush::OnShowComplete)});
  tween::ScaleTo(Object(), {.x = 1, .y = 1}, {.time = kArcTime, .ease = Ease::Linear});
}

void ZebraBrush::OnShowComplete() {
  Object().SetZ(TheBat().Object().Position().z - kBesideTheBat);
  OnBrushShowPosComplete();
}

void ZebraBrush::SetBrushTraectory(ZebraStrip& strip) {
  paintStrip = strip;
  script_BrushPath.nodes = strip.GeneratePath();
  MoveToPoint();
}

void ZebraBrush::MoveToPoint() {
  const auto& nodes = script_BrushPath.nodes;
  // The path must have at least two points: the first is the goal, and the second gives the angle.
  // From 200 units away the flight takes 0.5 s, and the turn ends with it.
  const float time = Distance(Object().Position().xy(), nodes[0].xy()) / kFlightSpeed;
  tween::MoveTo(Object(), tween::XYZ(nodes[0]),
                {.time = time, .ease = Ease::Linear, .onComplete = Call(&ZebraBrush::OnPaintBegin)});
  tween::RotateTo(Object(), Trailing(nodes[1].xy() - nodes[0].xy()), {.time = time, .ease = Ease::Linear});
}

void ZebraBrush::OnPaintBegin() {
  // Set before the first step of the stroke, so that the angle isn't taken from where an earlier
  // stroke ended.
  prevPos = Object().Position().xy();
  isRotate = true;
  PlaySound(SOUND_TYPE::ITEM_PAINT);
  // Shared by the stripe and the brush to keep them in step: a path of 500 units takes both 2
  // seconds.
  const float time = tween::PathLength(script_BrushPath.nodes) / kPaintSpeed;
  paintStrip->Script_ZebraStripsController()->StartShow(paintStrip->stripType, time);
  tween::MoveAlong(Object(), script_BrushPath.nodes,
                   {.time = time, .ease = Ease::Linear, .onComplete = Call(&ZebraBrush::OnPaintComplete)});
}

void ZebraBrush::OnStep() {
  const Vec2 position = Object().Position().xy();
  // Without movement there is no direction: atan2(0, 0) would give 0 and turn the brush to 90
  // degrees.
  if (!isRotate || position == prevPos) return;
  // A move to the right gives 90 degrees, and a move straight down gives 0, the upright brush.
  Object().SetLocalRotation(Trailing(position - prevPos));
  prevPos = position;
}

void ZebraBrush::OnPaintComplete() {
  // Cleared first, so that OnStep no longer sets the angle while the tween brings it back to 0.
  isRotate = false;
  tween::RotateTo(
      Object(), 0,
      {.time = kStraightenTime, .ease = Ease::Linear, .onComplete = Call(&ZebraBrush::OnStartPosComplete)});
}

}  // namespace pip
