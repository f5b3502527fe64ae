#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/platform.h"

namespace pip {

class InputReader;
class Screen;
class Speaker;
class Typesetter;

// The real machine: a window, a speaker, a mouse and fingers.
class WindowPlatform : public Platform {
 public:
  struct Options {
    std::string title;
    Vec2 size;
    bool fullscreen = false;
    std::filesystem::path resourceFolder;
  };

  // Throws std::runtime_error when no window can be opened.
  explicit WindowPlatform(const Options& options);
  ~WindowPlatform() override;

  // Steps and draws the game until the window is closed or the process is asked to end.
  void Run(Engine& engine);

  const DeviceInfo& Device() const override { return device_; }
  std::vector<InputEvent> TakeEvents() override;
  std::optional<Image> DecodeImage(std::string_view bytes) const override;
  bool DecodeImageInBands(std::string_view bytes, const std::function<bool(int width, int height)>& sized,
                          const std::function<bool(Image rows)>& band) const override;
  Image DrawText(const TextLayout& layout) override;
  std::unique_ptr<DeviceTexture> MakeTexture(const Image& image) override;
  std::unique_ptr<DeviceTexture> MakeEmptyTexture(int width, int height) override;
  bool FillTexture(DeviceTexture& texture, int top, const Image& rows) override;
  std::shared_ptr<DeviceSound> OpenSound(const std::filesystem::path& file) override;
  std::unique_ptr<Playback> Play(const std::shared_ptr<DeviceSound>& sound, float volume, bool loop) override;
  void OpenUrl(const std::string& url) override;

 private:
  // False when it is time to end.
  bool PumpEvents();
  bool IsMinimised() const;
  void RestWhileMinimised();

  DeviceInfo device_;
  std::unique_ptr<Screen> screen_;
  std::unique_ptr<InputReader> input_;
  std::unique_ptr<Typesetter> typesetter_;
  std::unique_ptr<Speaker> speaker_;
  bool closed_ = false;
};

}  // namespace pip
