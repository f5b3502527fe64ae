#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform.h"

namespace pip {

struct Resource;

// An image on the graphics device; no copy stays in main memory.
class Texture {
 public:
  // None when the bytes are no image, or the device cannot hold it.
  static std::shared_ptr<Texture> Decode(Resource& resource);
  static std::shared_ptr<Texture> FromImage(const Image& image);
  static std::shared_ptr<Texture> Filled(int width, int height, Colour colour);

  std::string name;
  FilterMode filter = FilterMode::Bilinear;

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Frees its pixels even while materials still name it. They draw nothing from then on.
  void Release() { device_.reset(); }
  DeviceTexture* OnDevice() const { return device_.get(); }

 private:
  static std::shared_ptr<Texture> Adopt(int width, int height, std::unique_ptr<DeviceTexture> device);

  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<DeviceTexture> device_;
};

enum class Shader {
  AlphaBlended,     // the texture times the renderer's colour
  TransparentFade,  // black, as opaque as the material's "_Opacity"
};

// "MyShaders/TransparentFade" names the second; every other name gives the first.
Shader FindShader(std::string_view name);

// How a renderer is painted. Renderers share one through its pointer; copy it to own one.
struct Material {
  std::string name;
  Shader shader = Shader::AlphaBlended;
  std::shared_ptr<Texture> mainTexture;
  std::map<std::string, float, std::less<>> floats;
};

}  // namespace pip
