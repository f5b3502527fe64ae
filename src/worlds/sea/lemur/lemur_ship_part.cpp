/*
 * The alpha of a line's sprite carries the whole gluing state here. OnStart darkens the lines,
 * CheckGlue asks them in order until one has a point within reach of the tube, and CheckGluePath
 * reads the alphas back. A newly reached line gets a LemurGluePathFade, which brings it to full
 * white.
 */
#include "worlds/sea/lemur/lemur_ship_part.h"

#include "engine/scene_object.h"
#include "engine/tween.h"

namespace pip {

namespace {

constexpr float kLightUp = 0.5f;

}  // namespace

const std::vector<Ref<SceneObject>>& LemurShipGluePath::List_GluePointPath() {
  // A flag, not an empty list, marks the search as done, so a line without points is not searched
  // again.
  if (!gathered_) GetGluePath();
  return list_GluePointPath;
}

void LemurShipGluePath::GetGluePath() {
  gathered_ = true;
  list_GluePointPath.clear();
  SceneObject& line = spriteGlue->Object();
  for (SceneObject* object : line.Subtree()) {
    // The line's own object is left out, or its origin would count as a glue point.
    if (object != &line) list_GluePointPath.emplace_back(*object);
  }
}

bool LemurShipGluePath::CheckPath(const SceneObject& pos) {
  for (const Ref<SceneObject>& point : List_GluePointPath()) {
    if (Distance(point->Position().xy(), pos.Position().xy()) > kReach) continue;
    // The alpha leaves 0 at once, so IsLit holds from this touch on and a second touch adds no
    // second fade. A lit line still returns true.
    if (spriteGlue->colour.a == 0) {
      spriteGlue->colour = Colour::White(0.1f);
      spriteGlue->Object().Add<LemurGluePathFade>().FadeOut(*spriteGlue, kLightUp);
    }
    return true;
  }
  return false;
}

void LemurShipPart::OnStart() {
  partStartPos = spritePart->Object().Position();
  for (LemurShipGluePath& path : script_gluePaths) path.spriteGlue->colour = Colour::White(0);
}

bool LemurShipPart::CheckGluePath() const {
  // A part without glue lines counts as fully glued.
  for (const LemurShipGluePath& path : script_gluePaths) {
    if (!path.IsLit()) return false;
  }
  return true;
}

bool LemurShipPart::CheckGlue(const SceneObject& point) {
  if (snapped_) return false;
  for (LemurShipGluePath& path : script_gluePaths) {
    if (path.CheckPath(point)) return true;
  }
  return false;
}

void LemurShipPart::Snap() {
  spritePart->Object().SetPosition(partStartPos);
  snapped_ = true;
}

void LemurGluePathFade::FadeOut(Sprite& _selfSprite, float time) {
  selfSprite = _selfSprite;
  tween::Value(
      Object(), kFaint, 1, Ease::Linear, Call(&LemurGluePathFade::OnColorUpdate),
      {.time = time, .ease = Ease::Linear, .onComplete = Call(&LemurGluePathFade::OnFadeOutComplete)});
}

void LemurGluePathFade::OnFadeOutComplete() {
  selfSprite->colour = Colour::White(1);
  Destroy();
}

void LemurGlueDrop::OnStart() {
  // Swelling takes 0.25 seconds and the fade that follows another 0.25, so a drop lasts about half
  // a second.
  tween::ScaleFrom(
      Object(), {.x = 0, .y = 0},
      {.time = kSwell, .ease = Ease::Linear, .onComplete = Call(&LemurGlueDrop::OnScaleComplete)});
}

void LemurGlueDrop::OnScaleComplete() {
  tween::Value(Object(), 1, 0, Ease::Linear, Call(&LemurGlueDrop::OnValueUpdate),
               {.time = kFade, .ease = Ease::Linear, .onComplete = Call(&LemurGlueDrop::OnColorComplete)});
}

}  // namespace pip
