#include "framework/boot/loading_textures_async.h"

#include "engine/resources.h"
#include "framework/config/config_main.h"
#include "framework/textures/sprite_textures_controller.h"

namespace pip {

namespace {

// Never on a screen where the swap would pass the sharper variant over and decode the plain one as well.
bool WantsSharp() {
  return ConfigMain::CameraSize().y > kPlainImageHeight && SpriteTexturesController::IsScreenTall();
}

bool IsRegistered(const std::string& path) {
  return (WantsSharp() && SpriteTexturesController::GetLoadedTexture(path + kSharpSuffix)) ||
         SpriteTexturesController::GetLoadedTexture(path);
}

}  // namespace

void LoadingTexturesAsync::LoadTextures(const std::vector<std::string>& paths) {
  textureLoadCount = static_cast<int>(paths.size());
  for (const std::string& path : paths) {
    if (IsRegistered(path)) {
      CheckLoadingDone();
    } else {
      LoadTextureAsync(path);
    }
  }
}

void LoadingTexturesAsync::LoadTextureAsync(const std::string& path) {
  resources::SetBackgroundPriority(resources::Priority::Low);
  LoadVariant(WantsSharp() ? path + kSharpSuffix : path, path);
}

// A sharper variant that is missing or garbled makes way for the plain one.
void LoadingTexturesAsync::LoadVariant(const std::string& key, const std::string& plain) {
  auto request = resources::LoadInBackground(key);
  if (request->done && !request->asset && key != plain) {
    SpriteTexturesController::ReportUnusable(key);
    return LoadVariant(plain, plain);
  }
  StartRoutine([this, key, plain, request] {
    if (!request->done) return false;
    const bool saved = request->asset && SpriteTexturesController::SaveTexture(key, *request->asset);
    if (!request->asset) SpriteTexturesController::ReportUnusable(key);
    saved || key == plain ? CheckLoadingDone() : LoadVariant(plain, plain);
    return true;
  });
}

void LoadingTexturesAsync::CheckLoadingDone() {
  if (--textureLoadCount > 0) return;
  OnLoadingTexturesAsyncDone();
  Destroy();
}

}  // namespace pip
