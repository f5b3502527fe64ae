/*
 * Turns resources, images and plain colours into device textures. Each way in ends in Adopt, which
 * lists the texture with the runtime by weak reference, so that the list keeps none alive.
 */
#include "engine/texture.h"

#include <utility>

#include "engine/internal/runtime.h"
#include "engine/resources.h"

namespace pip {

std::shared_ptr<Texture> Texture::Decode(Resource& resource) {
  // Moves the ready texture out, so a later call for the same resource must use its decoded image
  // or its bytes.
  if (resource.onDevice) return Adopt(resource.width, resource.height, std::move(resource.onDevice));
  auto image = std::exchange(resource.decoded, std::nullopt);
  if (!image) image = Runtime::Get().platform.DecodeImage(resource.bytes);
  return image ? FromImage(*image) : nullptr;
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image) {
  return Adopt(image.width, image.height, Runtime::Get().platform.MakeTexture(image));
}

std::shared_ptr<Texture> Texture::Adopt(int width, int height, std::unique_ptr<DeviceTexture> device) {
  if (!device) return nullptr;
  Runtime& run = Runtime::Get();
  auto texture = std::make_shared<Texture>();
  texture->width_ = width;
  texture->height_ = height;
  texture->device_ = std::move(device);
  // Without this the list would keep an entry for each texture ever made.
  std::erase_if(run.textures, [](const auto& entry) { return entry.expired(); });
  run.textures.push_back(texture);
  return texture;
}

std::shared_ptr<Texture> Texture::Filled(int width, int height, Colour colour) {
  Image image{width, height, {}};
  for (int pixel = 0; pixel < width * height; ++pixel) {
    for (const float channel : {colour.r, colour.g, colour.b, 1.f}) {
      // Colour is multiplied by alpha, and the trailing 1 becomes alpha itself: red at alpha 0.5
      // stores 128, 0, 0, 128.
      image.pixels.push_back(static_cast<std::uint8_t>(std::lround(channel * colour.a * 255)));
    }
  }
  return FromImage(image);
}

Shader FindShader(std::string_view name) {
  return name == "MyShaders/TransparentFade" ? Shader::TransparentFade : Shader::AlphaBlended;
}

}  // namespace pip
