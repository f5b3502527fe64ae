/*
 * Assembles the elephant from its drawings: the animated body, the blemishes on its skin, the
 * tools, the outline and the gift box. The drawing's part names decide how many patches, pimples
 * and sores there are, and each goes both onto the skeleton and into the list its controller
 * searches. BuildElephant runs the helpers in order, since the skin hangs on the skeleton.
 */
#include "worlds/africa/elephant/elephant_template.h"

#include "engine/assembly.h"
#include "framework/stage/depth.h"
#include "journey/animals/animal_template.h"
#include "journey/medical/kit_template.h"
#include "journey/medical/medical_cream.h"
#include "journey/medical/medical_spoon.h"
#include "journey/medical/medical_swab.h"
#include "worlds/africa/elephant/elephant.h"
#include "worlds/africa/elephant/elephant_cream_drop.h"

namespace pip {

namespace {

constexpr float kSoreZ = -depth::kStep;
constexpr float kPimpleZ = -0.2f;
// Lower z is nearer the viewer, so mud at -0.4 covers a pimple at -0.2.
constexpr float kMudZ = -0.4f;
constexpr float kJustInFront = -depth::kHairStep;  // of its owner, and still behind the bag on the way out
// The treatment waits for the last of the mud, so the child must be able to see it.
constexpr float kLastSmear = 0.35f;

const Drawing& Tools() { return Drawing::Get("elephant_tools"); }

// Puts the three controllers on one child object, while the sprites themselves are attached to
// bones and so are reached through the controllers' lists.
void AddSkin(Africa_Animals_Elephant& elephant, const Drawing& drawing) {
  SceneObject& skin = elephant.Object().AddChild("skin");
  Skeleton& skeleton = *elephant.selfAnim;

  auto& mud = skin.Add<ElephantDirtyController>();
  for (const DrawingPart* part : drawing.PartsStartingWith("mud_")) {
    // The floor goes into faintest, not into the colour's alpha, which CheckDirty still lowers to
    // 0 and tests.
    mud.list_DirtySprites.emplace_back(AddOnBone(skeleton, part->name, kMudZ))->faintest = kLastSmear;
  }
  auto& pimples = skin.Add<ElephantPimplesController>();
  for (const DrawingPart* part : drawing.PartsStartingWith("pimple_")) {
    pimples.list_PimplesSprites.push_back(AddOnBone(skeleton, part->name, kPimpleZ));
  }
  auto& sores = skin.Add<ElephantSoresController>();
  for (const DrawingPart* part : drawing.PartsStartingWith("sore_")) {
    Sprite& sprite = AddOnBone(skeleton, part->name, kSoreZ);
    auto& sore = sprite.Object().Add<ElephantSores>();
    // Must be set, as the sores controller reads its bounds without a null check. The second layer
    // stays empty here, which SetAlpha allows.
    sore.selfSprite = sprite;
    sore.additiionalSprite =
        AddSprite(sprite.Object().AddChild("glow", {0, 0, kJustInFront}), drawing, "soothed");
    // Starts invisible, because StartTreat's first tween raises it from 0 to 1.
    sore.additiionalSprite->colour = Colour::White(0);
    sores.list_Sores.push_back(sore);
  }

  elephant.script_ElephantDirtyController = mud;
  elephant.script_ElephantPimplesController = pimples;
  elephant.script_ElephantSoresController = sores;
}

void BuildCreamDrop(SceneObject& root) {
  root.name = "cream_drop";
  root.Add<ElephatntCreamDrop>().selfSprite = AddSprite(root, Tools(), "cream_drop");
}

void AddKit(Africa_Animals_Elephant& elephant) {
  AddBag(elephant);
  AddCap(elephant);
  AddBucket(elephant);

  auto& spoon = AddPiece<MedicalSpoon>(elephant, MEDICAL_ITEMS_TYPE::spoon, Tools(), "spoon");
  spoon.dirtySprite = AddFollower(spoon.Object(), Tools(), "spoon_mud", kJustInFront);

  auto& cream = AddPiece<MedicalCream>(elephant, MEDICAL_ITEMS_TYPE::cream, Tools(), "cream");
  cream.creamCapSprite = AddFollower(cream.Object(), Tools(), "cream_cap", kJustInFront);
  // CheckPimples tests this mark's position against the pimples, so moving it in the drawing moves
  // the spot where the cream works.
  cream.workObjectGO = AddMark(cream.Object(), Tools(), "cream_nozzle");
  // The prefab is a function that builds a drop on the root it is given.
  cream.prefab_CreamDrop = BuildCreamDrop;

  auto& swab = AddPiece<MedicalSwab>(elephant, MEDICAL_ITEMS_TYPE::swab, Tools(), "swab");
  swab.workPointGO = AddMark(swab.Object(), Tools(), "swab_tip");
}

}  // namespace

void BuildElephant(SceneObject& root) {
  const Drawing& drawing = Drawing::Get("elephant");
  auto& elephant = root.Add<Africa_Animals_Elephant>();
  elephant.script_Africa_Animals_ElephantAnimation =
      DressAnimal<Africa_Animals_ElephantAnimation>(elephant, ANIMAL_TYPE::AFRICA_ELEPHANT, drawing);
  // AddSkin dereferences selfAnim, so the animal has to be dressed first.
  AddSkin(elephant, drawing);
  AddKit(elephant);

  elephant.elephantPolygoneCollider2d = AddOutline(root, drawing, "outline");
  elephant.script_ElephantGiftBox = root.AddChild("gift_box").Add<ElephantGiftBox>();
  DressGiftBox(*elephant.script_ElephantGiftBox, "gift_box", GiftBoxController::GIFT_TYPE::bow,
               "elephant_bows");
}

}  // namespace pip
