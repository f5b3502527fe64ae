/*
 * Keeps a registry of decoded textures by resource path, and swaps them in for the small
 * placeholders that renderers are built with. A swap takes the atlas's name from the placeholder,
 * looks in the registry, and only then loads, decodes and checks the picture. Sprites share one
 * material, which is stored with the registry entry, while a skeleton gets its own. Releasing a
 * texture drops its entry but leaves renderers pointing at it, so at the end of a pause the
 * registry is refilled first and the renderers are moved over second.
 */
#include "framework/textures/sprite_textures_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assembly.h"
#include "engine/atlas.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/skeleton.h"

namespace pip {

namespace {

Texture* TextureOf(const Renderer* renderer) {
  return renderer && renderer->material ? renderer->material->mainTexture.get() : nullptr;
}

// The shorter side decides: a 16x256 strip counts as a placeholder, a 64x64 picture does not.
// Pictures that small are refused at loading, so a renderer that has been swapped is left alone by
// later swaps.
const Texture* PlaceholderOf(const Renderer* renderer) {
  const Texture* texture = TextureOf(renderer);
  return texture && std::min(texture->Width(), texture->Height()) <= kLargestPlaceholderSide ? texture
                                                                                             : nullptr;
}

std::string SizeText(Vec2 size) {
  return std::to_string(std::lround(size.x)) + "x" + std::to_string(std::lround(size.y));
}

// Why a picture cannot be used, or nothing. One no larger than a placeholder would be taken for one, and an
// atlas's picture must be as large as its table says, or its pieces would be cut from the wrong places.
std::string FaultOf(const std::string& key, const Texture& texture) {
  const Vec2 has{static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
  if (std::min(texture.Width(), texture.Height()) <= kLargestPlaceholderSide) {
    return "is only " + SizeText(has) + " pixels";
  }
  if (!key.starts_with(kAtlasFolder + "/")) return "";
  // "Images/Atlas/Bat@2x" gives "Bat@2x", which is cut to "Bat" to find the table; the suffix then
  // asks for the sharp picture's size.
  std::string atlas = SpriteTexturesController::GetTextureNameFromPath(key);
  const bool sharp = atlas.ends_with(kSharpSuffix);
  if (sharp) atlas.resize(atlas.size() - kSharpSuffix.size());
  const auto size = Atlas::Get(atlas).PictureSize(sharp ? kSharpSuffix : "");
  // Without a size to compare with, the picture passes.
  if (!size || *size == has) return "";
  return "is " + SizeText(has) + " pixels, where its table says " + SizeText(*size);
}

// Moves a renderer from a released atlas to the one that was loaded in its place.
void Repoint(Renderer* renderer) {
  const Texture* old = TextureOf(renderer);
  // Sprites that share a material are all moved by the first of them; the others find a live
  // texture here and stop.
  if (!old || old->OnDevice()) return;
  // A skeleton's atlas is named without its suffix.
  const std::string path = kAtlasFolder + "/" + old->name;
  auto atlas = SpriteTexturesController::GetLoadedTexture(path);
  if (!atlas) atlas = SpriteTexturesController::GetLoadedTexture(path + kSharpSuffix);
  if (!atlas) return;
  // The reloaded texture has neither the name nor the filter that a swap may have set on the old
  // one.
  atlas->name = old->name;
  atlas->filter = old->filter;
  renderer->material->mainTexture = atlas;
}

// A skeleton gets an atlas of its own, and a sprite shares its atlas's material.
void Dress(Renderer& picture) {
  if (dynamic_cast<const Skeleton*>(&picture)) {
    SpriteTexturesController::ChangeMaterials(picture.Object());
  } else {
    SpriteTexturesController::ChangeTextures(picture.Object());
  }
}

}  // namespace

void SpriteTexturesController::OnStart() {
  ChangeTextures();
  // Called for its log line; the size is not needed here.
  GetLoadTextureSize();
}

// --- Swapping placeholders

void SpriteTexturesController::ChangeTextures(SceneObject& object) {
  const auto atlas = LoadTexture(object);
  // A texture comes back only for a renderer with a material and a placeholder, so neither needs a
  // check below.
  if (!atlas) return;
  Renderer& renderer = *object.Get<Renderer>();
  auto shared = GetMaterialByTexture(atlas);
  // The first sprite of an atlas copies its own material, puts the atlas in and stores the copy.
  // Those that follow take that copy as it is, so the first sprite's filter and material settings
  // hold for them all.
  if (!shared) {
    atlas->filter = renderer.material->mainTexture->filter;
    shared = std::make_shared<Material>(*renderer.material);
    shared->mainTexture = atlas;
    SetMaterialByTexture(atlas, shared);
  }
  renderer.material = shared;
}

void SpriteTexturesController::DressTemplatePictures() { SetDresser(&Dress); }

void SpriteTexturesController::ChangeTexturesAllChild(SceneObject& object) {
  for (SceneObject* each : object.Subtree()) ChangeTextures(*each);
}

void SpriteTexturesController::ChangeAllTexturesInScene() {
  for (SceneObject* object : FindObjectsInScene(true)) ChangeTextures(*object);
}

// False also for a skeleton without a material. True does not mean that a swap took place: the
// atlas may be missing, or may have been in place before.
bool SpriteTexturesController::ChangeMaterials(SceneObject& object) {
  auto* skeleton = object.Get<Skeleton>();
  if (!skeleton || !skeleton->material) return false;
  const Texture* placeholder = PlaceholderOf(skeleton);
  if (!placeholder) return true;
  if (const auto atlas = LoadTexture(placeholder->name, kAtlasFolder)) {
    // The sharp variant "Bat@2x" is renamed to "Bat" here, while its registry key keeps the
    // suffix. This must come before the material is replaced, since the old material may hold the
    // last reference to the placeholder.
    atlas->name = placeholder->name;
    const auto own = std::make_shared<Material>();
    own->name = skeleton->material->name;
    own->mainTexture = atlas;
    skeleton->material = own;
  }
  return true;
}

void SpriteTexturesController::ChangeMaterialsAllChild(SceneObject& object) {
  for (SceneObject* each : object.Subtree()) ChangeMaterials(*each);
}

void SpriteTexturesController::ChangeAllMaterialsInScene() {
  for (SceneObject* object : FindObjectsInScene(true)) ChangeMaterials(*object);
}

std::vector<SceneObject*> SpriteTexturesController::FindObjectsInScene(bool withInactive) {
  std::vector<SceneObject*> found;
  for (const SceneObject* root : RootObjects()) {
    if (!root->IsActive()) continue;
    const auto tree = root->Subtree(withInactive ? Search::WithInactive : Search::ActiveOnly);
    found.insert(found.end(), tree.begin(), tree.end());
  }
  return found;
}

// --- Loading and lookup

std::shared_ptr<Texture> SpriteTexturesController::LoadTexture(const std::string& path) {
  if (auto loaded = GetLoadedTexture(path)) return loaded;
  // A damaged image is read only once, however many pictures ask for it.
  const auto resource = unusable.contains(path) ? nullptr : resources::Load(path);
  if (resource) return SaveTexture(path, *resource);
  LogInfo(path + " Load Error text");
  // Adds nothing for a path that is in the set already. Paths are not taken out again, so an
  // unusable image is not retried later in the run.
  ReportUnusable(path);
  return nullptr;
}

void SpriteTexturesController::ReportUnusable(const std::string& path, const std::string& fault) {
  // The insertion succeeds only once for each path, so the first fault is the one logged. The
  // default text that LoadTexture passes on later requests does not follow it.
  if (unusable.insert(path).second) LogError(path + ".png " + fault);
}

std::shared_ptr<Texture> SpriteTexturesController::LoadTextureForScreen(const std::string& path) {
  // On a tall screen the sharp path is tried first, so an image that has only a plain variant is
  // still reported once under its sharp name.
  const auto sharp = IsScreenTall() ? LoadTexture(path + kSharpSuffix) : nullptr;
  return sharp ? sharp : LoadTexture(path);
}

std::shared_ptr<Texture> SpriteTexturesController::LoadTexture(const std::string& imageName,
                                                               const std::string& folder) {
  return imageName.empty() ? nullptr : LoadTextureForScreen(folder + "/" + imageName);
}

std::shared_ptr<Texture> SpriteTexturesController::LoadTexture(const SceneObject& object,
                                                               const std::string& folder) {
  const Texture* placeholder = PlaceholderOf(object.Get<Renderer>());
  return placeholder ? LoadTexture(placeholder->name, folder) : nullptr;
}

void SpriteTexturesController::LoadAllTexturesInScene() {
  // Nothing is swapped here. The registry holds on to the textures, so later swaps find them
  // without decoding.
  for (const SceneObject* object : FindObjectsInScene(false)) LoadTexture(*object);
}

// A screen exactly 768 high still takes the plain image.
bool SpriteTexturesController::IsScreenTall() { return device::ScreenSize().y > kPlainImageHeight; }

std::shared_ptr<Texture> SpriteTexturesController::GetLoadedTexture(const std::string& key) {
  const auto entry = std::ranges::find(texturesContainer, key, &TexturesContainer::name);
  return entry == texturesContainer.end() ? nullptr : entry->texture;
}

std::shared_ptr<Texture> SpriteTexturesController::SaveTexture(const std::string& key, Resource& resource) {
  const auto texture = Texture::Decode(resource);
  if (!texture) {
    LogInfo("Create Error texture");
    ReportUnusable(key);
    return nullptr;
  }
  // Checked before registration, so that a lookup cannot return a picture that was refused.
  if (const std::string fault = FaultOf(key, *texture); !fault.empty()) {
    ReportUnusable(key, fault);
    return nullptr;
  }
  texture->name = GetTextureNameFromPath(key);
  texturesContainer.push_back({texture, nullptr, key});
  return texture;
}

std::string SpriteTexturesController::GetTextureNameFromPath(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == path.npos ? path : path.substr(slash + 1);
}

std::shared_ptr<Material> SpriteTexturesController::GetMaterialByTexture(
    const std::shared_ptr<Texture>& texture) {
  const auto entry = std::ranges::find(texturesContainer, texture, &TexturesContainer::texture);
  // Null means either that the texture is not registered or that no sprite has been swapped to it
  // yet.
  return entry == texturesContainer.end() ? nullptr : entry->material;
}

void SpriteTexturesController::SetMaterialByTexture(const std::shared_ptr<Texture>& texture,
                                                    std::shared_ptr<Material> material) {
  const auto entry = std::ranges::find(texturesContainer, texture, &TexturesContainer::texture);
  if (entry != texturesContainer.end()) entry->material = std::move(material);
}

// --- Releasing

void SpriteTexturesController::removeTexture(const std::shared_ptr<Texture>& texture) {
  // Entries always hold a texture, so a null argument matches none and nothing happens.
  // removeAtlas relies on this for a variant that is not loaded.
  const auto entry = std::ranges::find(texturesContainer, texture, &TexturesContainer::texture);
  if (entry == texturesContainer.end()) return;
  // Other holders keep the texture object alive, so it has to be released explicitly and not just
  // forgotten.
  entry->texture->Release();
  texturesContainer.erase(entry);
}

void SpriteTexturesController::removeAtlas(const std::string& name) {
  const std::string path = kAtlasFolder + "/" + name;
  for (const std::string& key : {path, path + kSharpSuffix}) removeTexture(GetLoadedTexture(key));
}

void SpriteTexturesController::removeAllTextures() {
  std::vector<std::string> kept;
  for (const char* atlas : ExceptionUnloadingTextures) kept.push_back(kAtlasFolder + "/" + atlas);
  removeTexturesOtherThan(kept);
}

void SpriteTexturesController::removeTexturesOtherThan(const std::vector<std::string>& paths) {
  // Goes through a copy, because removeTexture erases from the registry and would invalidate the
  // loop's iterators.
  for (const TexturesContainer& entry : std::vector(texturesContainer)) {
    const bool stays = std::ranges::any_of(paths, [&entry](const std::string& path) {
      return entry.name == path || entry.name == path + kSharpSuffix;
    });
    if (!stays) removeTexture(entry.texture);
  }
  resources::ReleaseUnused();
}

void SpriteTexturesController::WP8UpdateAllTexturesAndMaterials(bool pause) {
  const bool wasPaused = std::exchange(isPause, pause);
  // Only the step from paused to running goes on. Calls with true, true, false reload once, at the
  // last.
  if (!wasPaused || pause) return;
  updateAllTextures();
  UpdateLoadedTextureInScene();
  UpdateLoadedMaterialsInScene();
}

void SpriteTexturesController::updateAllTextures() {
  // The registry is emptied before the loop; otherwise LoadTexture would find the old entry and
  // return the released texture. New entries start without a shared material.
  for (const TexturesContainer& lost : std::exchange(texturesContainer, {})) {
    lost.texture->Release();
    LoadTexture(lost.name);
  }
}

void SpriteTexturesController::UpdateLoadedTextureInScene() {
  for (const SceneObject* object : FindObjectsInScene(true)) Repoint(object->Get<Renderer>());
}

void SpriteTexturesController::UpdateLoadedMaterialsInScene() {
  for (const SceneObject* object : FindObjectsInScene(true)) Repoint(object->Get<Skeleton>());
}

// --- Diagnostics

float SpriteTexturesController::GetLoadTextureSize() {
  constexpr float kBytesPerPixel = 4;
  float bytes = 0;
  for (const auto& entry : texturesContainer)
    bytes += kBytesPerPixel * entry.texture->Width() * entry.texture->Height();
  LogInfo("Atlas count: " + std::to_string(texturesContainer.size()));
  // A 2048x2048 atlas counts as 16.
  return bytes / 1024 / 1024;
}

void SpriteTexturesController::GetLoadTextureCount() {
  LogInfo("Atlas count: " + std::to_string(texturesContainer.size()));
  for (const auto& entry : texturesContainer) LogInfo(entry.name);
}

}  // namespace pip
