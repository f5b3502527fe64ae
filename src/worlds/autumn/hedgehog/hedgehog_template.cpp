/*
 * Assembles the hedgehog from its drawings and links its parts. BuildHedgehog dresses the animal
 * first, then hangs the tufts on its body and the plate on its root, and adds the jar controller.
 * BuildFur and BuildPot are not run here: they are handed over as templates, from which the
 * controllers make tufts and jars later.
 */
#include "worlds/autumn/hedgehog/hedgehog_template.h"

#include "engine/assembly.h"
#include "framework/stage/depth.h"
#include "journey/animals/animal_template.h"
#include "worlds/autumn/hedgehog/hedgehog.h"

namespace pip {

namespace {

// From the hedgehog's root, which stands with the animals.
constexpr float kFurZ = -0.3f;
constexpr float kFurStep = -0.02f;      // a lower tuft is nearer, so that a microbe rises in front of it
// Must stay smaller than the size of kFurStep. The first two tufts lie at -0.30 and -0.32, so the
// second one's microbe lies at -0.31: behind its own tuft, yet in front of the higher one that it
// rises across.
constexpr float kMicrobeInFur = 0.01f;  // behind its own tuft
constexpr float kBurstInFront = -0.05f;
// The depths are those of the stage, but the plate is a child of the root, so the animals' own
// depth is taken off.
constexpr float kPlateZ = (depth::kRows + depth::kTools) / 2 - depth::kAnimals;  // between keys and tools
constexpr float kOnPlate = -depth::kStep;
constexpr float kLidInFront = -0.05f;

const Drawing& Props() { return Drawing::Get("hedgehog_props"); }

void BuildFur(SceneObject& root) {
  root.name = "fur";
  auto& fur = root.Add<HedgehogFur>();
  fur.selfSprite = AddSprite(root, Props(), "fur_1");

  SceneObject& germ = root.AddChild("microbe", {0, 0, kMicrobeInFur});
  auto& microbe = germ.Add<HedgehogMicrobe>();
  microbe.selfSprite = AddSprite(germ, Props(), "microb_1");
  // Microbe and tuft refer to each other, so that either can be reached from the other.
  microbe.script_HedgehogFur = fur;
  fur.script_HedgehogMicrobe = microbe;

  SceneObject& puff = root.AddChild("burst", {0, 0, kBurstInFront});
  Skeleton& burst = Skeleton::AddTo(puff, Drawing::Get("hedgehog_bung"));
  puff.Add<HedgehogFurBung>().selfAnim = burst;
  fur.furBungAnim = burst;
  // Switched off from the start, so that no burst is seen on a whole tuft.
  puff.SetActive(false);
}

void BuildPot(SceneObject& root) {
  root.name = "jar";
  auto& pot = root.Add<HedgehogPot>();
  pot.selfSprite = AddSprite(root, Props(), "pot");
  pot.coverSprite = AddSprite(root.AddChild("lid", {0, 0, kLidInFront}), Props(), "cover_1");
}

HedgehogFurController& AddFur(Autumn_Animals_Hedgehog& hedgehog, const Drawing& drawing) {
  // The tufts ride on the body, so that they hop and shiver with it. Their marks are measured from the
  // origin.
  SceneObject& body = hedgehog.selfAnim->FindBone("body")->Object();
  auto& fur = body.AddChild("fur", {-drawing.Part("body").position, 0}).Add<HedgehogFurController>();
  fur.script_MovingObjectController = hedgehog.script_MovingObjectController;
  fur.prefab_Fur = BuildFur;
  // The lower the tuft, the nearer.
  auto marks = drawing.MarksStartingWith("fur_");
  // Sorted from the highest y down, because the loop below brings each mark nearer than the one
  // before it. Light and dark marks are sorted together, so the depths hold across both lists; a
  // mark not named as light goes to the dark ones.
  std::ranges::sort(marks,
                    [](const DrawingMark* a, const DrawingMark* b) { return a->Point().y > b->Point().y; });
  float z = kFurZ;
  for (const DrawingMark* mark : marks) {
    Ref<SceneObject> place = AddMark(fur.Object(), drawing, mark->name, z);
    (mark->name.starts_with("fur_light_") ? fur.lightFurPosArr : fur.darkFurPosArr).push_back(place);
    z += kFurStep;
  }
  return fur;
}

HedgehogPlate& AddPlate(SceneObject& root) {
  SceneObject& object = root.AddChild("plate", {0, 0, kPlateZ});
  auto& plate = object.Add<HedgehogPlate>();
  plate.selfSprite = AddSprite(object, Props(), "plate");
  for (const DrawingMark* spot : Props().MarksStartingWith("plate_spot_")) {
    plate.list_MicrobePosition.push_back(AddMark(object, Props(), spot->name, kOnPlate));
  }
  return plate;
}

}  // namespace

void BuildHedgehog(SceneObject& root) {
  const Drawing& drawing = Drawing::Get("hedgehog");
  auto& hedgehog = root.Add<Autumn_Animals_Hedgehog>();
  // Has to come before AddFur, which reads the hedgehog's skeleton and its drag controller.
  hedgehog.script_Autumn_Animals_HedgehogAnimation =
      DressAnimal<Autumn_Animals_HedgehogAnimation>(hedgehog, ANIMAL_TYPE::AUTUMN_HEDGEHOG, drawing);
  hedgehog.script_HedgehogFurController = AddFur(hedgehog, drawing);
  // On the root and not on the body, so that the plate does not hop and shiver with the hedgehog
  // as the tufts do.
  hedgehog.script_HedgehogPlate = AddPlate(root);
  hedgehog.script_HedgehogPotController = root.Add<HedgehogPotController>();
  hedgehog.script_HedgehogPotController->prefab_Pot = BuildPot;
}

}  // namespace pip
