/*
 * Builds the icon, the panel and one child of the panel for each pack, and wires their references
 * together. The parts' names in the world's sheet decide how many packs there are and which
 * pictures each one needs. Roadside pictures come from a separate template.
 */
#include "journey/backpack/backpack_template.h"

#include <string>

#include "engine/assembly.h"
#include "framework/stage/depth.h"
#include "journey/backpack/backetpack_controller.h"

namespace pip {
namespace {

constexpr Colour kShadow{0.22f, 0.05f, 0.16f, 0.5f};
constexpr float kSilhouetteZ = -depth::kHairStep;  // between the panel and the loose pictures
constexpr float kRoadsideScale = 0.5f;

const Drawing& Backpack() { return Drawing::Get("backpack"); }

Backetpack_Cloth& BuildPanel(SceneObject& root) {
  auto& drag = root.Add<MovingObjectController>();
  drag.touchType = touchType::touchTestBy_mesh;
  auto& panel = root.Add<Backetpack_Cloth>();
  panel.selfSprite = AddSprite(root, Backpack(), "panel");
  panel.script_MovingObjectController = drag;
  panel.coliderItemShowRect = root.Add<BoxCollider>(Backpack().Mark("show_area").Box());
  return panel;
}

Backetpack_ItemsPack& BuildPack(SceneObject& root, const Drawing& pictures,
                                const std::vector<const DrawingPart*>& parts) {
  // Stays off until the controller draws this pack.
  root.SetActive(false);
  int place = 0;
  for (const DrawingPart* part : parts) {
    // The nth part goes to the mark silhouette_n, so the backpack's drawing needs as many marks as
    // the largest pack has parts.
    SceneObject& spot = AddMark(root, Backpack(), "silhouette_" + std::to_string(++place), kSilhouetteZ);
    // The silhouette takes the part's own name as its image, which is what a picture is later
    // matched by.
    Sprite& silhouette = AddSprite(spot, pictures, part->name);
    silhouette.scale = {Backetpack_Cloth::kPictureScale, Backetpack_Cloth::kPictureScale};
    silhouette.colour = kShadow;
  }
  // Added after the silhouettes, because its OnCreate collects the sprites below it.
  return root.Add<Backetpack_ItemsPack>();
}

}  // namespace

void AddBackpack(const Drawing& pictures) {
  SceneObject& icon = NewObject("backpack");
  auto& backpack = icon.Add<Backetpack_Controller>();
  backpack.selfSprite = AddSprite(icon, Backpack(), "backpack");
  SceneObject& panel = NewObject("backpack panel");
  backpack.script_Backetpack_Cloth = BuildPanel(panel);

  for (int number = 1;; ++number) {
    const std::string name = "pack" + std::to_string(number);
    // The underscore keeps pack1 from also taking the parts of pack10.
    const auto parts = pictures.PartsStartingWith(name + "_");
    // The first number without parts ends the search: with pack1, pack2 and pack4, only two packs
    // are built.
    if (parts.empty()) break;
    backpack.list_ItemsPack.emplace_back(BuildPack(panel.AddChild(name), pictures, parts));
  }
}

Template SearchItemTemplate(const Drawing& pictures) {
  // Holds the sheet by reference, so the sheet must outlive the template.
  return [&pictures](SceneObject& root) {
    root.name = "hidden picture";
    // The sheet's first part, which must exist, only gives the sprite something to show until
    // SetItemName chooses the picture.
    Sprite& picture = AddSprite(root, pictures, pictures.Parts().front().name);
    picture.scale = {kRoadsideScale, kRoadsideScale};
    root.Add<Backetpack_SearchItem>().selfSprite = picture;
  };
}

}  // namespace pip
