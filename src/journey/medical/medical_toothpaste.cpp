/*
 * Once the tube is brought to the brush, three steps follow one another by callback: a glide to
 * the spot, a squeeze that grows the paste while the tube slides, and the flight back to the bag.
 */
#include "journey/medical/medical_toothpaste.h"

#include "engine/tween.h"

namespace pip {

namespace {

constexpr float kDrop = 180;
constexpr float kHeldAngle = 45;
constexpr float kTurnSpeed = 200;
constexpr float kGlideSpeed = 200;
constexpr float kSqueezeTime = 0.5f;
constexpr float kSqueezeLength = 80;
constexpr float kFullPaste = 0.5f;

}  // namespace

void MedicalToothpaste::Show() { DropBelowBag(kDrop); }

void MedicalToothpaste::PutUp() { TurnTo(kHeldAngle, {.speed = kTurnSpeed}); }

void MedicalToothpaste::PutDown() { TurnTo(0, {.speed = kTurnSpeed}); }

void MedicalToothpaste::StartPasteToBrush(Vec3 pos, Sprite& paste) {
  pasteSprite = paste;
  // The glide goes by speed, so its time depends on the distance: 400 units take 2 s.
  tween::MoveTo(Object(), tween::XYZ(pos),
                {.speed = kGlideSpeed,
                 .ease = Ease::Linear,
                 .onComplete = Call(&MedicalToothpaste::OnStartPasteToBrushComplete)});
}

void MedicalToothpaste::OnStartPasteToBrushComplete() {
  // Growth and slide both last 0.5 s, so the paste reaches its full height as the tube has moved
  // 80 along.
  tween::Value(Object(), 0, kFullPaste, Ease::OutExpo, Call(&MedicalToothpaste::OnPasteShow),
               {.time = kSqueezeTime});
  tween::MoveTo(Object(), {.x = Object().Position().x + kSqueezeLength},
                {.time = kSqueezeTime,
                 .ease = Ease::InOutSine,
                 .onComplete = Call(&MedicalToothpaste::OnPasteMoveComplete)});
}

void MedicalToothpaste::OnPasteShow(float val) {
  // With no paste sprite only the growth is skipped; the tube still slides and goes home.
  if (pasteSprite) pasteSprite->Object().SetLocalScale({pasteSprite->Object().LocalScale().x, val, 1});
}

void MedicalToothpaste::OnPasteMoveComplete() {
  PutDown();
  HideAtHalfSize(StartPos());
}

}  // namespace pip
