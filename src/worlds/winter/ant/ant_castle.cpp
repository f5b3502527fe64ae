/*
 * Runs the castle puzzle from heap to lock. The controller scatters the parts at start with
 * dragging held off, and ShowPartsShadow later fades in the outlines and lets the child drag. A
 * press finds the part through the held sprite's parent and straightens it; a release either snaps
 * it onto its outline and takes it off the drag list, or puts it back in the heap as it lay. The
 * drag list doubles as the tally of parts still to place, and once it is empty the lock comes
 * down.
 */
#include "worlds/winter/ant/ant_castle.h"

#include <cmath>

#include "engine/random.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "journey/animals/meeting.h"

namespace pip {

namespace {

constexpr float kStraightenTime = 0.25f;
constexpr int kLeastTilt = 80;
constexpr int kMostTilt = 100;  // not included
constexpr int kScatterX = 60;
constexpr int kScatterY = 20;
constexpr float kShadowFadeTime = 1;
constexpr float kFaceTime = 1;
constexpr float kDepthGap = 0.1f;
// Rounding may leave the middle offset a hair away from zero, so anything this near counts as the
// heap's own depth.
constexpr float kSameDepth = 1e-4f;

}  // namespace

// --- A part

void AntCastlePart::OnStart() { OnShadowColorUpdate(0); }

// Depth plays no part, and the limit itself is outside: a part 30 across and 30 up from its
// outline is about 42 away and snaps, while one 40 across and 30 up is exactly 50 away and does
// not.
bool AntCastlePart::CheckPosition(float x, float y) const {
  const Vec2 shadow = spriteShadow->Object().Position().xy();
  return std::hypot(x - shadow.x, y - shadow.y) < kSnapDistance;
}

void AntCastlePart::RotateToNormal() {
  if (!isPartsRotation) return;
  tween::RotateTo(spritePart->Object(), 0, {.time = kStraightenTime, .ease = Ease::Linear});
}

void AntCastlePart::SetPartsStartPos(Vec3 position) {
  SceneObject& part = spritePart->Object();
  part.SetPosition(position);
  if (isPartsRotation) {
    const int tilt = RandomInt(kLeastTilt, kMostTilt);
    part.SetRotation(static_cast<float>(RandomInt(0, 100) <= 50 ? -tilt : tilt));
  }
  startAngleRoration = {0, 0, part.Rotation()};
}

// A part let go within the quarter second of its straightening is still turning, so that tween is
// stopped first; otherwise it would go on and undo the tilt set here.
void AntCastlePart::RestoreTilt() {
  tween::Stop(spritePart->Object(), tween::Kind::Rotate);
  spritePart->Object().SetRotation(startAngleRoration.z);
}

void AntCastlePart::ShadowFade(float time, float from, float to) {
  tween::Value(Object(), from, to, Ease::Linear, Call(&AntCastlePart::OnShadowColorUpdate), {.time = time});
}

void AntCastlePart::OnShadowColorUpdate(float alpha) { spriteShadow->colour = {1, 1, 1, alpha}; }

// --- The castle

std::vector<float> AntCastleController::DepthOffsets(int parts) {
  std::vector<float> offsets;
  // For five parts the row runs -0.2, -0.1, 0, 0.1, 0.2 and loses its zero, which leaves four. For
  // four parts it starts at -0.15 and yields -0.15, -0.05 and 0.05. One part or none gives an
  // empty list.
  const float first = -static_cast<float>(parts - 1) / 20;
  for (int k = 0; std::ssize(offsets) < parts - 1; ++k) {
    const float offset = first + kDepthGap * static_cast<float>(k);
    if (std::abs(offset) > kSameDepth) offsets.push_back(offset);
  }
  return offsets;
}

void AntCastleController::OnStart() {
  Scatter();
  script_MovingObjectController->isWaitForMove = true;
  script_MovingObjectController->OnMouseUp = Call(&AntCastleController::OnMouseUp);
  script_MovingObjectController->OnMouseDown = Call(&AntCastleController::OnMouseDown);
}

// Only a tilted part takes a depth of its own from those left, so that no two tilted parts share one and none
// shares the upright parts' depth, however many of either there are and in whatever order they come.
void AntCastleController::Scatter() {
  std::vector<float> offsets = DepthOffsets(static_cast<int>(list_Parts.size()));
  std::vector<Ref<AntCastlePart>> left = list_Parts;
  const Vec3 heap = partStartPosGO->Position();
  while (!left.empty()) {
    AntCastlePart& part = *TakeRandom(left);
    const float dx = static_cast<float>(RandomInt(-kScatterX, kScatterX));
    const float dy = static_cast<float>(RandomInt(-kScatterY, kScatterY));
    const float offset = part.isPartsRotation && !offsets.empty() ? TakeRandom(offsets) : 0;
    script_MovingObjectController->AddObjectToList(part.spritePart->Object());
    part.SetPartsStartPos({heap.x + dx, heap.y + dy, heap.z + offset});
  }
}

void AntCastleController::ShowPartsShadow() {
  for (const auto& part : list_Parts) part->ShadowFade(kShadowFadeTime, 0, 1);
  script_MovingObjectController->isWaitForMove = false;
}

void AntCastleController::HidePartsShadow() {
  for (const auto& part : list_Parts) part->ShadowFade(kShadowFadeTime, 1, 0);
  script_MovingObjectController->isWaitForMove = true;
}

// Null when nothing is held, or when the held object has no parent that carries an AntCastlePart;
// both mouse handlers then do nothing.
AntCastlePart* AntCastleController::HeldPart() const {
  SceneObject* held = script_MovingObjectController->GetMoveObject();
  SceneObject* parent = held ? held->Parent() : nullptr;
  return parent ? parent->Get<AntCastlePart>() : nullptr;
}

void AntCastleController::OnMouseDown() {
  AntCastlePart* part = HeldPart();
  if (!part) return;
  HideSkipButton();
  part->RotateToNormal();
}

void AntCastleController::OnMouseUp() {
  AntCastlePart* part = HeldPart();
  if (!part) return;
  MovingObjectController& drag = *script_MovingObjectController;
  drag.SetMovingObjectNull();
  SceneObject& piece = part->spritePart->Object();
  const Vec3 at = piece.Position();
  if (!part->CheckPosition(at.x, at.y)) {
    part->RestoreTilt();
    piece.SetPosition(drag.GetMoveObjectStartPosition());
    PlaySound(SOUND_TYPE::FALSE);
    PlayVoice(VOICE_TYPE::FALSE);
    return;
  }

  part->ShadowFade(kShadowFadeTime, 1, 0);
  piece.SetPosition(part->spriteShadow->Object().Position());
  drag.RemoveObjectFromList(piece);
  Winter_Animals_AntAnimation& ant = *script_Winter_Animals_AntAnimation;
  ant.Happy();
  PlaySound(SOUND_TYPE::ITEM_STONE);
  // The part just placed has already left the list, so a count of zero means it was the last.
  if (drag.GetObjectGOCount() > 0) {
    ant.Sad(kFaceTime);
    return;
  }
  // The completion callback is handed to the lock, so it is raised when the lock has landed and
  // not when the last part snaps.
  script_AntCastleLock->Show(OnCastleControllerComplete);
  ant.Normal(kFaceTime);
}

}  // namespace pip
