#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/platform.h"

namespace pip {

// A packaged text or encoded image.
struct Resource {
  std::string bytes;
  // An image decoded already; Texture::Decode takes it.
  std::optional<Image> decoded;
  // Or an image that a background load has put on the device band by band, as it was decoded, so that it was
  // never whole in memory; Texture::Decode takes that too.
  std::unique_ptr<DeviceTexture> onDevice;
  int width = 0;
  int height = 0;
};

// A load in the background.
struct ResourceRequest {
  bool done = false;                // at once when there is no such resource
  std::shared_ptr<Resource> asset;  // none when it is missing or garbled
};

// Thrown by a reader whose caller cannot go on without the file: it ends the game with this one line.
struct MissingResource : std::runtime_error {
  // The file as it lies in the resource folder, as in "Drawings/pip.json".
  explicit MissingResource(const std::string& file)
      : std::runtime_error("cannot go on without " + file + ", which is missing or garbled") {}
};

// Resources are named by their path in the resource folder, without an extension. A path that is absolute or
// climbs out of the folder names nothing.
namespace resources {

std::shared_ptr<Resource> Load(const std::string& path);
std::shared_ptr<const ResourceRequest> LoadInBackground(const std::string& path);

// Low leaves a core to the main thread.
enum class Priority { Low, Normal };
void SetBackgroundPriority(Priority priority);

// Resources are freed with their last user; this hands the freed memory back to the system.
void ReleaseUnused();

// The resource's file with that extension, if it exists.
std::optional<std::filesystem::path> Locate(const std::string& path, std::string_view extension);

}  // namespace resources

}  // namespace pip
