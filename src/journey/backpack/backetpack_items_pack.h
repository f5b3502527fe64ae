#pragma once

#include <string>
#include <vector>

#include "engine/sprite.h"

namespace pip {

// One silhouette. It shows the same image as its picture, in a dark colour.
struct Backetpack_ItemsStruct {
  Ref<Sprite> itemSprite;
  std::string itemImgName;
};

// A set of silhouettes, which are the sprites below its object. It is inactive unless it is the chosen one.
class Backetpack_ItemsPack : public Component {
 public:
  const std::vector<Backetpack_ItemsStruct>& List_ItemsStruct() const { return list_ItemsStruct; }
  // The names of the pictures to hide.
  std::vector<std::string> GetListGenerationItem() const;
  // When the picture lies on its silhouette, snaps it there.
  bool IsCheckItem(Sprite& itemSprite) const;

 private:
  void OnCreate() override;

  std::vector<Backetpack_ItemsStruct> list_ItemsStruct;
};

}  // namespace pip
