#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/renderer.h"
#include "engine/resources.h"

namespace pip {

inline const std::string kAtlasFolder = "Images/Atlas";
inline const std::string kBackgroundFolder = "Images/Bg";
// Ends the path of an image's sharper variant, which is for screens higher than kPlainImageHeight.
inline const std::string kSharpSuffix = "@2x";
inline constexpr float kPlainImageHeight = 768;
// A texture with a side no longer than this is taken for a placeholder.
inline constexpr int kLargestPlaceholderSide = 32;

struct TexturesContainer {
  std::shared_ptr<Texture> texture;
  std::shared_ptr<Material> material;  // shared by the atlas's sprites, from the first swap on
  std::string name;                    // the resource path that it came from
};

// The registry of decoded atlases. Sprites and skeletons are built wearing a tiny placeholder named after
// their atlas, and show nothing worth seeing until it is swapped. As a component it swaps its own object at
// start.
class SpriteTexturesController : public Component {
 public:
  // --- Swapping placeholders. A missing atlas is logged, and the placeholder stays.

  // All sprites of an atlas come to share one material.
  static void ChangeTextures(SceneObject& object);
  // Also the active objects below it.
  static void ChangeTexturesAllChild(SceneObject& object);
  static void ChangeAllTexturesInScene();

  // Gives the object's skeleton a material of its own. False when it has no skeleton.
  static bool ChangeMaterials(SceneObject& object);
  static void ChangeMaterialsAllChild(SceneObject& object);
  static void ChangeAllMaterialsInScene();

  // Makes the registry give their atlases to the sprites and skeletons that templates put together, each at
  // its start (see engine/assembly.h). The game calls it once, before its first scene.
  static void DressTemplatePictures();

  // An inactive object is only ever found below an active one.
  static std::vector<SceneObject*> FindObjectsInScene(bool withInactive);

  // --- Loading and lookup. Each gives none when there is no such image. An image that is missing, garbled,
  // or of another size than its atlas's table says is logged as an error, and counts as missing.

  // That very path, from the registry or else from the resources.
  static std::shared_ptr<Texture> LoadTexture(const std::string& path);
  // The sharper variant where the screen is high enough and there is one.
  static std::shared_ptr<Texture> LoadTextureForScreen(const std::string& path);
  static std::shared_ptr<Texture> LoadTexture(const std::string& imageName, const std::string& folder);
  // The atlas that the object's placeholder names.
  static std::shared_ptr<Texture> LoadTexture(const SceneObject& object,
                                              const std::string& folder = kAtlasFolder);
  static void LoadAllTexturesInScene();
  static bool IsScreenTall();

  static std::shared_ptr<Texture> GetLoadedTexture(const std::string& key);
  // Decodes and registers, whether or not the key is there already.
  static std::shared_ptr<Texture> SaveTexture(const std::string& key, Resource& resource);
  // Logs the image's fault, once for each path.
  static void ReportUnusable(const std::string& path, const std::string& fault = "is missing or garbled");
  static std::string GetTextureNameFromPath(const std::string& path);
  static std::shared_ptr<Material> GetMaterialByTexture(const std::shared_ptr<Texture>& texture);
  static void SetMaterialByTexture(const std::shared_ptr<Texture>& texture,
                                   std::shared_ptr<Material> material);
  // In the order of loading.
  static const std::vector<TexturesContainer>& Entries() { return texturesContainer; }

  // --- Releasing. Whatever still wears a released atlas is no longer drawn.

  static void removeTexture(const std::shared_ptr<Texture>& texture);
  // Either variant of the atlas of that name.
  static void removeAtlas(const std::string& name);
  // All but the atlases that every scene uses.
  static void removeAllTextures();
  // All but those loaded from these paths, in either variant.
  static void removeTexturesOtherThan(const std::vector<std::string>& paths);

  // For a device that loses its textures while paused: when the pause ends, loads them all again.
  static void WP8UpdateAllTexturesAndMaterials(bool pause);

  // --- Diagnostics

  // In megabytes. Logs the number of atlases.
  static float GetLoadTextureSize();
  // Logs that number and every key.
  static void GetLoadTextureCount();

  void ChangeTextures() { ChangeTextures(Object()); }

 private:
  void OnStart() override;

  static void updateAllTextures();
  static void UpdateLoadedTextureInScene();
  static void UpdateLoadedMaterialsInScene();

  static constexpr const char* ExceptionUnloadingTextures[] = {"Bat", "PopUp_Main"};
  static inline std::vector<TexturesContainer> texturesContainer;
  static inline std::set<std::string, std::less<>> unusable;  // the images that have been reported
  static inline bool isPause = false;
};

}  // namespace pip
