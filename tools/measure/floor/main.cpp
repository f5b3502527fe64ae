// The floor: the least that any program drawing through this renderer pays. It opens a window as the game
// does, with the same hints, flags and blend mode, paints one plain picture and presents it at the display's
// rate until it is closed. Start time, memory and cores are measured against it.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

volatile std::sig_atomic_t askedToEnd = 0;

// The game's render drivers, in the game's order of preference.
constexpr const char* kRenderDrivers[] = {"opengles2", "opengl"};

SDL_Renderer* OpenRenderer(SDL_Window* window) {
  for (const char* wanted : kRenderDrivers) {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
      SDL_RendererInfo info;
      if (SDL_GetRenderDriverInfo(index, &info) != 0 || std::strcmp(info.name, wanted) != 0) continue;
      if (SDL_Renderer* renderer = SDL_CreateRenderer(window, index, SDL_RENDERER_PRESENTVSYNC))
        return renderer;
    }
  }
  return nullptr;
}

bool ParseSize(const char* text, int& width, int& height) {
  return text && std::sscanf(text, "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

}  // namespace

int main(int argc, char** argv) {
  int width = 1280;
  int height = 800;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--size" && i + 1 < argc && ParseSize(argv[++i], width, height)) continue;
    std::fprintf(stderr, "usage: floor [--size WxH]\n");
    return EXIT_FAILURE;
  }
  for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { askedToEnd = 1; });

  SDL_SetHintWithPriority(SDL_HINT_RENDER_SCALE_QUALITY, "linear", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "floor: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window =
      SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? OpenRenderer(window) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "floor: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  SDL_SetRenderDrawBlendMode(
      renderer, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                           SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                           SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) std::fprintf(stderr, "floor: drawing with %s\n", info.name);

  // Without vsync from the display, presenting would spin; the rate is kept by the clock as well.
  SDL_DisplayMode mode;
  const int rate = SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
  const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
  auto next = std::chrono::steady_clock::now();
  bool open = true;
  while (open && !askedToEnd) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) open = false;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    // A plain sky, filled as a shape so that the renderer draws with a program of its own.
    SDL_SetRenderDrawColor(renderer, 120, 190, 230, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, nullptr);
    SDL_RenderPresent(renderer);
    // A frame that ran late starts the count again, rather than hurrying those after it.
    next = std::max(next + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(next);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return EXIT_SUCCESS;
}
