/*
 * Shuffles sprites into a row below the camera and moves single items between it and a hidden
 * height. Lay the row out before an item rises, because the rise ends where the object stood when
 * it was called.
 */
#include "journey/animals/random_row.h"

#include "engine/camera.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "framework/stage/depth.h"

namespace pip {

namespace {

constexpr float kGap = 40;

}  // namespace

void LayOutRandomRow(std::vector<Sprite*> items, float belowCamera) {
  // Starts one gap short, as n items have n - 1 gaps: widths 100 and 60 give -40 + 140 + 100 =
  // 200.
  float width = -kGap;
  for (const Sprite* item : items) width += item->Size().x + kGap;

  const Vec3 camera = Camera::Main().Position();
  float left = camera.x - width / 2;
  while (!items.empty()) {
    // Taking the item out is what ends the loop; the list is a copy, so the caller's keeps its
    // items.
    const Sprite& item = *TakeRandom(items);
    item.Object().SetPosition(Vec3{left + item.Size().x / 2, camera.y - belowCamera, depth::kRows});
    left += item.Size().x + kGap;
  }
}

void RiseIntoRow(SceneObject& item, float hiddenY, float delay, Callback<> onRisen) {
  tween::MoveFrom(
      item, {.y = hiddenY},
      {.time = kRowMoveTime, .delay = delay, .ease = Ease::OutBack, .onComplete = std::move(onRisen)});
}

void SinkOutOfRow(SceneObject& item, float hiddenY, float delay, Callback<> onSunk) {
  tween::MoveTo(
      item, {.y = hiddenY},
      {.time = kRowMoveTime, .delay = delay, .ease = Ease::InBack, .onComplete = std::move(onSunk)});
}

}  // namespace pip
