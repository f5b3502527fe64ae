/*
 * Builds the wolf as a tree of scene objects and fills in the references his components work
 * through. BuildWolf dresses the body first, then adds the close-up of the head with its teeth,
 * particles and sparkles, and then the kit of tools. Places come from named parts and marks in the
 * drawings, so a name used here must exist there. Stuck items, fillings, chips and bubbles are
 * handed over as templates, to be made when they are needed.
 */
#include "worlds/autumn/wolf/wolf_template.h"

#include <string>

#include "engine/assembly.h"
#include "framework/stage/depth.h"
#include "journey/animals/animal_template.h"
#include "journey/medical/kit_template.h"
#include "journey/medical/medical_drilling_machine.h"
#include "journey/medical/medical_odontolith.h"
#include "journey/medical/medical_toothbrush.h"
#include "journey/medical/medical_toothpaste.h"
#include "journey/medical/medical_tweezers.h"
#include "worlds/autumn/wolf/wolf.h"

namespace pip {

namespace {

// His body stands back on the road, so that his walk up to the bat ends on it.
constexpr float kHolderHeight = 130;
// Depths from the close-up: teeth, then what is on them, then what is stuck between them.
constexpr float kToothZ = -depth::kStep;
constexpr float kOnToothZ = -depth::kStep;
// A lower z is nearer the viewer, so stuck things lie in front of the teeth, flying particles in
// front of those, and sparkles in front of them all.
constexpr float kStuckZ = -4 * depth::kStep;
constexpr float kParticalsZ = -5 * depth::kStep;
constexpr float kSparklesZ = -6 * depth::kStep;
constexpr float kJawZ = depth::kSmallStep;  // behind the hinge
// Negative, so that the paste lies just in front of the brush, where the jaws of the tweezers go
// behind.
constexpr float kPasteZ = -depth::kSmallStep;

const Drawing& Tools() { return Drawing::Get("wolf_tools"); }
const Drawing& Bits() { return Drawing::Get("wolf_bits"); }
const Drawing& Teeth() { return Drawing::Get("wolf_teeth"); }

// A sprite on an object of its own at a mark of the teeth, which then goes with the tooth.
Sprite& AddOnTooth(SceneObject& head, SceneObject& tooth, const std::string& mark, const char* image) {
  SceneObject& place = AddMark(head, Teeth(), mark, kOnToothZ);
  place.SetParent(tooth);
  return AddSprite(place, Bits(), image);
}

void AddTeeth(WolfMouthController& mouth, SceneObject& head) {
  // The drawing decides how many teeth there are. Each part needs a mark of the same name with
  // "_spot" added, where its hole and its problem are put.
  for (const DrawingPart* part : Teeth().PartsStartingWith("tooth_")) {
    Sprite& sprite = AddPart(head, Teeth(), part->name, kToothZ);
    auto& tooth = sprite.Object().Add<WolfTooth>();
    tooth.selfSprite = sprite;
    // WolfTooth::OnCreate switches the hole off through this reference, so it has to be filled in
    // before that runs.
    tooth.cariesSprite = AddOnTooth(head, sprite.Object(), part->name + "_spot", "hole");
    // The stone is only a first picture: SetProblems changes it to suit the problem, or switches
    // the overlay off when there is none.
    tooth.spriteProblem = AddOnTooth(head, sprite.Object(), part->name + "_spot", "stone");
    mouth.list_Tooth.push_back(tooth);
  }
  for (const DrawingMark* mark : Teeth().MarksStartingWith("item_pos_")) {
    mouth.list_ItemsPos.push_back(AddMark(head, Teeth(), mark->name, kStuckZ));
  }
}

void BuildItem(SceneObject& root) {
  root.name = "stuck";
  auto& item = root.Add<WolfItem>();
  item.selfSprite = AddSprite(root, Bits(), "item_1");
}

template <class Partical>
Template ParticalOf(const char* image) {
  // The template keeps the bare pointer, so the text must live as long as the template does;
  // string literals do.
  return [image](SceneObject& root) {
    root.name = image;
    // The pool's Take looks for this component on what the template has built and uses it
    // unchecked, so it must be on the root itself.
    root.Add<Partical>().selfSprite = AddSprite(root, Bits(), image);
  };
}

void BuildFilling(SceneObject& root) {
  root.name = "filling";
  root.Add<WolfFilling>().selfSprite = AddSprite(root, Bits(), "filling_1");
}

MagicStarCloud& AddSparkles(SceneObject& head) {
  SceneObject& cloud = head.AddChild("sparkles", {0, 0, kSparklesZ});
  for (const DrawingMark* mark : Teeth().MarksStartingWith("sparkle_")) {
    // The sparkles are children of the cloud, so switching the cloud on or off does the same for
    // all of them.
    AddSprite(AddMark(cloud, Teeth(), mark->name), Bits(), "sparkle");
  }
  cloud.SetActive(false);
  return cloud.Add<MagicStarCloud>();
}

void AddCloseUp(Autumn_Animals_Wolf& wolf, const Drawing& body) {
  const Drawing& drawing = Drawing::Get("wolf_head");
  SceneObject& closeUp = wolf.Object().AddChild("close_up", {body.PlaceOf("camera_point"), 0});
  // Shifting the head back by its view centre puts that point on the origin of the close-up. With
  // a view centre of (40, 25) the head goes to (-40, -25), and the point lands on (0, 0).
  SceneObject& head = closeUp.AddChild("head", {-drawing.PlaceOf("view_centre"), 0});
  auto& face = head.Add<Autumn_Animals_WolfAnimation>();
  face.selfAnim = AddSkeleton(head, drawing);
  wolf.script_Autumn_Animals_WolfAnimationHead = face;

  auto& mouth = closeUp.Add<WolfMouthController>();
  // The face and the mouth drive the same skeleton, so this must come after the face has been
  // given it.
  mouth.selfAnim = face.selfAnim;
  mouth.prefab_Item = BuildItem;
  AddTeeth(mouth, head);
  auto& particals = head.AddChild("particals", {0, 0, kParticalsZ}).Add<WolfParticalController>();
  // The picture is the one for dirt; SetProblemType changes it when the chip is to be caries.
  particals.prefab_Dirty = ParticalOf<WolfParticalDirty>("dirty_part_1");
  particals.prefab_Bubble = ParticalOf<WolfParticalBubble>("bubble");
  mouth.script_WolfParticalController = particals;

  wolf.script_MagicStarCloud = AddSparkles(head);
  wolf.script_WolfMouthController = mouth;
  // Switched off last, once everything in it is built and linked.
  closeUp.SetActive(false);
}

void AddKit(Autumn_Animals_Wolf& wolf) {
  AddBag(wolf);
  AddCap(wolf);

  // Each jaw turns about the hinge, on an object of its own.
  auto& tweezers = AddPiece<MedicalTweezers>(wolf, MEDICAL_ITEMS_TYPE::tweezers, Tools(), "tweezers");
  SceneObject& pair = tweezers.Object();
  tweezers.selfSprite = AddFollower(pair, Tools(), "tweezers_up", kJawZ);
  tweezers.downTweezerSprite = AddFollower(pair, Tools(), "tweezers_down", kJawZ);
  tweezers.workPointGO = AddMark(pair, Tools(), "tweezers_tip");

  auto& scaler = AddPiece<MedicalOdontolith>(wolf, MEDICAL_ITEMS_TYPE::odontolith, Tools(), "odontolith");
  scaler.workPointGO = AddMark(scaler.Object(), Tools(), "odontolith_tip");

  auto& brush = AddPiece<MedicalToothbrush>(wolf, MEDICAL_ITEMS_TYPE::toothbrush, Tools(), "toothbrush");
  // The brush, the tube and the drill spell this member workpointGO, while the tweezers and the
  // scaler have workPointGO.
  brush.workpointGO = AddMark(brush.Object(), Tools(), "toothbrush_bristles");
  brush.spriteToothPaste = AddFollower(brush.Object(), Tools(), "toothbrush_paste", kPasteZ);
  // With no height the paste is there but can't be seen; it shows once its y scale is raised.
  brush.spriteToothPaste->Object().SetLocalScale({1, 0, 1});

  auto& tube = AddPiece<MedicalToothpaste>(wolf, MEDICAL_ITEMS_TYPE::toothpaste, Tools(), "toothpaste");
  tube.workpointGO = AddMark(tube.Object(), Tools(), "toothpaste_nozzle");

  auto& drill = AddPiece<MedicalDrillingMachine>(wolf, MEDICAL_ITEMS_TYPE::drilling_machine, Tools(),
                                                 "drilling_machine");
  drill.workpointGO = AddMark(drill.Object(), Tools(), "drill_bit");
}

}  // namespace

void BuildWolf(SceneObject& root) {
  const Drawing& drawing = Drawing::Get("wolf");
  auto& wolf = root.Add<Autumn_Animals_Wolf>();
  // The lines below use the body's skeleton through wolf.selfAnim, so the dressing has to come
  // before the holder.
  wolf.script_Autumn_Animals_WolfAnimation =
      DressAnimal<Autumn_Animals_WolfAnimation>(wolf, ANIMAL_TYPE::AUTUMN_WOLF, drawing);
  SceneObject& holder = root.AddChild("holder", {0, kHolderHeight, 0});
  wolf.selfAnim->Object().SetParent(holder);
  // Clearing the local position after the change of parent puts the skeleton right on the holder,
  // 130 above the root, whatever offset it had before.
  wolf.selfAnim->Object().SetLocalPosition({});

  AddCloseUp(wolf, drawing);
  AddKit(wolf);
  wolf.prefab_Filling = BuildFilling;
}

}  // namespace pip
