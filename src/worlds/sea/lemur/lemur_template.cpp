/*
 * Assembles the lemur's scene from two shared drawings and her own: the animal with its walking
 * component, the ship with its loose parts, and the medical kit with the glue. BuildLemur runs the
 * steps in a fixed order, because later ones use references that earlier ones store in
 * Sea_Animals_Lemur. The glue lines get their points from marks in the ship's drawing, and those
 * points are what LemurShipGluePath later measures against.
 */
#include "worlds/sea/lemur/lemur_template.h"

#include <cmath>
#include <string>

#include "engine/assembly.h"
#include "framework/stage/depth.h"
#include "journey/animals/animal_template.h"
#include "journey/medical/kit_template.h"
#include "worlds/sea/lemur/lemur.h"

namespace pip {

namespace {

// Each name serves three times: for the child object, for the drawn part, and as the prefix of its
// glue lines, as in "ship_sail_glue_". The order here is also the order of list_ShipParts.
constexpr const char* kShipParts[] = {"ship_sail", "ship_flag", "ship_window", "ship_board"};
// The ship stands behind her on the beach, so that she walks in front of it.
constexpr float kShipZ = depth::kStep;
constexpr float kPartZ = -depth::kSmallStep;
constexpr float kGlueZ = -depth::kHairStep;

const Drawing& Ship() { return Drawing::Get("lemur_ship"); }
const Drawing& Tools() { return Drawing::Get("lemur_tools"); }

// The points of a glue line along its drawn path, never farther apart than `gap`, so that the tube's reach
// always meets one of them on its way along the edge.
void AddGluePoints(SceneObject& line, const DrawingMark& path, float gap) {
  for (std::size_t i = 0; i < path.points.size(); ++i) {
    const Vec2 from = path.points[i];
    // Each corner is added once, as the start of its segment; the last one has no segment after
    // it, so the loop ends there.
    line.AddChild("point", {from, 0});
    if (i + 1 == path.points.size()) break;
    const Vec2 to = path.points[i + 1];
    // With a gap of 15, a segment of 40 gives ceil(40 / 15) = 3 steps, so two points go between
    // its ends, about 13.3 apart. Two equal corners give 0 steps and no points between.
    const int steps = static_cast<int>(std::ceil(Distance(from, to) / gap));
    for (int k = 1; k < steps; ++k) {
      line.AddChild("point", {from + (to - from) * (static_cast<float>(k) / static_cast<float>(steps)), 0});
    }
  }
}

LemurShipPart& AddShipPart(SceneObject& ship, std::string_view name) {
  SceneObject& object = ship.AddChild(std::string(name));
  auto& part = object.Add<LemurShipPart>();
  part.spritePart = AddPart(object, Ship(), name, kPartZ);
  for (const DrawingPart* glue : Ship().PartsStartingWith(std::string(name) + "_glue_")) {
    Sprite& line = AddFollower(part.spritePart->Object(), Ship(), glue->name, kGlueZ);
    // Neighbours are at most 15 apart, so a spot on the line is at most 7.5 from a point, which
    // leaves some of the reach of 10 for a tip that strays sideways.
    AddGluePoints(line.Object(), Ship().Mark(glue->name + "_points"), LemurShipGluePath::kReach * 1.5f);
    LemurShipGluePath& path = part.script_gluePaths.emplace_back();
    path.spriteGlue = line;
  }
  part.spritePart->Object().SetActive(false);
  return part;
}

void AddShip(Sea_Animals_Lemur& lemur, const Drawing& drawing) {
  SceneObject& ship = lemur.Object().AddChild("ship", {drawing.PlaceOf("ship_deck"), kShipZ});
  AddPart(ship, Ship(), "ship_shadow");
  Sprite& hull = AddPart(ship, Ship(), "ship");
  auto& sailing = ship.Add<LemurShip>();
  sailing.script_objectSizeGetter = ship.Add<objectSizeGetter>();
  sailing.script_objectSizeGetter->spritesArray.push_back(hull);
  sailing.script_Sea_Animals_LemurAnimation = lemur.script_Sea_Animals_LemurAnimation;
  lemur.script_LemurShip = sailing;
  for (const char* name : kShipParts) lemur.list_ShipParts.push_back(AddShipPart(ship, name));
}

void BuildGlueDrop(SceneObject& root) {
  root.name = "glue_drop";
  root.SetZ(depth::kBeforeTheKit);
  root.Add<LemurGlueDrop>().selfSprite = AddSprite(root, Tools(), "glue_drop");
}

void AddKit(Sea_Animals_Lemur& lemur) {
  AddBag(lemur);
  auto& glue = AddPiece<InstrumenGlue>(lemur, MEDICAL_ITEMS_TYPE::glue, Tools(), "glue");
  glue.workPointGO = AddMark(glue.Object(), Tools(), "glue_nozzle");
  glue.prefabDrop = BuildGlueDrop;
}

}  // namespace

void BuildLemur(SceneObject& root) {
  const Drawing& drawing = Drawing::Get("lemur");
  auto& lemur = root.Add<Sea_Animals_Lemur>();
  // Set first, since both the walking component and AddShip copy this reference.
  lemur.script_Sea_Animals_LemurAnimation =
      DressAnimal<Sea_Animals_LemurAnimation>(lemur, ANIMAL_TYPE::SEA_LEMUR, drawing);
  SceneObject& walker = lemur.script_Sea_Animals_LemurAnimation->Object();
  auto& move = walker.Add<LemurMove>();
  move.script_Sea_Animals_LemurAnimation = lemur.script_Sea_Animals_LemurAnimation;
  lemur.script_LemurMove = move;
  AddShip(lemur, drawing);
  // Must follow AddShip, which fills script_LemurShip.
  move.shipGO = lemur.script_LemurShip->Object();
  AddKit(lemur);
}

}  // namespace pip
