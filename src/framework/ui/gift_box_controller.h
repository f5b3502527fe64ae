#pragma once

#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/scene.h"
#include "framework/motion/moving_object_controller.h"

namespace pip {

// The box of sixteen gifts that rises when a treatment is over. The child takes one and the box leaves; a
// subclass decides when that gift has reached the animal. It is used once.
class GiftBoxController : public Component {
 public:
  // The images are "bow1" to "bow16", each shown once, or "candy1" to "candy8", drawn freely.
  enum class GIFT_TYPE { bow, candy };
  using actionGiftBox = Callback<>;

  actionGiftBox OnGiftBoxComplete;
  actionGiftBox OnGiftBoxShow;

  Template prefab_GiftItemGO;  // has a Sprite on its root
  Ref<MovingObjectController> script_MovingObjectController;
  Ref<Sprite> selfSprite;
  GIFT_TYPE selfGiftType = GIFT_TYPE::bow;
  Ref<Collider> animalCollider;  // given before Show; the chosen gift becomes its child
  bool isGiftComplete = false;   // set when the gift has reached the animal, before HideBox is called

  // The gifts can be taken once it has arrived.
  void Show(Vec3 from, Vec3 to);
  // Back to where it came from.
  void Hide();
  // Raises OnGiftBoxComplete and destroys the box, provided that it has left and the gift has been given.
  void HideBox();
  // A gift grows and sways while it is held; one that is let go and not given comes to rest as it lay.
  static void Lift(SceneObject& gift);
  static void PutDown(SceneObject& gift);

  // In rows from the top left. It is filled at its start.
  const std::vector<Ref<SceneObject>>& Gifts() const { return list_GiftItems; }

 protected:
  void OnStart() override;

  // The drag controller's OnMouseUp, OnMouseMove and OnMouseDown.
  virtual void OnMovingTouchUp() {}
  virtual void OnMouseMove() {}
  virtual void OnMovingTouchDown();

  std::vector<Ref<SceneObject>> list_GiftItems;
  Vec3 startPos;
  bool isHide = false;
  bool isHideComplete = false;

 private:
  void Fill();
  int ImageCount() const;
  std::string ImageName(int number) const;
  void OnShowComplete();
  void OnHideComplete();
};

}  // namespace pip
