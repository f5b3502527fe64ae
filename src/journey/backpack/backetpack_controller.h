#pragma once

#include <vector>

#include "journey/backpack/backetpack_cloth.h"
#include "journey/backpack/backetpack_items_pack.h"

namespace pip {

// The backpack's icon, in the lower left corner while the bat roams. Found pictures fly into it, and a tap
// opens or closes its panel.
class Backetpack_Controller : public Component {
 public:
  static inline Ref<Backetpack_Controller> instance;

  Ref<Sprite> selfSprite;
  Ref<Backetpack_Cloth> script_Backetpack_Cloth;
  std::vector<Ref<Backetpack_ItemsPack>> list_ItemsPack;  // at least one; a random one serves for the visit

  int ChoseItemPackID() const { return choseItemPackID; }
  Backetpack_ItemsPack& ChosenPack() const { return *list_ItemsPack[choseItemPackID]; }

  // The icon slides in or out. Hiding it closes the panel, which only the icon could close.
  void Show(float time);
  void Hide(float time);
  // It has slid in, and takes taps.
  bool IsShow() const { return isShow; }

  // The panel is open, or opening.
  bool IsActive() const { return isActive; }
  void SetIsActive(bool open);
  // Also while it is closing.
  bool IsPanelOut() const { return script_Backetpack_Cloth->Object().IsActive(); }

  // A found picture has arrived.
  void AddSearchItem(SceneObject& obj);
  void OnLevelTouch() { SetIsActive(!isActive); }

 private:
  void OnCreate() override;
  void OnMessage(std::string_view message) override;
  void OnInit();
  float LeftOfView() const;
  void OnShowComplete();
  void SetActive();
  void AddBagStroke() { ShowImage("backpack_active"); }
  void RemoveBagStroke() { ShowImage("backpack"); }
  void ShowImage(std::string_view image);

  int choseItemPackID = 0;
  bool isInit = false;
  bool isShow = false;
  bool isActive = false;
};

}  // namespace pip
