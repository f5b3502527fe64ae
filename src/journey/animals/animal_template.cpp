/*
 * Builds an animal and a gift box out of drawings, whose named marks and parts say where
 * everything goes. DressAnimal makes the skeleton, both controllers and the listener, and stores
 * them in the animal's fields, which AnimalsGeneral reads when it starts. The other helpers add
 * extras to a dressed object: switched-off outlines, sprites that ride on bones, and the pictures
 * of a gift box.
 */
#include "journey/animals/animal_template.h"

#include "engine/assembly.h"
#include "journey/level/listener_template.h"
#include "journey/level/meeting_words.h"

namespace pip {

SceneObject& DressAnimal(AnimalsGeneral& animal, ANIMAL_TYPE type, const Drawing& drawing, Vec2 raised) {
  SceneObject& root = animal.Object();
  root.name = AnimalTypeToString(type);
  animal.selfAnimalType = type;

  SceneObject& body = root.AddChild("skeleton", {raised, 0});
  animal.selfAnim = AddSkeleton(body, drawing);

  animal.script_TouchableObjectController = root.Add<TouchableObjectController>();
  animal.script_TouchableObjectController->useTouchBy = touchType::touchTestBy_mesh;
  animal.script_MovingObjectController = root.Add<MovingObjectController>();
  animal.script_MovingObjectController->touchType = touchType::touchTestBy_mesh;

  auto& listener =
      AddListener(root, raised + drawing.PlaceOf("bat_point"), raised + drawing.PlaceOf("camera_point"));
  // Marks are measured from the drawing's origin, so the trigger has to move with the skeleton:
  // with raised at {0, 50}, a box at y 10 goes to y 60.
  Rect trigger = drawing.Mark("trigger").Box();
  trigger.x += raised.x;
  trigger.y += raised.y;
  listener.selfCollider = root.Add<BoxCollider>(trigger);
  listener.selfCollider->triggeredBy = kBatTag;
  return body;
}

PolygonCollider& AddOutline(SceneObject& parent, const Drawing& drawing, std::string_view mark) {
  auto& outline = parent.AddChild(std::string(mark)).Add<PolygonCollider>(drawing.Mark(mark).points);
  outline.enabled = false;
  return outline;
}

// The bone must exist, as the search result is used unchecked, and the skeleton's drawing needs a
// part of the same name.
Sprite& AddOnBone(Skeleton& skeleton, std::string_view bone, float z) {
  SceneObject& rider = skeleton.FindBone(bone)->Object().AddChild(std::string(bone), {0, 0, z});
  return AddSprite(rider, skeleton.GetDrawing(), bone);
}

void DressGiftBox(GiftBoxController& box, const std::string& picture, GiftBoxController::GIFT_TYPE type,
                  const std::string& gifts) {
  box.selfGiftType = type;
  box.selfSprite = AddSprite(box.Object(), Drawing::Get(picture), picture);
  box.script_MovingObjectController = box.Object().Add<MovingObjectController>();
  box.script_MovingObjectController->touchType = touchType::touchTestBy_mesh;
  // Captures copies, because the box keeps this function after the call has returned.
  box.prefab_GiftItemGO = [type, gifts](SceneObject& gift) {
    gift.name = "gift";
    AddSprite(gift, Drawing::Get(gifts), type == GiftBoxController::GIFT_TYPE::bow ? "bow1" : "candy1");
  };
}

}  // namespace pip
