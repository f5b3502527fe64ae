/*
 * Show stores the present position as the start position before it moves anything, and both ways
 * of hiding end in a flight back to that stored position, so Show has to come first.
 */
#include "journey/medical/medical_phonendoscope.h"

#include "engine/tween.h"

namespace pip {

namespace {

constexpr float kShowTime = 0.5f;
constexpr float kRise = 50;  // the little hop out of the bag, before the drop

}  // namespace

void MedicalPhonendoscope::Show() {
  script_objectSizeGetter->GetObjectSize();
  const Vec2 offset = script_objectSizeGetter->Offset();
  const Vec3 from = Object().Position();
  SetStartPos(from);
  // Both later points are counted from the bag: 50 up, then 180 below it, a fall of 230 in all.
  tween::MoveAlong(
      Object(),
      {from, from + Vec3{-offset.x, kRise - offset.y, 0}, from + Vec3{-offset.x, -kDrop - offset.y, 0}},
      {.time = kShowTime, .ease = Ease::Linear, .onComplete = Call(&MedicalPhonendoscope::OnShowComplete)});
  if (Distance(Object().LocalScale(), Vec3{1, 1, 1}) > 0) {
    tween::ScaleTo(Object(), {.x = 1, .y = 1}, {.time = kShowTime, .ease = Ease::Linear});
  }
}

void MedicalPhonendoscope::SetPos(Vec3 pos) {
  const Vec3 here = Object().Position();
  const Vec3 piece = workPointGO->Position();
  // With the object at x 10 and the piece at 30, a pos.x of 100 puts the object at 80 and the
  // piece at 100.
  Object().SetPosition(Vec3{pos.x + here.x - piece.x, pos.y + here.y - piece.y, pos.z});
}

void MedicalPhonendoscope::Hide() { HideAtHalfSize(StartPos()); }

}  // namespace pip
