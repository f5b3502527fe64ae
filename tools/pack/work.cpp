/*
 * Runs numbered jobs on spare cores and reads and writes whole files. The calling thread works
 * through the jobs too, so they finish even when no core is free. All calls draw on one count of
 * idle cores.
 */
#include "pack/work.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "pack/fault.h"

namespace pip::pack {
namespace {

// One less, for the calling thread.
std::atomic<int> idleCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool TakeCore() {
  if (--idleCores >= 0) return true;
  ++idleCores;
  return false;
}

}  // namespace

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<std::size_t> next = 0;
  const auto runNext = [&] {
    const std::size_t index = next++;
    if (index >= count) return false;
    try {
      job(index);
    } catch (...) {
      failures[index] = std::current_exception();
    }
    return true;
  };

  std::vector<std::jthread> threads;
  // After each job of its own, the caller looks again for cores that have been freed.
  do {
    while (next + 1 < count && threads.size() + 1 < count && TakeCore()) {
      threads.emplace_back([&] {
        while (runNext()) continue;
        ++idleCores;
      });
    }
  } while (runNext());
  // Joins the threads, which must be done before `failures` is read. The failure with the lowest
  // index is then thrown.
  threads.clear();

  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

std::string ReadFile(const std::filesystem::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw Fault(file.string(), "cannot be read");
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream stream(file, std::ios::binary);
  if (!(stream << text << std::flush)) throw Fault(file.string(), "cannot be written");
}

}  // namespace pip::pack
