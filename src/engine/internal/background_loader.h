#pragma once

#include <filesystem>
#include <future>
#include <list>
#include <memory>

#include "engine/resources.h"

namespace pip {

// Reads files and decodes images on other threads. Results show only when the main thread collects them.
class BackgroundLoader {
 public:
  explicit BackgroundLoader(const Platform& platform);

  std::shared_ptr<ResourceRequest> Request(std::filesystem::path file);
  void Collect();

  resources::Priority priority = resources::Priority::Normal;

 private:
  struct Job {
    std::filesystem::path file;
    std::shared_ptr<ResourceRequest> request;
    std::future<std::shared_ptr<Resource>> result;
  };
  void Launch();

  const Platform& platform_;
  std::list<Job> jobs_;
};

}  // namespace pip
