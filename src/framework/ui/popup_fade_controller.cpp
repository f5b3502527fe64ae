/*
 * Dims the view with a plane under the camera, whose opacity is tweened on real time. The first
 * fade makes the plane, and later ones use it again until it is deleted.
 */
#include "framework/ui/popup_fade_controller.h"

#include "engine/camera.h"
#include "engine/tween.h"
#include "framework/config/config_main.h"

namespace pip {

namespace {

constexpr int kTextureSize = 4;

}  // namespace

void PopUp_FadeController::Init() {
  if (plane) return;
  SceneObject& object = Camera::Main().Object().AddChild("pop-up dimming");
  // The depth is read here alone, so a plane that already exists keeps its z.
  object.SetZ(depth);
  const Vec2 view = ConfigMain::CameraSize();
  object.SetLocalScale({view.x / Plane::kFloorSide, 1, view.y / Plane::kFloorSide});

  plane = object.Add<Plane>();
  plane->material = std::make_shared<Material>();
  plane->material->mainTexture = Texture::Filled(kTextureSize, kTextureSize, {0, 0, 0, 0});
  plane->material->shader = FindShader("MyShaders/TransparentFade");
  OnFadeUpdate(0);
}

void PopUp_FadeController::FadeIn(float planeDepth) {
  depth = planeDepth;
  Fade(0, maxFadeInValue);
}

void PopUp_FadeController::Fade(float from, float to) {
  Init();
  tween::Value(Object(), from, to, Ease::Linear, Call(&PopUp_FadeController::OnFadeUpdate),
               {.time = timeToFullBlack, .ignoreTimeScale = true});
}

void PopUp_FadeController::OnFadeUpdate(float value) {
  // The value is out of 255: the default of 200 gives an opacity of about 0.78. A tween step may
  // find the plane already deleted.
  if (plane) plane->material->floats["_Opacity"] = value / 255;
}

void PopUp_FadeController::DeleteFadePlane() {
  if (plane) plane->Object().Destroy();
}

}  // namespace pip
