#include "platform/window_platform.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/log.h"
#include "platform/environment.h"
#include "platform/image_file.h"
#include "platform/input_reader.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "platform/step_timer.h"
#include "platform/typesetter.h"
#include "platform/view.h"

namespace pip {
namespace {

constexpr int kRestMilliseconds = 100;

// After these the window, or the textures that the screen paints into, may no longer hold the last frame.
bool LosesPicture(const SDL_Event& event) {
  if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) return true;
  if (event.type != SDL_WINDOWEVENT) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return true;
    default:
      return false;
  }
}

std::atomic<bool> askedToEnd = false;
std::atomic<bool> windowIsOpen = false;

void EndOnSignals() {
  for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { askedToEnd = true; });
}

// When the display goes away, its library calls exit in the middle of a frame. Static objects must not be
// destroyed then: the game and its threads still use them, and their textures have no device left.
void EndAtOnceIfTheDisplayIsLost() {
  windowIsOpen = true;
  std::atexit([] {
    if (windowIsOpen) std::_Exit(askedToEnd ? EXIT_SUCCESS : EXIT_FAILURE);
  });
}

}  // namespace

WindowPlatform::WindowPlatform(const Options& options) {
  EndOnSignals();
  // A child's first tap on a window in the background is meant for the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  screen_ = std::make_unique<Screen>(options.title, options.size,
                                     options.fullscreen ? Screen::Mode::Fullscreen : Screen::Mode::Window);
  LogInfo("Drawing with " + screen_->Driver());
  // Nothing is typed, so no input method should take keys or show a keyboard.
  SDL_StopTextInput();

  device_.screen = ViewFor(screen_->Size());
  device_.safeArea = Rect::Between({}, device_.screen);
  device_.locale = SystemLocale();
  device_.resourceFolder = options.resourceFolder;
  device_.preferencesFile = PreferencesFile();
  input_ = std::make_unique<InputReader>(device_.screen);
  typesetter_ = std::make_unique<Typesetter>(options.resourceFolder);
  speaker_ = std::make_unique<Speaker>();
  EndAtOnceIfTheDisplayIsLost();
}

WindowPlatform::~WindowPlatform() {
  speaker_.reset();
  screen_.reset();
  windowIsOpen = false;
}

void WindowPlatform::Run(Engine& engine) {
  StepTimer timer(StepTimer::Clock::now());
  while (PumpEvents()) {
    if (IsMinimised()) {
      RestWhileMinimised();
      timer = StepTimer(StepTimer::Clock::now());
      continue;
    }
    // A frame is drawn only after a step, whether or not the display waits for its refresh, and one that
    // shows nothing new is not drawn at all.
    const int steps = timer.TakeDueSteps(StepTimer::Clock::now());
    for (int step = 0; step < steps; ++step) engine.Step();
    if (steps > 0) {
      const DrawList& frame = engine.Draw();
      if (screen_->Paint(frame, PlaceView(device_.screen, screen_->Size()))) {
        screen_->Present();
        // Opening the sound device would hold the first picture back, so it waits for it: a frame with
        // nothing drawn is plain black.
        if (!frame.batches.empty()) speaker_->Open();
      }
    }
    std::this_thread::sleep_until(timer.NextStep());
  }
}

bool WindowPlatform::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(screen_->Window(), &width, &height);
    input_->Read(event, Vec2(width, height));
    if (event.type == SDL_QUIT) closed_ = true;
    if (LosesPicture(event)) screen_->Repaint();
  }
  return !closed_ && !askedToEnd;
}

bool WindowPlatform::IsMinimised() const {
  return SDL_GetWindowFlags(screen_->Window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void WindowPlatform::RestWhileMinimised() {
  speaker_->SetPaused(true);
  while (PumpEvents() && IsMinimised()) SDL_WaitEventTimeout(nullptr, kRestMilliseconds);
  speaker_->SetPaused(false);
}

std::vector<InputEvent> WindowPlatform::TakeEvents() { return input_->Take(); }

std::optional<Image> WindowPlatform::DecodeImage(std::string_view bytes) const { return DecodePng(bytes); }

Image WindowPlatform::DrawText(const TextLayout& layout) { return typesetter_->Draw(layout); }

bool WindowPlatform::DecodeImageInBands(std::string_view bytes,
                                        const std::function<bool(int width, int height)>& sized,
                                        const std::function<bool(Image rows)>& band) const {
  return DecodePngInBands(bytes, sized, band);
}

std::unique_ptr<DeviceTexture> WindowPlatform::MakeTexture(const Image& image) {
  return screen_->MakeTexture(image);
}

std::unique_ptr<DeviceTexture> WindowPlatform::MakeEmptyTexture(int width, int height) {
  return screen_->MakeEmptyTexture(width, height);
}

bool WindowPlatform::FillTexture(DeviceTexture& texture, int top, const Image& rows) {
  return screen_->FillTexture(texture, top, rows);
}

std::shared_ptr<DeviceSound> WindowPlatform::OpenSound(const std::filesystem::path& file) {
  return SoundFile::Open(file);
}

std::unique_ptr<Playback> WindowPlatform::Play(const std::shared_ptr<DeviceSound>& sound, float volume,
                                               bool loop) {
  return speaker_->GetMixer().Play(static_cast<const SoundFile&>(*sound), volume, loop);
}

void WindowPlatform::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) LogError("Cannot open " + url + ": " + SDL_GetError());
}

}  // namespace pip
