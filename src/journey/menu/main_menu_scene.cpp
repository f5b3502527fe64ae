/*
 * Assembles the main menu from a drawing: the backdrop, a skeleton layer just in front of it, the
 * bat with his cap, and the buttons. BuildMainMenuScene is the entry and runs the helpers in turn.
 * AddBat hands back the bat's animation, which goes to the MainMenu_General component together
 * with the pop-up builders. The rows of kButtons then become that component's button list, and
 * AddButton fits each one to the width of the view.
 */
#include "journey/menu/main_menu_scene.h"

#include <cmath>

#include "engine/assembly.h"
#include "framework/config/config_main.h"
#include "framework/textures/back_ground_controller.h"
#include "framework/ui/button_template.h"
#include "framework/ui/popup_templates.h"
#include "journey/hero/bat_animation.h"
#include "journey/hero/bat_template.h"
#include "journey/menu/main_menu_general.h"

namespace pip {

namespace {

using Type = MainMenu_Buttons::MENU_BUTTONS_TYPE;

constexpr float kBackdropZ = 10;

// The drawing is laid out for the narrowest view. Of the room that a wider one adds at each side, the side
// buttons take all and the worlds a share.
constexpr float kDrawnWidth = 1067;
constexpr float kWorldsSpread = 0.25f;

struct ButtonPlan {
  Type type;
  const char* part;
  float tilt = 0;
};
// The rows enter list_Buttons in this order, so moving a world's row changes when it pops in. A
// row without a tilt keeps 0 and stands upright.
constexpr ButtonPlan kButtons[] = {
    {Type::Level, "world_africa", 2},   {Type::Level2, "world_sea", -2},  {Type::Level3, "world_autumn", 1},
    {Type::Level4, "world_winter", -1}, {Type::Lang, "LanguagesFlag_en"}, {Type::Rate, "button_rate"},
    {Type::App, "button_apps"},         {Type::Fb, "button_friends"},     {Type::Bk, "button_chat"},
    {Type::Email, "button_mail"},
};

void AddBackdrop() {
  SceneObject& backdrop = NewObject("backdrop", {0, 0, kBackdropZ});
  backdrop.Add<Plane>(Plane::Shape::Quad);
  auto& picture = backdrop.Add<BackGroundController>();
  picture.pngName = {"MainMenu_Back"};
  picture.GenerateBg();
}

MainMenu_Buttons& AddButton(SceneObject& menu, const Drawing& drawing, const ButtonPlan& plan) {
  Sprite& sprite = AddPart(menu, drawing, plan.part);
  auto& button = MakeButton<MainMenu_Buttons>(sprite);
  button.selfSprite = sprite;
  button.buttonType = plan.type;

  // Half of the extra width, less the safe area's inset. A view 1267 wide with an inset of 20
  // gives (1267 - 1067) / 2 - 20 = 80: a side button moves out by 80, a world by 80 * 0.25 = 20.
  const float room = (ConfigMain::CameraSize().x - kDrawnWidth) / 2 - ConfigMain::SafeAres().x;
  Vec3 place = sprite.Object().LocalPosition();
  // The sign of x sends a button away from the middle on its own side; an x of 0 counts as
  // positive and moves right.
  place.x += std::copysign(1.f, place.x) * room * (button.IsWorld() ? kWorldsSpread : 1);
  sprite.Object().SetLocalPosition(place);
  sprite.Object().SetLocalRotation(plan.tilt);
  return button;
}

Bat_Animation& AddBat(const Drawing& drawing) {
  Bat_Controller& bat = BuildBat(NewObject("bat"));
  bat.Object().SetPosition(drawing.PlaceOf("bat"));

  // The cap is on his head bone, so that it goes along with his tricks.
  SceneObject& cap =
      NewObject("cap", bat.Object().Position() + Vec3{Drawing::Get("pip").PlaceOf("cap_seat"), -1});
  AddSprite(cap, Drawing::Get("kit"), "cap");
  cap.SetParent(bat.selfAnim->FindBone("head")->Object());
  return *bat.script_Bat_Animation;
}

}  // namespace

void BuildMainMenuScene() {
  const Drawing& drawing = Drawing::Get("menu");
  AddBackdrop();
  AddSkeleton(NewObject("life", {0, 0, kBackdropZ - 1}), Drawing::Optional("menu_life"));
  Bat_Animation& bat = AddBat(drawing);

  SceneObject& root = NewObject("main menu");
  auto& menu = root.Add<MainMenu_General>();
  menu.script_Bat_Animation = bat;
  // The two builders are handed over as functions and not called here, so no pop-up is made along
  // with the scene.
  menu.rateTemplate = BuildRatePopUp;
  menu.parentLockTemplate = BuildParentLockPopUp;
  for (const ButtonPlan& plan : kButtons) menu.list_Buttons.emplace_back(AddButton(root, drawing, plan));
}

}  // namespace pip
