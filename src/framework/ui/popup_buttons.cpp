/*
 * Puts the button in its top corner, measured from the view's size and its own sprite.
 */
#include "framework/ui/popup_buttons.h"

#include "engine/camera.h"
#include "engine/sprite.h"
#include "framework/config/config_main.h"
#include "framework/stage/depth.h"
#include "framework/textures/sprite_textures_controller.h"

namespace pip {

namespace {

constexpr Vec2 kMargin{25, 25};

}  // namespace

void PopUp_Buttons::OnCreate() { SpriteTexturesController::ChangeTextures(Object()); }

void PopUp_Buttons::SetPosition() {
  if (buttonType == POPUP_BUTTONS_TYPE::none) return;
  // Half the view less half the button brings their edges together, and the margin draws it in:
  // 1000 wide with a button of 100 gives 500 - 50 - 25 = 425.
  Vec2 corner = (ConfigMain::CameraSize() - Object().Get<Sprite>()->Bounds().Size()) / 2 - kMargin;
  if (buttonType == POPUP_BUTTONS_TYPE::back) corner.x = -corner.x;
  Object().SetPosition(Vec3{corner, Camera::Main().Position().z + depth::kCornerButtonsFromCamera});
}

}  // namespace pip
