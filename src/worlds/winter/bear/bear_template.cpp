/*
 * Builds the bear's object tree and wires its parts together. The order of the steps matters: the
 * animation comes first because both tasks copy its reference, and the den comes before them
 * because the stone spots and the bedding hang from its back sprite. Places are looked up by name
 * in the drawings, so the names built here must match those. The stones, their spots and the den's
 * front start switched off.
 */
#include "worlds/winter/bear/bear_template.h"

#include <string>

#include "engine/assembly.h"
#include "framework/stage/depth.h"
#include "journey/animals/animal_template.h"
#include "journey/medical/garden_tools_template.h"
#include "journey/medical/instrument_shovel.h"
#include "journey/medical/kit_template.h"
#include "worlds/winter/bear/bear.h"

namespace pip {

namespace {

constexpr int kStones = 5;
constexpr int kBeddingPoints = 7;
// A smaller z is nearer to the viewer, so positive offsets lie behind and negative ones in front.
constexpr float kDenBehind = 0.5f;                         // behind him, and still nearer than the snow
constexpr float kOnTheDen = -depth::kSmallStep;            // the spots and the bedding, on the den
constexpr float kLyingInFront = -0.2f;                     // of the den, the bedding and the placed things
// A difference of two layers, because it is used as a local depth below the bear and not as a
// depth in the scene.
constexpr float kProps = depth::kTools - depth::kAnimals;  // the stones and the leaves, before him

const Drawing& Den() { return Drawing::Get("bear_den"); }
const Drawing& Props() { return Drawing::Get("bear_props"); }

// A template for prefab_Dirt: it is stored here and run for each clod that is made, not while the
// bear is built.
void BuildClod(SceneObject& root) {
  root.name = "clod";
  AddSprite(root, Props(), "bear_clod");
  root.Add<BearDirt>();
}

void BuildLeaf(SceneObject& root) {
  root.name = "leaf";
  root.Add<BearLeaf>().selfSprite = AddSprite(root, Props(), "leaf_1");
}

// Each task gets a drag of its own. The handlers are set by assignment, so with a shared one the
// stones and the leaves would replace each other's.
MovingObjectController& AddDrag(SceneObject& task) {
  auto& drag = task.Add<MovingObjectController>();
  drag.touchType = touchType::touchTestBy_mesh;
  return drag;
}

BearDenController& AddDen(Winter_Animals_Bear& bear, Vec2 place) {
  SceneObject& root = bear.Object();
  auto& den = root.AddChild("den", {place, kDenBehind}).Add<BearDenController>();
  den.spriteDenBack = AddSprite(den.Object().AddChild("hole"), Den(), "den");
  den.prefab_Dirt = BuildClod;
  bear.bearPositionGO = AddMark(den.spriteDenBack->Object(), Den(), "bear_bed", kLyingInFront);
  bear.script_BearDenController = den;
  // One step nearer than the bed mark, so that the den's front covers the bear when he lies there.
  SceneObject& front = den.spriteDenBack->Object().AddChild("front", {0, 0, kLyingInFront - depth::kStep});
  AddSprite(front, Den(), "den_front");
  front.SetActive(false);
  bear.denFrontGO = front;
  return den;
}

void AddStones(Winter_Animals_Bear& bear, const Drawing& drawing, const BearDenController& den) {
  SceneObject& task = bear.Object().AddChild("stones");
  auto& stones = task.Add<BearStonesController>();
  stones.script_MovingObjectController = AddDrag(task);
  stones.script_Winter_Animals_BearAnimation = bear.script_Winter_Animals_BearAnimation;
  // One set of spots serves all the stones. Each stone gets its own copy of the list but the same
  // objects, so a stone fits any free spot, and a spot destroyed by one is gone for the others.
  std::vector<Ref<SceneObject>> spots;
  for (int i = 1; i <= kStones; ++i) {
    SceneObject& spot =
        AddMark(den.spriteDenBack->Object(), Den(), "stone_spot_" + std::to_string(i), kOnTheDen);
    AddSprite(spot, Den(), "stone_spot");
    spot.SetActive(false);
    spots.push_back(spot);
  }
  for (int i = 1; i <= kStones; ++i) {
    const Vec2 place = drawing.PlaceOf("stone_place_" + std::to_string(i));
    SceneObject& object = task.AddChild("stone " + std::to_string(i), {place, kProps});
    auto& stone = object.Add<BearStone>();
    stone.selfSprite = AddSprite(object, Props(), "stone_" + std::to_string(i));
    stone.spriteHelp = AddSprite(object.AddChild("glow", {0, 0, depth::kSmallStep}), Props(), "stone_glow");
    stone.list_PositionsGO = spots;
    // Off until Show, which switches it on. The place given above is also the one it rises to, so
    // it must be set before then.
    object.SetActive(false);
    stones.list_Stones.push_back(stone);
  }
  bear.script_BearStonesController = stones;
}

void AddLeaves(Winter_Animals_Bear& bear, const Drawing& drawing, const BearDenController& den) {
  SceneObject& task = bear.Object().AddChild("leaves", {drawing.PlaceOf("leaf_heap"), kProps});
  auto& leaves = task.Add<BearLeafController>();
  leaves.script_MovingObjectController = AddDrag(task);
  leaves.script_Winter_Animals_BearAnimation = bear.script_Winter_Animals_BearAnimation;
  leaves.prefab_Leaf = BuildLeaf;
  // The bedding is only a frame for the leaves: the finished den shows its floor.
  SceneObject& bedding = den.spriteDenBack->Object().AddChild("bedding", {0, 0, kOnTheDen});
  leaves.leafPoinContainer = AddSprite(bedding, Den(), "bedding");
  // Hidden by its alpha and not switched off, so the bedding and the points below it stay active.
  leaves.leafPoinContainer->colour = Colour::White(0);
  // The objects below the bedding count as its points, so anything else added there would be taken
  // for one.
  for (int i = 1; i <= kBeddingPoints; ++i) AddMark(bedding, Den(), "bed_point_" + std::to_string(i));
  bear.script_BearLeafController = leaves;
}

}  // namespace

void BuildBear(SceneObject& root) {
  const Drawing& drawing = Drawing::Get("bear");
  auto& bear = root.Add<Winter_Animals_Bear>();
  bear.script_Winter_Animals_BearAnimation =
      DressAnimal<Winter_Animals_BearAnimation>(bear, ANIMAL_TYPE::WINTER_BEAR, drawing);
  AddBag(bear);
  AddGardenTool<InstrumentShovel>(bear, MEDICAL_ITEMS_TYPE::shovel, "shovel", "shovel_point");
  const BearDenController& den = AddDen(bear, drawing.PlaceOf("den_point"));
  AddStones(bear, drawing, den);
  AddLeaves(bear, drawing, den);
}

}  // namespace pip
