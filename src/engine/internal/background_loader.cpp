#include "engine/internal/background_loader.h"

#include <thread>

#include "engine/internal/files.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace pip {
namespace {

std::shared_ptr<Resource> ReadAndDecode(const Platform& platform, const std::filesystem::path& file) {
  auto bytes = ReadFile(file);
  if (!bytes) return nullptr;
  auto resource = std::make_shared<Resource>(Resource{.bytes = std::move(*bytes)});
  if (file.extension() != ".png") return resource;
  resource->decoded = platform.DecodeImage(resource->bytes);
  return resource->decoded ? resource : nullptr;
}

}  // namespace

BackgroundLoader::BackgroundLoader(const Platform& platform) : platform_(platform) {
#ifdef __GLIBC__
  // Left to itself the allocator comes to serve whole images from the loading threads' own heaps, which keep
  // the memory once it is freed. A fixed limit gives every large block straight back to the system.
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

std::shared_ptr<ResourceRequest> BackgroundLoader::Request(std::filesystem::path file) {
  auto request = std::make_shared<ResourceRequest>();
  jobs_.push_back({std::move(file), request, {}});
  Launch();
  return request;
}

void BackgroundLoader::Launch() {
  const int spared = priority == resources::Priority::Low ? 1 : 0;
  int threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - spared);
  for (Job& job : jobs_) {
    if (threads-- == 0) return;
    if (job.result.valid()) continue;
    job.result = std::async(std::launch::async, ReadAndDecode, std::cref(platform_), job.file);
  }
}

void BackgroundLoader::Collect() {
  const bool waits = !platform_.Device().realTime;
  for (auto job = jobs_.begin(); job != jobs_.end();) {
    if (job->result.valid() &&
        (waits || job->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
      *job->request = {.done = true, .asset = job->result.get()};
      job = jobs_.erase(job);
      Launch();
    } else {
      ++job;
    }
  }
}

}  // namespace pip
