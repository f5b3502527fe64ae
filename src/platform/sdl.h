#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

// Thin owners of SDL's things.
namespace pip::sdl {

template <auto Free>
struct Deleter {
  void operator()(auto* thing) const { Free(thing); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

using Window = Owned<SDL_Window, SDL_DestroyWindow>;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

// What went wrong, with SDL's reason.
inline std::runtime_error Failure(const std::string& what) {
  return std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// Keeps a part of SDL running, if it would start.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(flag) {
    // What a signal means is the program's to decide.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    running_ = SDL_InitSubSystem(flag) == 0;
  }
  ~Subsystem() {
    if (running_) SDL_QuitSubSystem(flag_);
    if (SDL_WasInit(0) == 0) SDL_Quit();
  }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

  bool Running() const { return running_; }

 private:
  Uint32 flag_;
  bool running_;
};

}  // namespace pip::sdl
