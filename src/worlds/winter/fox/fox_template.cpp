/*
 * Assembles the fox's object: her dressed skeleton, the controller that moves it, the hill with
 * its holes and little ones, and the food game. BuildFox works in the order of need: the carrier
 * is given the animation, the hill is given the carrier, and the food game is given the animation
 * and a drag controller of its own.
 */
#include "worlds/winter/fox/fox_template.h"

#include <string>

#include "engine/assembly.h"
#include "framework/stage/depth.h"
#include "journey/animals/animal_template.h"
#include "worlds/winter/fox/fox.h"
#include "worlds/winter/fox/fox_food_template.h"

namespace pip {

namespace {

// In the world, farthest first; see docs/animals.md. The animal's root stands at depth::kAnimals.
constexpr float kHillBackZ = -4.5f;
constexpr float kHoleZ = -4.6f;
// Between the hole at -4.6 and its drift at -5.4, so a little one is drawn in front of the one and
// behind the other.
constexpr float kChildZ = -5.2f;
constexpr float kDriftZ = -5.4f;
constexpr float kFoxZ = -5.5f;
// The den depth of -6.2 in FoxController and the eaten food's -6.29 both lie just behind this.
// Moving the bank means checking those two as well.
constexpr float kBankZ = -6.4f;
constexpr int kHoles = 4;

// From the root, for what the template places under it.
constexpr float Local(float z) { return z - depth::kAnimals; }

// The returned builder runs later, once for each copy, so it captures the drawing's name by value;
// a reference to the argument would dangle by then.
Template LittleOne(const std::string& drawing, bool isFox) {
  return [drawing, isFox](SceneObject& root) {
    root.name = drawing;
    const Drawing& picture = Drawing::Get(drawing);
    auto& child = root.Add<FoxChild>();
    child.selfAnim = AddSkeleton(root, picture);
    child.isFox = isFox;
    child.pointRotationGO = AddMark(root, picture, "rotation_point");
    // Used without Local, unlike the depths of the parts that are placed under the animal's root.
    root.SetPosition(Vec3{0, 0, kChildZ});
  };
}

FoxChildController& AddHill(Winter_Animals_Fox& fox, FoxController& carrier, const Drawing& drawing) {
  SceneObject& root = fox.Object();
  const Drawing& hill = Drawing::Get("fox_hill");
  SceneObject& spot = AddMark(root, drawing, "hill_point");
  carrier.hillPositionGO = spot;
  AddPart(spot, hill, "hill_back", Local(kHillBackZ));
  AddPart(spot, hill, "hill_front", Local(kBankZ));
  auto& children = root.AddChild("fox_children").Add<FoxChildController>();
  // Parts and marks are numbered from 1, so hole 2 uses hole_2, hole_cover_2 and hole_2_point, and
  // its point lands at index 1 of the list.
  for (int i = 1; i <= kHoles; ++i) {
    const std::string n = std::to_string(i);
    AddPart(spot, hill, "hole_" + n, Local(kHoleZ));
    AddPart(spot, hill, "hole_cover_" + n, Local(kDriftZ));
    children.list_PointsToShow.push_back(AddMark(spot, hill, "hole_" + n + "_point"));
  }
  // The flag beside each template repeats the one given to LittleOne, so both must be changed
  // together. The bear stands in twice to make as many little ones as there are holes.
  children.list_ChildPrefab = {{LittleOne("cub_fox", true), true},
                               {LittleOne("cub_bear", false), false},
                               {LittleOne("cub_bunny", false), false},
                               {LittleOne("cub_bear", false), false}};
  children.script_FoxController = carrier;
  auto& drag = children.Object().Add<MovingObjectController>();
  drag.touchType = touchType::touchTestBy_skinnedmesh;
  children.script_MovingObjectController = drag;
  return children;
}

}  // namespace

void BuildFox(SceneObject& root) {
  const Drawing& drawing = Drawing::Get("fox");
  auto& fox = root.Add<Winter_Animals_Fox>();
  auto& animation = DressAnimal<Winter_Animals_FoxAnimation>(fox, ANIMAL_TYPE::WINTER_FOX, drawing);
  fox.script_Winter_Animals_FoxAnimation = animation;
  SceneObject& body = animation.Object();
  // Only the depth is replaced; x and y stay as DressAnimal left them.
  body.SetLocalPosition(Vec3{body.LocalPosition().xy(), Local(kFoxZ)});

  auto& carrier = body.Add<FoxController>();
  carrier.script_Winter_Animals_FoxAnimation = animation;
  carrier.childPositionGO = AddMark(body, drawing, "child_point");
  fox.script_FoxController = carrier;
  fox.script_FoxChildController = AddHill(fox, carrier, drawing);

  // Separate from the little ones' drag controller, so the food game can empty its list at the end
  // without touching theirs.
  auto& food = root.AddChild("fox_food").Add<MovingObjectController>();
  food.touchType = touchType::touchTestBy_skinnedmesh;
  fox.script_FoxFoodController = AddFoxFoodGame(root, animation, food);
}

}  // namespace pip
