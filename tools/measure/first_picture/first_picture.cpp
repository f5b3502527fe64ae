// Preloaded into a program that draws through SDL's renderer, this notes when its first picture is shown: the
// first frame presented that is not plain black. It reads a few rows of each frame before it is presented,
// until one holds a pixel brighter than black, and then writes, once, the monotonic clock's time after that
// present, the seconds since the process started, the CPU seconds that all its threads had used by then, and
// the frame's number. It writes to the file named by FIRST_PICTURE_FILE, or else to the standard error.
#include <SDL.h>
#include <dlfcn.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kRows = 9;
// Dithering and rounding may leave a black frame a step or two above zero.
constexpr Uint8 kBlackEnough = 4;

bool seen = false;
long frames = 0;

double Seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The process's start, in seconds since boot; the kernel counts it in clock ticks.
double StartSinceBoot() {
  std::FILE* file = std::fopen("/proc/self/stat", "r");
  if (!file) return 0;
  char text[4096] = {};
  const std::size_t length = std::fread(text, 1, sizeof text - 1, file);
  std::fclose(file);
  text[length] = '\0';
  // The name may hold spaces and brackets; the fields after it start behind the last ')'.
  const char* field = std::strrchr(text, ')');
  if (!field) return 0;
  unsigned long long start = 0;
  // Fields 3 to 21 stand between the name and the start time, which is field 22.
  if (std::sscanf(field + 2,
                  "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
                  &start) != 1) {
    return 0;
  }
  return static_cast<double>(start) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool ShowsAPicture(SDL_Renderer* renderer) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) return false;
  std::vector<Uint32> row(static_cast<std::size_t>(width));
  for (int i = 0; i < kRows; ++i) {
    const SDL_Rect line{0, (2 * i + 1) * height / (2 * kRows), width, 1};
    if (SDL_RenderReadPixels(renderer, &line, SDL_PIXELFORMAT_RGBA32, row.data(), width * 4) != 0)
      return false;
    for (const Uint32 pixel : row) {
      Uint8 channels[4];
      std::memcpy(channels, &pixel, sizeof channels);
      if (std::max({channels[0], channels[1], channels[2]}) > kBlackEnough) return true;
    }
  }
  return false;
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Report(double shown) {
  const double sinceStart = Seconds(CLOCK_BOOTTIME) - StartSinceBoot();
  char line[200];
  std::snprintf(line, sizeof line, "first-picture monotonic=%.6f since-start=%.3f cpu=%.4f frame=%ld\n",
                shown, sinceStart, CpuSeconds(), frames);
  const char* name = std::getenv("FIRST_PICTURE_FILE");
  std::FILE* out = name && *name ? std::fopen(name, "w") : nullptr;
  std::fputs(line, out ? out : stderr);
  if (out) std::fclose(out);
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  const bool picture = !seen && ShowsAPicture(renderer);
  ++frames;
  present(renderer);
  if (picture) {
    seen = true;
    Report(Seconds(CLOCK_MONOTONIC));
  }
}
