// Counts the frames that a program presents, for the idle measure: loaded before SDL, it passes every present
// on and keeps the count, in a fixed width, at the start of the file that MEASURE_PRESENTS names.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto next = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static const int note = [] {
    const char* file = std::getenv("MEASURE_PRESENTS");
    return file ? open(file, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
  }();
  static unsigned long count = 0;
  next(renderer);
  if (note < 0) return;
  char text[24];
  const int length = std::snprintf(text, sizeof text, "%20lu\n", ++count);
  if (pwrite(note, text, length, 0) != length) return;
}
