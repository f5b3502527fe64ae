/*
 * Builds the food template and the game object that drops copies of it. The tag joins the two
 * sides: the fox's box carries it, and each food's collider is triggered by it.
 */
#include "worlds/winter/fox/fox_food_template.h"

#include "engine/assembly.h"
#include "engine/drawing.h"
#include "engine/scene.h"
#include "worlds/winter/winter_foods.h"

namespace pip {

namespace {

constexpr const char* kFoxBoxTag = "fox_box";

void BuildFoxFood(SceneObject& root) {
  root.name = "fox_food";
  auto& food = root.Add<FoxFood>();
  food.selfSprite = AddWinterFood(root, food.FoodType());
  // The box takes the size of this first image; SetFoodType later changes the picture but not the
  // box.
  food.selfCollider = root.Add<BoxCollider>(Rect::Around({}, food.selfSprite->Size()));
  food.selfCollider->triggeredBy = kFoxBoxTag;
}

}  // namespace

FoxFoodController& AddFoxFoodGame(SceneObject& parent, Winter_Animals_FoxAnimation& fox,
                                  MovingObjectController& drag) {
  auto& game = parent.AddChild("fox_food_game").Add<FoxFoodController>();
  game.prefab_Food = BuildFoxFood;
  game.script_Winter_Animals_FoxAnimation = fox;
  game.script_MovingObjectController = drag;
  SceneObject& holder = fox.Object().AddChild("fox_box");
  holder.tag = kFoxBoxTag;
  // The box comes from a mark in her drawing, so changing that mark changes where she catches.
  game.foxColider = holder.Add<BoxCollider>(fox.selfAnim->GetDrawing().Mark("food_box").Box());
  game.foxColider->enabled = false;
  return game;
}

}  // namespace pip
