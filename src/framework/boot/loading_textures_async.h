#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace pip {

// Loads images into the atlas registry in the background, and destroys itself when each has come or failed.
class LoadingTexturesAsync : public Component {
 public:
  using actionLoadingTexturesAsync = Callback<>;

  actionLoadingTexturesAsync OnLoadingTexturesAsyncDone;

  // Completes inside the call when there is nothing to wait for. The list must not be empty.
  void LoadTextures(const std::vector<std::string>& paths);

 private:
  void LoadTextureAsync(const std::string& path);
  void LoadVariant(const std::string& key, const std::string& plain);
  void CheckLoadingDone();

  int textureLoadCount = 0;
};

}  // namespace pip
