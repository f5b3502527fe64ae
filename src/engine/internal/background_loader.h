#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <list>
#include <memory>
#include <mutex>

#include "engine/resources.h"

namespace pip {

// Reads files and decodes images on other threads. Results show only when the main thread collects them.
// An image goes to the device band by band as it is decoded, so that it is never whole in memory; the thread
// that decodes it waits while the bands that the main thread has not yet taken hold kMostWaiting bytes.
class BackgroundLoader {
 public:
  static constexpr std::size_t kMostWaiting = 256 << 10;  // for each image
  // How long Collect waits, at most, for more bands of the images being decoded.
  static constexpr std::chrono::milliseconds kLongestWait{4};

  explicit BackgroundLoader(Platform& platform);
  ~BackgroundLoader();
  BackgroundLoader(const BackgroundLoader&) = delete;
  BackgroundLoader& operator=(const BackgroundLoader&) = delete;

  std::shared_ptr<ResourceRequest> Request(std::filesystem::path file);
  void Collect();

  resources::Priority priority = resources::Priority::Normal;

 private:
  // An image on its way from the thread that decodes it to the device.
  struct Stream {
    int width = 0;  // once known
    int height = 0;
    std::deque<Image> bands;  // decoded, top first, and not yet taken
    std::size_t waiting = 0;  // their bytes
    bool stopped = false;     // the decode is to give up
    // The main thread's alone.
    std::unique_ptr<DeviceTexture> texture;
    int filled = 0;  // rows on the device
    bool failed = false;
  };
  struct Job {
    std::filesystem::path file;
    std::shared_ptr<ResourceRequest> request;
    std::shared_ptr<Stream> stream;
    std::future<std::shared_ptr<Resource>> result;
  };
  void Launch();
  // On a thread of its own.
  std::shared_ptr<Resource> Load(const std::filesystem::path& file, Stream& stream);
  // On the main thread: puts what has been decoded on the device, and says whether that was all.
  bool Fill(Job& job);
  std::shared_ptr<Resource> Finish(Job& job);

  Platform& platform_;
  std::mutex lock_;  // over every stream's shared part
  std::condition_variable room_;
  std::condition_variable arrived_;
  int arrivals_ = 0;  // sizes, bands and ends of decodes
  std::list<Job> jobs_;
};

}  // namespace pip
