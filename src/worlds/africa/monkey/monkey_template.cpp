/*
 * Builds the monkey's scene under one root: the animal, the cage with its locks, the pacing and
 * the box of candies. BuildMonkey creates the components and fills in the references between them,
 * which their own code uses without checking. Places come from marks in the drawings, and depths
 * from the constants below, which put the monkey between the back and the front of the cage.
 */
#include "worlds/africa/monkey/monkey_template.h"

#include "engine/assembly.h"
#include "journey/animals/animal_template.h"
#include "worlds/africa/monkey/monkey.h"

namespace pip {

namespace {

// From the monkey.
constexpr float kBackZ = 0.3f;
constexpr float kFrontZ = -0.3f;
constexpr float kLockZ = -0.6f;
constexpr float kPieceOnPiece = -0.005f;

const Drawing& Cage() { return Drawing::Get("monkey_cage"); }
const Drawing& Locks() { return Drawing::Get("monkey_locks"); }

// Serves as the cage's prefab_Key. The picture is only a first one, as SetSelfKeyId replaces it
// when a key is made.
void BuildKey(SceneObject& root) {
  root.name = "key";
  root.Add<MonkeyKey>().selfSprite = AddSprite(root, Locks(), "key1");
}

// The lock's object is where it hangs, so that it swings from there when it opens.
MonkeyLock& AddLock(SceneObject& frame, const DrawingMark& place) {
  auto& lock = AddMark(frame, Cage(), place.name, kLockZ).Add<MonkeyLock>();
  // Shifted back by the hook's place in the drawing, so that the hook lies on the lock's origin
  // and the tilt turns around it.
  SceneObject& body = lock.Object().AddChild("body", {-Locks().Mark("hook").Point(), 0});
  lock.spriteLockBottom = AddSprite(body, Locks(), "lock1");
  lock.spriteLockTop = AddFollower(body, Locks(), "shackle", -kPieceOnPiece);
  return lock;
}

void AddSide(SceneObject& frame, std::string_view prefix, float z) {
  for (const DrawingPart* part : Cage().PartsStartingWith(prefix)) {
    AddPart(frame, Cage(), part->name, z);
    // Gives the pieces of a side different depths, so that they don't share one: three front
    // pieces lie at -0.3, -0.305 and -0.31.
    z += kPieceOnPiece;
  }
}

// The cage's object is at its middle, from where its fall takes all of it out of view.
MonkeyCageController& AddCage(SceneObject& root) {
  auto& cage = AddMark(root, Cage(), "cage_middle").Add<MonkeyCageController>();
  // Takes the cage's own offset back out, so that pieces and locks can be placed by their
  // coordinates in the drawing.
  SceneObject& frame = cage.Object().AddChild("frame", {-Cage().PlaceOf("cage_middle"), 0});
  AddSide(frame, "back_", kBackZ);
  AddSide(frame, "front_", kFrontZ);
  for (const DrawingMark* place : Cage().MarksStartingWith("lock_")) {
    cage.list_Lock.push_back(AddLock(frame, *place));
  }
  cage.prefab_Key = BuildKey;
  return cage;
}

}  // namespace

void BuildMonkey(SceneObject& root) {
  const Drawing& drawing = Drawing::Get("monkey");
  auto& monkey = root.Add<Africa_Animals_Monkey>();
  monkey.script_Africa_Animals_MonkeyAnimation =
      DressAnimal<Africa_Animals_MonkeyAnimation>(monkey, ANIMAL_TYPE::AFRICA_MONKEY, drawing);
  monkey.script_MonkeyCageController = AddCage(root);

  SceneObject& body = monkey.selfAnim->Object();
  // The body is what moves, not the root, so the cage stays put while the monkey paces.
  body.SetLocalPosition({Cage().PlaceOf("monkey_start"), 0});
  monkey.script_MonkeyMove = body.Add<MonkeyMove>();
  monkey.script_MonkeyMove->script_Africa_Animals_Monkey = monkey;
  monkey.monkeyCollider2d = AddOutline(body, drawing, "outline");

  monkey.script_MonkeyGiftBox = root.AddChild("gift_box").Add<MonkeyGiftBox>();
  DressGiftBox(*monkey.script_MonkeyGiftBox, "gift_box", GiftBoxController::GIFT_TYPE::candy,
               "monkey_candies");
}

}  // namespace pip
