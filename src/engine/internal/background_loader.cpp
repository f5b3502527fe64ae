/*
 * Loads files on worker threads and hands the results to the main thread. Request queues a job,
 * Launch starts as many as the thread limit allows, and Load reads and decodes on a worker.
 * Collect, on the main thread, moves decoded bands to the device through Fill and completes
 * requests through Finish. The two sides share each job's Stream under lock_: room_ wakes
 * decoders, and arrived_ wakes Collect.
 */
#include "engine/internal/background_loader.h"

#include <thread>

#include "engine/internal/files.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace pip {

BackgroundLoader::BackgroundLoader(Platform& platform) : platform_(platform) {
#ifdef __GLIBC__
  // Left to itself the allocator comes to serve whole images from the loading threads' own heaps, which keep
  // the memory once it is freed. A fixed limit gives every large block straight back to the system.
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

// A decode that waits for room would otherwise never end.
BackgroundLoader::~BackgroundLoader() {
  {
    std::lock_guard hold(lock_);
    for (Job& job : jobs_) job.stream->stopped = true;
  }
  // The futures come from std::async, so destroying jobs_ waits for the running loads. It is
  // declared last and so goes first, while the lock and conditions that those loads use still
  // exist.
  room_.notify_all();
}

std::shared_ptr<ResourceRequest> BackgroundLoader::Request(std::filesystem::path file) {
  auto request = std::make_shared<ResourceRequest>();
  jobs_.push_back({std::move(file), request, std::make_shared<Stream>(), {}});
  Launch();
  return request;
}

void BackgroundLoader::Launch() {
  const int spared = priority == resources::Priority::Low ? 1 : 0;
  // With 4 hardware threads, low priority allows 3 loads at once. An unknown count is reported as
  // 0 and still allows one.
  int threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - spared);
  for (Job& job : jobs_) {
    // Running jobs use up the limit too, and jobs start in the order of their requests.
    if (threads-- == 0) return;
    if (job.result.valid()) continue;
    // The thread gets its own copy of the path and a share of the stream, so it never touches the
    // Job.
    job.result = std::async(std::launch::async,
                            [this, file = job.file, stream = job.stream] { return Load(file, *stream); });
  }
}

std::shared_ptr<Resource> BackgroundLoader::Load(const std::filesystem::path& file, Stream& stream) {
  auto bytes = ReadFile(file);
  if (!bytes) return nullptr;
  auto resource = std::make_shared<Resource>(Resource{.bytes = std::move(*bytes)});
  if (file.extension() != ".png") return resource;
  const auto sized = [&](int width, int height) {
    std::lock_guard hold(lock_);
    stream.width = width;
    stream.height = height;
    ++arrivals_;
    arrived_.notify_all();
    return !stream.stopped;
  };
  const auto band = [&](Image rows) {
    std::unique_lock hold(lock_);
    // The test comes before the band is added, so the total can pass the limit by one band: with
    // 200 KB waiting, a band of 100 KB still enters, and the next one waits.
    room_.wait(hold, [&] { return stream.stopped || stream.waiting < kMostWaiting; });
    if (stream.stopped) return false;
    stream.waiting += rows.pixels.size();
    stream.bands.push_back(std::move(rows));
    ++arrivals_;
    arrived_.notify_all();
    return true;
  };
  const bool decoded = platform_.DecodeImageInBands(resource->bytes, sized, band);
  {
    std::lock_guard hold(lock_);
    ++arrivals_;
  }
  arrived_.notify_all();
  if (!decoded) return nullptr;
  // Swapping with an empty string gives the memory back, which clear() need not do.
  std::string().swap(resource->bytes);  // the image is all on its way to the device
  resource->width = stream.width;
  resource->height = stream.height;
  return resource;
}

bool BackgroundLoader::Fill(Job& job) {
  // Whatever came before the end is among the bands taken after it.
  const bool ended = job.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  Stream& stream = *job.stream;
  std::deque<Image> bands;
  bool sized = false;
  {
    std::lock_guard hold(lock_);
    bands.swap(stream.bands);
    stream.waiting = 0;
    sized = stream.width > 0;
  }
  if (sized && !stream.texture && !stream.failed) {
    stream.texture = platform_.MakeEmptyTexture(stream.width, stream.height);
    stream.failed = !stream.texture;
  }
  for (const Image& rows : bands) {
    // Once failed is set, the texture, which may be null, is no longer touched. The remaining
    // bands are dropped.
    stream.failed = stream.failed || !platform_.FillTexture(*stream.texture, stream.filled, rows);
    stream.filled += rows.height;
  }
  // Makes the decoder's next callback return false, and frees it if it is waiting for room.
  if (stream.failed) {
    std::lock_guard hold(lock_);
    stream.stopped = true;
  }
  room_.notify_all();
  return ended;
}

std::shared_ptr<Resource> BackgroundLoader::Finish(Job& job) {
  // This empties the future, and Launch takes a job with an empty future for one not yet started,
  // so Collect erases the job straight afterwards.
  auto resource = job.result.get();
  Stream& stream = *job.stream;
  if (!resource || job.file.extension() != ".png") return resource;
  if (stream.failed || !stream.texture) return nullptr;
  resource->onDevice = std::move(stream.texture);
  return resource;
}

void BackgroundLoader::Collect() {
  // A run that is not in real time sees every load end after one step.
  const bool waits = !platform_.Device().realTime;
  const auto until = std::chrono::steady_clock::now() + kLongestWait;
  for (;;) {
    int seen = 0;
    {
      std::lock_guard hold(lock_);
      // Read before the jobs are visited, so that anything arriving during the visit ends the wait
      // below at once.
      seen = arrivals_;
    }
    bool decoding = false;
    for (auto job = jobs_.begin(); job != jobs_.end();) {
      if (!job->result.valid()) {
        ++job;
      } else if (Fill(*job)) {
        *job->request = {.done = true, .asset = Finish(*job)};
        job = jobs_.erase(job);
        // The erased job has freed a place. A job started here lies further on in the list, so
        // this same pass reaches it.
        Launch();
      } else {
        decoding = true;
        ++job;
      }
    }
    const auto now = std::chrono::steady_clock::now();
    if (!decoding || (!waits && now >= until)) return;
    std::unique_lock hold(lock_);
    // The time limit matters even when Collect waits for every load: files other than images count
    // no arrival, and a decode counts its end shortly before its future is ready. The next pass
    // finds both.
    arrived_.wait_until(hold, waits ? now + kLongestWait : until, [&] { return arrivals_ != seen; });
  }
}

}  // namespace pip
