/*
 * Assembles the ant's scene on a given root: her puppet, the castle with its five parts and their
 * outlines, the lock, and the marks for heap, door and window. The puppet is dressed first,
 * because the castle copies the reference to her animation while it is being built. Snowflakes are
 * not built here; the ant only receives the function that makes one.
 */
#include "worlds/winter/ant/ant_template.h"

#include <string>

#include "engine/assembly.h"
#include "framework/stage/depth.h"
#include "journey/animals/animal_template.h"
#include "worlds/winter/ant/ant.h"

namespace pip {

namespace {

// From the ant's root. She walks in front of her castle, and steps just behind it at her door.
constexpr float kAntZ = -1.05f;
// Smaller depths lie nearer the viewer. The lock, 0.03 in front of the castle, comes to -1.03 from
// the ant's root, which is still behind the ant at -1.05.
constexpr float kCastleZ = -1;
constexpr float kLockZ = -0.03f;  // from the castle
constexpr float kPartOnShadow = -depth::kHairStep;
constexpr float kPatternOnLock = -depth::kHairStep;
constexpr int kParts = 5;
// The gate, a wall and the roof lie tilted in the heap; at least one part must lie upright.
constexpr bool kTilted[kParts] = {true, false, true, false, true};

const Drawing& Castle() { return Drawing::Get("ant_castle"); }

void BuildSnowflake(SceneObject& root) {
  // The first image only fills the sprite; the flake swaps it for one of its own pattern when it
  // starts.
  root.name = "snowflake";
  root.Add<AntSnowflake>().selfSprite = AddSprite(root, Drawing::Get("ant_snowflakes"), "snowflake_1");
}

// Numbers start at 1 to match the image names, so part 1 reads kTilted[0]. The component sits on
// the parent of the dragged sprite, which is where AntCastleController::HeldPart looks for it.
AntCastlePart& AddCastlePart(SceneObject& castle, int number) {
  const std::string n = std::to_string(number);
  auto& part = castle.AddChild("part_" + n).Add<AntCastlePart>();
  part.spriteShadow = AddPart(part.Object(), Castle(), "castle_shadow_" + n);
  part.spritePart = AddPart(part.Object(), Castle(), "castle_part_" + n, kPartOnShadow);
  part.isPartsRotation = kTilted[number - 1];
  return part;
}

AntCastleLock& AddLock(SceneObject& castle) {
  Sprite& body = AddPart(castle, Castle(), "lock", kLockZ);
  // The component goes on the lock sprite's own object, so that moving or hiding the lock carries
  // the sprite along.
  auto& lock = body.Object().Add<AntCastleLock>();
  lock.spriteLock = body;
  lock.spritePattern = AddFollower(body.Object(), Castle(), "lock_pattern", kPatternOnLock);
  return lock;
}

AntCastleController& AddCastle(Winter_Animals_Ant& ant, const Drawing& drawing) {
  auto& castle = AddMark(ant.Object(), drawing, "castle_point", kCastleZ).Add<AntCastleController>();
  SceneObject& object = castle.Object();
  for (int k = 1; k <= kParts; ++k) castle.list_Parts.push_back(AddCastlePart(object, k));
  castle.script_AntCastleLock = AddLock(object);
  castle.partStartPosGO = AddMark(object, Castle(), "parts_point");
  castle.doorPosGO = AddMark(object, Castle(), "door_point");
  castle.windowPosGO = AddMark(object, Castle(), "window_point");
  castle.script_MovingObjectController = object.Add<MovingObjectController>();
  castle.script_MovingObjectController->touchType = touchType::touchTestBy_mesh;
  // This copies the reference as it stands, so the ant's animation must be set before AddCastle is
  // called.
  castle.script_Winter_Animals_AntAnimation = ant.script_Winter_Animals_AntAnimation;
  return castle;
}

}  // namespace

void BuildAnt(SceneObject& root) {
  const Drawing& drawing = Drawing::Get("ant");
  auto& ant = root.Add<Winter_Animals_Ant>();
  ant.script_Winter_Animals_AntAnimation =
      DressAnimal<Winter_Animals_AntAnimation>(ant, ANIMAL_TYPE::WINTER_ANT, drawing);
  SceneObject& body = ant.selfAnim->Object();
  body.SetLocalPosition({body.LocalPosition().xy(), kAntZ});
  ant.script_AntCastleController = AddCastle(ant, drawing);
  ant.prefab_Snowflake = BuildSnowflake;
}

}  // namespace pip
