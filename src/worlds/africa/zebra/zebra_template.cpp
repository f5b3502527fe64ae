#include "worlds/africa/zebra/zebra_template.h"

#include "engine/assembly.h"
#include "journey/animals/animal_template.h"
#include "worlds/africa/zebra/zebra.h"

namespace pip {

namespace {

// The brush keeps the depth of the last stripe that it painted. This one is in front of the bat, so that a
// brush left over him stays in sight.
constexpr float kStripZ = -3.5f;

const Drawing& Props() { return Drawing::Get("zebra_props"); }

ZebraStripsController& AddStrips(Africa_Animals_Zebra& zebra, const Drawing& drawing) {
  auto& strips = zebra.Object().AddChild("strips", {0, 0, kStripZ}).Add<ZebraStripsController>();
  strips.selfAnim = zebra.selfAnim;
  for (int i = 0; i < ZebraStripsController::kStripCount; ++i) {
    const auto type = static_cast<ZebraStripsController::STRIPS>(i);
    const std::string bone(ZebraStripsController::GetBoneName(type));
    auto& strip = strips.Object().AddChild(bone).Add<ZebraStrip>();
    strip.stripType = type;
    for (const Vec2 point : drawing.Mark(bone + "_path").points) strip.Object().AddChild("point", {point, 0});
    strips.list_Strips.push_back(strip);
  }
  return strips;
}

void BuildFood(SceneObject& root) {
  root.name = "food";
  auto& food = root.Add<ZebraFood>();
  food.selfSprite = AddSprite(root, Props(), FoodImage(food.SelfType()));
}

}  // namespace

void BuildZebra(SceneObject& root) {
  const Drawing& drawing = Drawing::Get("zebra");
  auto& zebra = root.Add<Africa_Animals_Zebra>();
  zebra.script_Africa_Animals_ZebraAnimation =
      DressAnimal<Africa_Animals_ZebraAnimation>(zebra, ANIMAL_TYPE::AFRICA_ZEBRA, drawing);
  // A press on the brush is meant for the brush, also where it lies over her.
  zebra.script_TouchableObjectController->touchObjectReturn =
      TouchableObjectController::TOUCH_OBJECT_RETURN::z_order_front;
  zebra.script_ZebraStripsController = AddStrips(zebra, drawing);

  auto& brush = root.AddChild("brush").Add<ZebraBrush>();
  brush.selfSprite = AddSprite(brush.Object(), Props(), "brush");
  zebra.script_ZebraBrush = brush;

  zebra.script_ZebraFoodController = root.Add<ZebraFoodController>();
  zebra.script_ZebraFoodController->prefab_Food = BuildFood;
}

}  // namespace pip
