#pragma once

#include <vector>

#include "engine/collider.h"
#include "framework/motion/moving_object_controller.h"
#include "journey/backpack/backetpack_search_item.h"

namespace pip {

// The opened backpack: a panel on which the child drags the found pictures onto their silhouettes. Its object
// is active only while it is out.
class Backetpack_Cloth : public Component {
 public:
  static constexpr float kPictureScale = 0.4f;  // of the sprites that lie on it

  Ref<Sprite> selfSprite;  // dragging stays on it
  Ref<MovingObjectController> script_MovingObjectController;
  Ref<BoxCollider> coliderItemShowRect;  // where loose pictures lie

  void Show();
  void Hide();
  void AddItem(SceneObject& obj);
  // All that have arrived, fitted or not.
  const std::vector<Ref<Backetpack_SearchItem>>& Items() const { return list_SearchItems; }

 private:
  void OnStart() override;
  float BelowView() const;
  Rect ShowAreaFor(const Sprite& picture) const;
  bool CheckPos(Vec2 pos) const;
  void OnShowComplete() { script_MovingObjectController->isWaitForMove = false; }
  void OnHideComplete();
  void OnAddComplete(Ref<SceneObject> obj) { script_MovingObjectController->AddObjectToList(obj); }
  Backetpack_SearchItem* Grabbed() const;
  Vec3 OnMovePosition(Vec3 pos);
  void OnMouseDown() {}
  void OnMouseUp();

  std::vector<Ref<Backetpack_SearchItem>> list_SearchItems;
};

}  // namespace pip
