/*
 * Finds packaged files by a path without extension and hands over their raw bytes, at once or
 * through the runtime's loader. Both ways go through LocateAny, and so through the path checks in
 * Locate.
 */
#include "engine/resources.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/internal/files.h"
#include "engine/internal/runtime.h"

namespace pip::resources {
namespace {

std::optional<std::filesystem::path> LocateAny(const std::string& path) {
  // The order decides between files of one name: .png comes before .txt, and .txt before .json.
  for (const char* extension : {".png", ".txt", ".json"}) {
    if (auto file = Locate(path, extension)) return file;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> Locate(const std::string& path, std::string_view extension) {
  const std::filesystem::path relative = path + std::string(extension);
  // Joining a rooted path would replace the resource folder, and a null character would end the
  // name before its extension.
  if (relative.has_root_path() || path.find('\0') != std::string::npos) return std::nullopt;
  for (const auto& piece : relative) {
    if (piece == "..") return std::nullopt;
  }
  auto file = Runtime::Get().platform.Device().resourceFolder / relative;
  std::error_code failure;
  // With an error code, a failed lookup counts as no file instead of throwing.
  return std::filesystem::is_regular_file(file, failure) ? std::optional(std::move(file)) : std::nullopt;
}

std::shared_ptr<Resource> Load(const std::string& path) {
  const auto file = LocateAny(path);
  auto bytes = file ? ReadFile(*file) : std::nullopt;
  return bytes ? std::make_shared<Resource>(Resource{.bytes = std::move(*bytes)}) : nullptr;
}

std::shared_ptr<const ResourceRequest> LoadInBackground(const std::string& path) {
  if (auto file = LocateAny(path)) return Runtime::Get().loader.Request(std::move(*file));
  // The request is finished and has no asset, so the caller never gets null.
  return std::make_shared<ResourceRequest>(ResourceRequest{.done = true});
}

void SetBackgroundPriority(Priority priority) { Runtime::Get().loader.priority = priority; }

void ReleaseUnused() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace pip::resources
