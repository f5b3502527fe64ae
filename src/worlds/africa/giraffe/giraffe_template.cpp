/*
 * Assembles the giraffe from its drawings, with its tools and the spots where they are to be
 * placed. Thermometer, ice and tablet get their places from the giraffe's drawing here, whereas
 * wipes and scarves are built later from prefabs and get theirs when they are created.
 * BuildGiraffe dresses the animal first, because the worn items and the scarf prefab need its
 * skeleton.
 */
#include "worlds/africa/giraffe/giraffe_template.h"

#include "engine/assembly.h"
#include "engine/collider.h"
#include "framework/stage/depth.h"
#include "journey/animals/animal_template.h"
#include "journey/animals/worn.h"
#include "journey/medical/kit_template.h"
#include "journey/medical/medical_scraft.h"
#include "journey/medical/medical_wipes.h"
#include "worlds/africa/giraffe/giraffe.h"

namespace pip {

namespace {

constexpr float kScarfZ = -0.2f;
constexpr float kCoverZ = -depth::kHairStep;  // before the bottle, and still behind the bag on the way out

const Drawing& Tools() { return Drawing::Get("giraffe_tools"); }

void BuildWipe(SceneObject& root) {
  root.name = "wipe";
  MakePiece<MedicalWipes>(root, MEDICAL_ITEMS_TYPE::wipes, Tools(), "wipes3");
}

// The image is just a starting one, since ShowScraft sets the colour after building. Worn ties the
// scarf to the same neck point that its target position comes from.
void BuildScarf(SceneObject& root, Ref<Skeleton> giraffe) {
  root.name = "scarf";
  MakePiece<MedicalScraft>(root, MEDICAL_ITEMS_TYPE::scraft, Drawing::Get("giraffe_scarves"), "scarf1");
  root.Add<Worn>("neck_point", giraffe);
}

void AddKit(Africa_Animals_Girafe& giraffe, const Drawing& drawing) {
  AddBag(giraffe);
  AddCap(giraffe);
  AddBucket(giraffe);

  auto& temp = AddPiece<MedicalTemp>(giraffe, MEDICAL_ITEMS_TYPE::temp, Tools(), "temp1",
                                     drawing.PlaceOf("temp_spot"));
  // The place above is where the thermometer is to be put; Worn names the same spot on the
  // skeleton.
  temp.Object().Add<Worn>("temp_spot", giraffe.selfAnim);
  auto& ice =
      AddPiece<MedicalIce>(giraffe, MEDICAL_ITEMS_TYPE::ice, Tools(), "ice", drawing.PlaceOf("ice_spot"));
  ice.Object().Add<Worn>("ice_spot", giraffe.selfAnim);

  auto& box = AddPiece<MedicalWipesBox>(giraffe, MEDICAL_ITEMS_TYPE::wipes_box, Tools(), "wipes1");
  // Wipes are made one by one as the box is tapped, so the box holds the builder and not finished
  // objects.
  box.prefab_MedicalWipes = BuildWipe;

  auto& bottle = AddPiece<MedicalTabletBottle>(giraffe, MEDICAL_ITEMS_TYPE::tablet_bottle, Tools(), "bottle");
  bottle.coverGO = AddFollower(bottle.Object(), Tools(), "bottle_cover", kCoverZ).Object();
  // The bottle is tapped by its collider, as the arrivals table says, so this box sets the area
  // that answers.
  bottle.Object().Add<SolidBox>(Tools().Mark("bottle_touch").Box());
  AddPiece<MedicalTablet>(giraffe, MEDICAL_ITEMS_TYPE::tablet, Tools(), "tablet",
                          drawing.PlaceOf("tablet_spot"));
}

}  // namespace

void BuildGiraffe(SceneObject& root) {
  const Drawing& drawing = Drawing::Get("giraffe");
  auto& giraffe = root.Add<Africa_Animals_Girafe>();
  giraffe.script_Africa_Animals_GirafeAnimation =
      DressAnimal<Africa_Animals_GirafeAnimation>(giraffe, ANIMAL_TYPE::AFRICA_GIRAFFE, drawing);
  giraffe.nosePointGO = AddMark(root, drawing, "nose_point");
  // Becomes the scarves' target, and its z of -0.2 puts a worn scarf in front of the giraffe's own
  // origin.
  giraffe.neckPointGO = root.AddChild("neck_point", {drawing.PlaceOf("neck_point"), kScarfZ});
  // Captures the skeleton by value, as the local reference to the giraffe is gone by the time
  // scarves are built.
  giraffe.prefab_Scraft = [wearer = giraffe.selfAnim](SceneObject& scarf) { BuildScarf(scarf, wearer); };
  AddKit(giraffe, drawing);
}

}  // namespace pip
