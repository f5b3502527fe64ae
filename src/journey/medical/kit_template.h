#pragma once

#include <string_view>

#include "engine/drawing.h"
#include "journey/medical/animals_general_medical.h"

// Puts the doctor's kit together. Everything is built switched on, and its animal switches the kit off at its
// start; each picture wears its atlas from when it is first shown.
namespace pip {

// Each becomes a child of the animal and joins its kit.
void AddBag(AnimalsGeneralMedical& animal);
void AddCap(AnimalsGeneralMedical& animal);
void AddBucket(AnimalsGeneralMedical& animal);

// Gives a piece its type, a part's image on its own object, and a size getter that measures that image.
void DressPiece(MedicalMain& piece, MEDICAL_ITEMS_TYPE type, const Drawing& drawing, std::string_view part);

// A piece that belongs to no kit, for templates of things that are made during the treatment.
template <class Piece>
Piece& MakePiece(SceneObject& object, MEDICAL_ITEMS_TYPE type, const Drawing& drawing,
                 std::string_view part) {
  Piece& piece = object.Add<Piece>();
  DressPiece(piece, type, drawing, part);
  return piece;
}

// A piece of the animal's kit. An instrument that has a target lies at that spot, measured from the animal.
template <class Piece>
Piece& AddPiece(AnimalsGeneralMedical& animal, MEDICAL_ITEMS_TYPE type, const Drawing& drawing,
                std::string_view part, Vec2 spot = {}) {
  constexpr float kBeforeTheAnimal = -0.5f;
  SceneObject& object = animal.Object().AddChild(std::string(part), {spot, kBeforeTheAnimal});
  Piece& piece = MakePiece<Piece>(object, type, drawing, part);
  animal.list_MedicalItem.push_back(piece);
  return piece;
}

}  // namespace pip
