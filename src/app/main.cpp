// The options are plain enough to do without the regular expressions, which are slow to compile and to start.
#define CXXOPTS_NO_REGEX
#include <cxxopts.hpp>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdlib>
#include <future>
#include <iostream>
#include <random>
#include <stdexcept>

#include "app/game.h"
#include "engine/engine.h"
#include "framework/config/settings.h"
#include "framework/textures/sprite_textures_controller.h"
#include "platform/environment.h"
#include "platform/image_file.h"
#include "platform/view.h"
#include "platform/window_platform.h"

namespace pip {
namespace {

constexpr const char* kProgram = "doctor-pip";

void Play(int argc, char** argv) {
  cxxopts::Options options(kProgram,
                           "Pip the bat rides a train and heals animals: a game for small children.");
  auto add = options.add_options();
  add("size", "The window's size", cxxopts::value<std::string>()->default_value("1280x800"), "WxH");
  add("fullscreen", "Fill the screen");
  add("help", "Show this help");
  const cxxopts::ParseResult given = options.parse(argc, argv);
  if (given.count("help")) {
    std::cout << options.help();
    return;
  }
  if (!given.unmatched().empty()) throw std::runtime_error("unknown option " + given.unmatched().front());

  const auto size = ParseSize(given["size"].as<std::string>());
  if (!size) throw std::runtime_error("--size takes a width and a height, as in 1280x800");
  const auto resources = FindResourceFolder();
  if (!resources) throw std::runtime_error("no resource folder beside the program or in ../share/doctor-pip");

  const bool fullscreen = given["fullscreen"].as<bool>();
  // A full screen's size is known only once the window is open; most are taller than the plain images.
  const bool tall = fullscreen || ViewFor(*size).y > kPlainImageHeight;
  auto titleCard = std::async(std::launch::async, [folder = *resources, tall] {
    return DecodeTitleCardAtlas(folder, tall, DecodePng);
  });
  WindowPlatform platform({kSettings.title, *size, fullscreen, *resources});
  Engine engine(platform, std::random_device()());
  StartGame(titleCard.get());
  platform.Run(engine);
}

}  // namespace
}  // namespace pip

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // Every thread takes its memory from the one heap. A heap of a thread's own keeps much of what is freed in
  // it, and with them the menu held 5 MiB more.
  mallopt(M_ARENA_MAX, 1);
#endif
  try {
    pip::Play(argc, argv);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << pip::kProgram << ": " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
