/*
 * Puts the turtle together in code. BuildTurtle dresses the mother and gives her one child object
 * for each task, with controllers wired to one another and to her animation. The smaller builders
 * are handed over as templates, from which the tasks make their hills, eggs, hatchlings, buckets
 * and things while they run, so each has to set every link that its component relies on.
 */
#include "worlds/sea/turtle/turtle_template.h"

#include "engine/assembly.h"
#include "journey/animals/animal_template.h"
#include "worlds/sea/turtle/turtle.h"

namespace pip {

namespace {

constexpr float kHatchlingScale = 0.4f;
constexpr float kHalvesInFront = -0.01f;
constexpr float kBucketFront = -0.2f;  // in front of what drops into the bucket

const Drawing& Props() { return Drawing::Get("turtle_props"); }
const Drawing& EggDrawing() { return Drawing::Get("turtle_egg"); }

void BuildHill(SceneObject& root) {
  root.name = "sand hill";
  auto& hill = root.Add<TortoiseSland>();
  hill.selfSprite = AddSprite(root, Props(), "sand_hill");
}

void BuildEgg(SceneObject& root) {
  root.name = "egg";
  auto& egg = root.Add<TortoiseEgg>();
  egg.selfSprite = AddSprite(root, EggDrawing(), "egg");
  // The order counts: the egg picks each half's flight by its index, so the first goes left and
  // the second right.
  for (const char* half : {"egg_part_1", "egg_part_2"}) {
    egg.eggPartSprite.push_back(AddPart(root, EggDrawing(), half, kHalvesInFront));
  }
}

void BuildHatchling(SceneObject& root) {
  root.name = "hatchling";
  root.SetLocalScale({kHatchlingScale, kHatchlingScale, 1});
  auto& child = root.Add<TortoiseChild>();
  // The hatchling uses the same drawing as its mother, only at 0.4 of the size.
  Skeleton& skeleton = AddSkeleton(root, Drawing::Get("turtle"));
  auto& animation = root.Add<Sea_Animals_TortoiseAnimation>();
  animation.selfAnim = skeleton;
  child.script_Sea_Animals_TortoiseAnimation = animation;
}

void BuildBucket(SceneObject& root) {
  root.name = "bucket";
  auto& bucket = root.Add<TortoiseBucket>();
  // Shell pictures match the type a bucket has by default; SetSelfType changes them for the other
  // kinds.
  bucket.spriteBack = AddSprite(root.AddChild("back"), Props(), "bin2_shell");
  bucket.spriteFront = AddSprite(root.AddChild("front", {0, 0, kBucketFront}), Props(), "bin1_shell");
  bucket.script_objectSizeGetter = root.Add<objectSizeGetter>();
  // Only the front is listed, so the back does not count towards the bucket's size.
  bucket.script_objectSizeGetter->spritesArray = {bucket.spriteFront};
}

void BuildThing(SceneObject& root) {
  root.name = "thing to sort";
  root.Add<TortoiseBucketObject>().selfSprite = AddSprite(root, Props(), "shell1");
}

}  // namespace

void BuildTurtle(SceneObject& root) {
  auto& turtle = root.Add<Sea_Animals_Tortoise>();
  auto& mother =
      DressAnimal<Sea_Animals_TortoiseAnimation>(turtle, ANIMAL_TYPE::SEA_TURTLE, Drawing::Get("turtle"));
  turtle.script_Sea_Animals_TortoiseAnimation = mother;

  // Each stage has its own controllers, so that their bindings and the base's stay apart.
  SceneObject& hatching = root.AddChild("hatching");
  auto& pool = hatching.Add<TortoiseObjectPool>();
  pool.prefab_Sland = BuildHill;
  pool.prefab_Egg = BuildEgg;
  pool.prefab_ChildTortoise = BuildHatchling;
  auto& hills = hatching.Add<TortoiseSlandController>();
  hills.script_TortoiseObjectPool = pool;
  hills.script_MainTortoiseAnimation = mother;
  hills.script_TouchableObjectController = hatching.Add<TouchableObjectController>();
  hills.script_TouchableObjectController->useTouchBy = touchType::touchTestBy_mesh;
  // The controller passes a tap to the first touched object alone, so where hill and egg overlap
  // the front one has to come first.
  hills.script_TouchableObjectController->touchObjectReturn =
      TouchableObjectController::TOUCH_OBJECT_RETURN::z_order_front;
  turtle.script_TortoiseSlandController = hills;

  SceneObject& sorting = root.AddChild("sorting");
  auto& buckets = sorting.Add<TortoiseBucketController>();
  buckets.prefab_Bucket = BuildBucket;
  buckets.prefab_BucketObject = BuildThing;
  // Both tasks drive this one animation, so the mother reacts to either.
  buckets.script_Sea_Animals_TortoiseAnimation = mother;
  buckets.script_MovingObjectController = sorting.Add<MovingObjectController>();
  buckets.script_MovingObjectController->touchType = touchType::touchTestBy_mesh;
  turtle.script_TortoiseBucketController = buckets;
}

}  // namespace pip
