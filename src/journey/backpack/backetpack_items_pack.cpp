/*
 * Lists the silhouettes below the pack's object by image name, and uses that list both to say
 * which pictures are needed and to fit a dropped one. The list is filled in OnCreate, so the
 * silhouettes must be there first.
 */
#include "journey/backpack/backetpack_items_pack.h"

#include "framework/stage/depth.h"
#include "framework/textures/sprite_textures_controller.h"

namespace pip {
namespace {

constexpr Vec3 kOnSilhouette{0, 0, -depth::kStep};

}  // namespace

void Backetpack_ItemsPack::OnCreate() {
  SpriteTexturesController::ChangeTexturesAllChild(Object());
  for (Sprite* sprite : Object().GetAllInChildren<Sprite>())
    list_ItemsStruct.push_back({sprite, sprite->ImageName()});
}

std::vector<std::string> Backetpack_ItemsPack::GetListGenerationItem() const {
  std::vector<std::string> names;
  for (const Backetpack_ItemsStruct& item : list_ItemsStruct) names.push_back(item.itemImgName);
  return names;
}

// Pairs by image name, and the first silhouette of that name is the one tested. The picture's
// middle must lie within the silhouette's bounds; overlapping is not enough. A picture that does
// not fit is left unmoved.
bool Backetpack_ItemsPack::IsCheckItem(Sprite& itemSprite) const {
  const auto match =
      std::ranges::find(list_ItemsStruct, itemSprite.ImageName(), &Backetpack_ItemsStruct::itemImgName);
  if (match == list_ItemsStruct.end()) return false;
  if (!match->itemSprite->Bounds().Contains(itemSprite.Object().Position().xy())) return false;
  itemSprite.Object().SetPosition(match->itemSprite->Object().Position() + kOnSilhouette);
  return true;
}

}  // namespace pip
