#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform.h"

namespace pip {

class Screen;
class Typesetter;

// A machine without a window or a speaker, for tests and tools. Its input is scripted, it runs as fast as it
// is stepped, and its clips have their real lengths.
class HeadlessPlatform : public Platform {
 public:
  struct Options {
    DeviceInfo device;
    // Without it images have a size but no pixels, and nothing can be rendered.
    bool draws = false;
    // SDL's render drivers to draw with, the first that opens; none leaves the choice to the screen.
    std::vector<std::string_view> renderDrivers;
  };

  // Throws std::runtime_error when it is to draw and there is no OpenGL.
  explicit HeadlessPlatform(Options options);
  ~HeadlessPlatform() override;

  // Queues input for the next step.
  void Send(InputEvent event) { events_.push_back(event); }

  // Draws through the game's real renderer, and returns when the last pixel is done.
  void Render(const DrawList& list);
  Image Capture(const DrawList& list);
  bool SavePng(const DrawList& list, const std::filesystem::path& file);

  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
  // In the order in which they started.
  const std::vector<std::filesystem::path>& Played() const { return played_; }
  void ForgetPlayed() { played_ = std::vector<std::filesystem::path>(); }
  int LiveTextures() const { return static_cast<int>(textureToken_.use_count()) - 1; }
  int LivePlaybacks() const { return static_cast<int>(playbackToken_.use_count()) - 1; }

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
  void OpenUrl(const std::string& url) override { openedUrls_.push_back(url); }

 private:
  void Paint(DrawList list);

  DeviceInfo device_;
  std::unique_ptr<Screen> screen_;  // none unless it draws, like the typesetter
  std::unique_ptr<Typesetter> typesetter_;
  std::vector<InputEvent> events_;
  std::vector<std::string> openedUrls_;
  std::vector<std::filesystem::path> played_;
  // Every living texture and playback holds a copy.
  std::shared_ptr<void> textureToken_ = std::make_shared<char>();
  std::shared_ptr<void> playbackToken_ = std::make_shared<char>();
};

}  // namespace pip
