#include "worlds/winter/yak/yak_template.h"

#include <string>

#include "engine/assembly.h"
#include "framework/stage/depth.h"
#include "journey/animals/animal_template.h"
#include "journey/medical/garden_tools_template.h"
#include "journey/medical/instrument_hammer.h"
#include "worlds/winter/winter_foods.h"
#include "worlds/winter/yak/yak.h"

namespace pip {

namespace {

// The stairs stand on the animal's root, at his depth: these are from there. The ledge and the posts are just
// behind him and in front of the falling snow.
constexpr float kLedgeZ = 0.15f;
constexpr float kPostsZ = 0.1f;
// The boards are in front of him as he paces, and behind him once he has come forward to hop down.
constexpr float kBoardsZ = depth::kAnimalsFront - depth::kAnimals;
constexpr float kMarkersZ = kBoardsZ + depth::kSmallStep;
// A nail is an object of its own, in front of the boards.
constexpr float kNailsZ = depth::kAnimalsFront - depth::kSmallStep;

const Drawing& Stairs() { return Drawing::Get("yak_stairs"); }

void BuildNail(SceneObject& root) {
  root.name = "nail";
  root.SetPosition(Vec3{root.Position().xy(), kNailsZ});
  auto& nail = root.Add<YakNail>();
  nail.selfSprite = AddSprite(root, Stairs(), "nail");
  nail.workPointGO = AddMark(root, Stairs(), "nail_head");
}

void BuildFood(SceneObject& root) {
  root.name = "food";
  auto& food = root.Add<YakFood>();
  food.selfSprite = AddWinterFood(root, food.SelfType());
}

MovingObjectController& AddMover(SceneObject& object) {
  auto& mover = object.Add<MovingObjectController>();
  mover.touchType = touchType::touchTestBy_mesh;
  return mover;
}

void AddStairs(Winter_Animals_Yak& yak, SceneObject& stairs) {
  for (const std::string part : {"ledge", "post_left", "post_right"}) {
    AddPart(stairs, Stairs(), part, part == "ledge" ? kLedgeZ : kPostsZ);
  }
  auto& controller = stairs.Add<YakStairsController>();
  controller.script_MovingObjectController = AddMover(stairs);
  controller.script_Winter_Animals_YakAnimation = yak.script_Winter_Animals_YakAnimation;
  for (int i = 1; i <= 3; ++i) {
    const std::string name = "board_" + std::to_string(i);
    const DrawingMark& wait = Stairs().Mark(name + "_wait");
    SceneObject& object = stairs.AddChild(name, {wait.Point(), kBoardsZ});
    object.SetRotation(wait.angle);
    auto& board = object.Add<YakBoard>();
    board.selfSprite = AddSprite(object, Stairs(), name);
    board.spritePos = AddPart(stairs, Stairs(), name + "_marker", kMarkersZ);
    controller.list_Boards.push_back(board);
  }
  yak.script_YakStairsController = controller;
  yak.script_Winter_Animals_YakAnimation->moveStairsPositionGO = AddMark(stairs, Stairs(), "stairs_top");
  yak.nailStartPosGO = AddMark(stairs, Stairs(), "nail_start");
  for (int i = 1; i <= 6; ++i)
    yak.list_NailsPos->push_back(AddMark(stairs, Stairs(), "nail_slot_" + std::to_string(i)));
  yak.prefab_Nail = BuildNail;
}

void AddMeal(Winter_Animals_Yak& yak, SceneObject& root) {
  auto& meal = root.AddChild("meal").Add<YakFoodController>();
  meal.script_MovingObjectController = AddMover(meal.Object());
  meal.script_Winter_Animals_YakAnimation = yak.script_Winter_Animals_YakAnimation;
  meal.prefab_Food = BuildFood;
  yak.script_YakFoodController = meal;
}

}  // namespace

void BuildYak(SceneObject& root) {
  const Drawing& drawing = Drawing::Get("yak");
  auto& yak = root.Add<Winter_Animals_Yak>();
  // His drawing's origin is his first spot up on the ledge, which the stairs' drawing shares.
  const Vec2 raised = -drawing.PlaceOf("road_point");
  yak.script_Winter_Animals_YakAnimation =
      DressAnimal<Winter_Animals_YakAnimation>(yak, ANIMAL_TYPE::WINTER_YAK, drawing, raised);
  AddStairs(yak, root.AddChild("stairs", {raised, 0}));
  AddMeal(yak, root);
  AddBag(yak);
  AddGardenTool<InstrumentHammer>(yak, MEDICAL_ITEMS_TYPE::hammer, "hammer", "hammer_point");
}

}  // namespace pip
