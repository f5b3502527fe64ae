/*
 * Builds the bag, the cap and the bucket through AddPiece, which dresses each one by way of
 * DressPiece and enters it in the animal's kit. Each builder then adds what its own piece needs on
 * top.
 */
#include "journey/medical/kit_template.h"

#include "engine/assembly.h"
#include "journey/animals/worn.h"
#include "journey/medical/medical_cap.h"

namespace pip {

namespace {

constexpr float kShineZ = 0.02f;  // behind the bag, and behind an instrument on its way out
// Lies between the depths of -0.3 and -0.1 that the bucket gives an item above the rim and inside,
// so keep the three in step.
constexpr float kBucketFrontZ = -0.2f;

const Drawing& Kit() { return Drawing::Get("kit"); }

}  // namespace

void DressPiece(MedicalMain& piece, MEDICAL_ITEMS_TYPE type, const Drawing& drawing, std::string_view part) {
  piece.selfItemType = type;
  piece.selfSprite = AddSprite(piece.Object(), drawing, part);
  piece.script_objectSizeGetter = piece.Object().Add<objectSizeGetter>();
  // Only the main image is measured, so followers such as the shine do not enlarge the piece's
  // rectangle.
  piece.script_objectSizeGetter->spritesArray = {piece.selfSprite};
}

void AddBag(AnimalsGeneralMedical& animal) {
  auto& bag = AddPiece<MedicalBag>(animal, MEDICAL_ITEMS_TYPE::bag, Kit(), "bag");
  Sprite& shine = AddFollower(bag.Object(), Kit(), "bag_shine", kShineZ);
  shine.colour = Colour::White(0);
  // Must come before the next line, which reaches the controller through the bag.
  bag.SetScript_FlashController(bag.Object().Add<FlashController>());
  bag.Script_FlashController()->shineSprite = shine;
}

void AddCap(AnimalsGeneralMedical& animal) {
  AddPiece<MedicalCap>(animal, MEDICAL_ITEMS_TYPE::cap, Kit(), "cap").Object().Add<Worn>("cap_seat");
}

void AddBucket(AnimalsGeneralMedical& animal) {
  auto& bucket = AddPiece<MedicalBucket>(animal, MEDICAL_ITEMS_TYPE::bucket, Kit(), "bucket");
  AddFollower(bucket.Object(), Kit(), "bucket_front", kBucketFrontZ);
}

}  // namespace pip
