/*
 * Assembles the jellyfish patient on one scene object: the dressed skeleton, the seaweed task in
 * front of her, the lift on her body, the mouth mark and the bag. The seaweed and the lift have
 * separate drag controllers, so each gesture has its own list of objects. Seaweed pieces and
 * tablets are not built here; their build functions are handed over as prefabs.
 */
#include "worlds/sea/jellyfish/jellyfish_template.h"

#include "engine/assembly.h"
#include "framework/stage/depth.h"
#include "journey/animals/animal_template.h"
#include "journey/medical/kit_template.h"
#include "worlds/sea/jellyfish/jellyfish.h"

namespace pip {

namespace {

// In front of her: the seaweed, one piece over another.
constexpr float kAlgaeZ = -0.3f;
// The pattern's picture lies on a tablet smaller than on her bell.
constexpr float kPatternOnATablet = 0.6f;

const Drawing& Puppet() { return Drawing::Get("jellyfish"); }
const Drawing& Tools() { return Drawing::Get("jellyfish_tools"); }

MovingObjectController& AddDrag(SceneObject& object, touchType by = touchType::touchTestBy_mesh) {
  auto& drag = object.Add<MovingObjectController>();
  drag.touchType = by;
  return drag;
}

void BuildAlga(SceneObject& root) {
  root.name = "algae";
  root.Add<JellyfishAlgae>().selfSprite = AddSprite(root, Tools(), "algae1");
}

void BuildTablet(SceneObject& root) {
  root.name = "tablet";
  auto& tablet = root.Add<JellyfishTablet>();
  tablet.tabletSprite = AddSprite(root, Tools(), "tablet_p");
  // A smaller z is nearer the viewer, so one step down lays the pattern over the tablet.
  SceneObject& pattern = AddMark(root, Tools(), "tablet_pattern", -depth::kStep);
  tablet.patternSprite = AddSprite(pattern, Puppet(), "Pattern");
  // A pattern picture 100 wide shows 60 wide here. Only the sprite is scaled, not its object.
  tablet.patternSprite->scale = {kPatternOnATablet, kPatternOnATablet};
}

void AddAlgae(Sea_Animals_Jellyfish& jellyfish) {
  SceneObject& task = AddMark(jellyfish.Object(), Puppet(), "algae_point", kAlgaeZ);
  task.name = "algae";
  auto& algae = task.Add<JellyfishAlgaeController>();
  algae.script_MovingObjectController = AddDrag(task);
  algae.prefab_Algae = BuildAlga;
  jellyfish.script_JellyfishAlgaeController = algae;
}

// The body that is lifted is the skeleton's own object, with a drag controller of its own.
void AddLift(Sea_Animals_Jellyfish& jellyfish) {
  SceneObject& body = jellyfish.script_Sea_Animals_JellyfishAnimation->Object();
  auto& move = body.Add<JellyfishMove>();
  move.script_Sea_Animals_JellyfishAnimation = jellyfish.script_Sea_Animals_JellyfishAnimation;
  // The controller sits on a child object, while the body itself joins its list when JellyfishMove
  // starts.
  move.script_MovingObjectController = AddDrag(body.AddChild("lift"), touchType::touchTestBy_skinnedmesh);
  jellyfish.script_JellyfishMove = move;
}

}  // namespace

void BuildJellyfish(SceneObject& root) {
  auto& jellyfish = root.Add<Sea_Animals_Jellyfish>();
  // Must come first: AddLift reaches the body through this reference, and the mouth mark needs the
  // skeleton's bones.
  jellyfish.script_Sea_Animals_JellyfishAnimation =
      DressAnimal<Sea_Animals_JellyfishAnimation>(jellyfish, ANIMAL_TYPE::SEA_JELLYFISH, Puppet());
  AddAlgae(jellyfish);
  AddLift(jellyfish);
  // Hung on the bell's bone, so the mouth follows the bell as it moves. The bone is used without a
  // test, so the drawing must have a "BodyUp".
  jellyfish.mouthPointGO = AddMark(jellyfish.selfAnim->FindBone("BodyUp")->Object(), Puppet(), "mouth_point");
  jellyfish.prefab_Tablet = BuildTablet;
  // Read from the atlas, so the width is known before a single tablet exists.
  jellyfish.tabletWidth = Tools().GetAtlas().Require("tablet_p").frame.width;
  AddBag(jellyfish);
}

}  // namespace pip
