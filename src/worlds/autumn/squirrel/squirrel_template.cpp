/*
 * Assembles the squirrel's scene object and wires its parts to each other. BuildSquirrel adds the
 * main component first, because the helpers attach their parts through it, then dresses the animal
 * and adds the tools, the floor and the garden. BuildPiece, BuildClod and BuildDrop are handed to
 * the controllers as templates and build objects later, when one is needed. Depth offsets decide
 * what covers what, so the constants below belong together.
 */
#include "worlds/autumn/squirrel/squirrel_template.h"

#include <string>

#include "engine/assembly.h"
#include "framework/stage/depth.h"
#include "journey/animals/animal_template.h"
#include "journey/level/animals_listener.h"
#include "journey/medical/garden_tools_template.h"
#include "journey/medical/instrument_rake.h"
#include "journey/medical/instrument_shovel.h"
#include "worlds/autumn/squirrel/squirrel.h"
#include "worlds/autumn/squirrel/squirrel_watering_can_controller.h"

namespace pip {

namespace {

constexpr float kBasketBack = depth::kSmallStep;    // behind what rests inside
constexpr float kBasketFront = -depth::kSmallStep;  // in front of it
constexpr float kDigSpotZ = -0.5f;                  // in front of him and the floor, behind the tools
// Half of SquirrelGroundController::kDugScale, so digging doubles the hole's width.
constexpr float kHoleStartScale = 0.25f;
constexpr float kRingBehind = depth::kSmallStep;      // round the hole, which it must not tint
constexpr float kFlowerInFront = -depth::kSmallStep;  // of the hole, and behind the seed
constexpr int kSpouts = 3;
// Must cover the most things to keep that SquirrelLeafController can draw, which is five.
constexpr int kRestingPlaces = 5;

const Drawing& Floor() { return Drawing::Get("squirrel_floor"); }
const Drawing& Garden() { return Drawing::Get("squirrel_garden"); }

// One template serves leaves, things and rubbish alike; the image given here is replaced when
// SetObjectType picks the kind.
void BuildPiece(SceneObject& root) {
  root.name = "floor piece";
  root.Add<SquirrelObject>().selfSprite = AddSprite(root, Floor(), "leaf_1");
}

// The clod does not know its pool yet; SquirrelDirtyController sets that link after building it.
void BuildClod(SceneObject& root) {
  root.name = "clod";
  AddSprite(root, Garden(), "clod");
  root.Add<SquirrelDirty>();
}

void BuildDrop(SceneObject& root) {
  root.name = "drop";
  root.Add<SquirrelDrop>().selfSprite = AddSprite(root, Garden(), "drop");
}

void AddFloor(Autumn_Animals_Squirrel& squirrel) {
  SceneObject& root = squirrel.Object();
  auto& floor = root.AddChild("floor").Add<SquirrelLeafController>();
  floor.prefab_Leaf = BuildPiece;
  // The camera point is read right here, so the root must already carry its AnimalsListener.
  floor.cameraPositionPoint = root.Get<AnimalsListener>()->camPointPositionGO;
  floor.script_MovingObjectController = floor.Object().Add<MovingObjectController>();
  floor.script_MovingObjectController->touchType = touchType::touchTestBy_mesh;
  floor.script_MovingObjectController->isUseZorderItem = false;
  squirrel.script_SquirrelLeafController = floor;

  auto& basket = root.AddChild("basket").Add<SquirrelForestBucket>();
  SceneObject& front = basket.Object().AddChild("front", {0, 0, kBasketFront});
  auto& sizes = basket.Object().Add<objectSizeGetter>();
  // Both halves are measured, and the catching area and the hiding place below the view follow
  // from that size.
  sizes.spritesArray = {
      AddSprite(basket.Object().AddChild("back", {0, 0, kBasketBack}), Garden(), "basket_back"),
      AddSprite(front, Garden(), "basket")};
  basket.script_objectSizeGetter = sizes;
  for (int i = 1; i <= kRestingPlaces; ++i) {
    // The marks are basket_spot_1 to basket_spot_5, and the drawing must hold each of them. As
    // children of the basket they move with it.
    basket.list_ObjectPoints.push_back(
        AddMark(basket.Object(), Garden(), "basket_spot_" + std::to_string(i)));
  }
  squirrel.script_SquirrelForestBucket = basket;
}

void AddGarden(Autumn_Animals_Squirrel& squirrel, const Drawing& drawing, Vec2 raised) {
  SceneObject& root = squirrel.Object();
  // Shifted by the same amount as the squirrel's own drawing, so the hole keeps its place in front
  // of him.
  auto& ground = root.AddChild("dig spot", {raised + drawing.PlaceOf("hole_point"), kDigSpotZ})
                     .Add<SquirrelGroundController>();
  SceneObject& hole = ground.Object().AddChild("hole");
  // Only this child is scaled. Scaling the dig spot instead would make the ring and the flower
  // grow with the hole.
  hole.SetLocalScale({kHoleStartScale, kHoleStartScale, 1});
  ground.selfSprite = AddSprite(hole, Garden(), "hole");
  auto& ring = ground.Object().AddChild("ring", {0, 0, kRingBehind}).Add<SquirrelGroundFade>();
  ring.selfSprite = AddSprite(ring.Object(), Garden(), "hole_mark");
  // The ground calls FadeStop through this link when the hole is done.
  ground.script_SquirrelGroundFade = ring;
  squirrel.script_SquirrelGroundController = ground;

  auto& clods = root.AddChild("clods").Add<SquirrelDirtyController>();
  clods.prefab_DirtyScript = BuildClod;
  squirrel.script_SquirrelDirtyController = clods;

  // The seed is made before the can, which needs a reference to it below.
  auto& seed = AddPiece<SquirrelGrain>(squirrel, MEDICAL_ITEMS_TYPE::grain, Garden(), "grain_1");
  // The flower hangs on the dig spot and not on the seed, which shrinks to nothing as the flower
  // comes up and would take it along.
  SceneObject& flower = ground.Object().AddChild("flower", {0, 0, kFlowerInFront});
  seed.flowerAnim = AddSkeleton(flower, Drawing::Get("squirrel_flower"));

  auto& can = AddPiece<SquirrelWateringCanController>(squirrel, MEDICAL_ITEMS_TYPE::watering_can, Garden(),
                                                      "watering_can");
  for (int i = 1; i <= kSpouts; ++i) {
    can.list_WorkPoints.push_back(AddMark(can.Object(), Garden(), "spout_" + std::to_string(i)));
  }
  can.prefab_Drop = BuildDrop;
  can.script_SquirrelGrain = seed;
}

}  // namespace

// The offset that brings the drawing's road_point to the root's origin: with the point at (10,
// -120), everything shifts by (-10, 120).
Vec2 SquirrelRaised() { return -Drawing::Get("squirrel").PlaceOf("road_point"); }

void BuildSquirrel(SceneObject& root) {
  const Drawing& drawing = Drawing::Get("squirrel");
  auto& squirrel = root.Add<Autumn_Animals_Squirrel>();
  const Vec2 raised = SquirrelRaised();
  // The same offset goes to the animal here and to the garden below; different values would part
  // the hole from the squirrel.
  squirrel.script_Autumn_Animals_SquirrelAnimation =
      DressAnimal<Autumn_Animals_SquirrelAnimation>(squirrel, ANIMAL_TYPE::AUTUMN_SQUIRREL, drawing, raised);
  AddBag(squirrel);
  AddBucket(squirrel);
  AddGardenTool<InstrumentRake>(squirrel, MEDICAL_ITEMS_TYPE::rake, "rake", "rake_point");
  AddGardenTool<InstrumentShovel>(squirrel, MEDICAL_ITEMS_TYPE::shovel, "shovel", "shovel_point");
  AddFloor(squirrel);
  AddGarden(squirrel, drawing, raised);
}

}  // namespace pip
