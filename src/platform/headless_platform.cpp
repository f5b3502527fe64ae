/*
 * Stands in for a real device, with or without an offscreen screen. The constructor settles which:
 * without drawing, screen_ and typesetter_ stay null, and the methods that need them fall back to
 * sizes, empty images or plain success. Textures are wrapped so that living ones can be counted,
 * and Paint unwraps them for the screen. Sounds are opened as real files, but playing one only
 * records its path.
 */
#include "platform/headless_platform.h"

#include <algorithm>
#include <utility>

#include "platform/image_file.h"
#include "platform/screen.h"
#include "platform/sound_file.h"
#include "platform/typesetter.h"

namespace pip {
namespace {

struct CountedTexture : DeviceTexture {
  // A copy of the platform's token. Destroying the texture drops it, so the token's use count,
  // less the platform's own, is the number alive.
  std::shared_ptr<void> token;
  // Null when the platform does not draw.
  std::unique_ptr<DeviceTexture> onScreen;
};

struct CountedPlayback : Playback {
  void SetVolume(float) override {}

  std::shared_ptr<void> token;
};

}  // namespace

HeadlessPlatform::HeadlessPlatform(Options options) : device_(std::move(options.device)) {
  device_.realTime = false;
  if (!options.draws) return;
  screen_ =
      options.renderDrivers.empty()
          ? std::make_unique<Screen>("", device_.screen, Screen::Mode::Offscreen)
          : std::make_unique<Screen>("", device_.screen, Screen::Mode::Offscreen, options.renderDrivers);
  typesetter_ = std::make_unique<Typesetter>(device_.resourceFolder);
}

// Defined here because Screen and Typesetter are incomplete types in the header, and the
// unique_ptrs need them whole to delete them.
HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::Render(const DrawList& list) {
  if (!screen_) return;
  Paint(list);
  screen_->Finish();
}

Image HeadlessPlatform::Capture(const DrawList& list) {
  if (!screen_) return {};
  Paint(list);
  return screen_->ReadPixels();
}

bool HeadlessPlatform::SavePng(const DrawList& list, const std::filesystem::path& file) {
  return WritePng(Capture(list), file);
}

// Takes the list by value, since it swaps the texture pointers and the caller's list must keep its
// own. Each texture must have been made by this platform, or the cast is wrong.
void HeadlessPlatform::Paint(DrawList list) {
  for (DrawList::Batch& batch : list.batches) {
    if (batch.texture) batch.texture = static_cast<CountedTexture*>(batch.texture)->onScreen.get();
  }
  screen_->Paint(list, Rect::Between({}, device_.screen));
}

// Leaves the queue empty, so an event is delivered once.
std::vector<InputEvent> HeadlessPlatform::TakeEvents() { return std::exchange(events_, {}); }

std::optional<Image> HeadlessPlatform::DecodeImage(std::string_view bytes) const {
  return screen_ ? DecodePng(bytes) : MeasurePng(bytes);
}

bool HeadlessPlatform::DecodeImageInBands(std::string_view bytes,
                                          const std::function<bool(int width, int height)>& sized,
                                          const std::function<bool(Image rows)>& band) const {
  if (screen_) return DecodePngInBands(bytes, sized, band);
  const auto size = MeasurePng(bytes);
  // The size is still offered, and sized may refuse it, but band is never called.
  return size && sized(size->width, size->height);
}

Image HeadlessPlatform::DrawText(const TextLayout& layout) {
  if (typesetter_) return typesetter_->Draw(layout);
  // A box of 12.7 by 0.4 gives an image of 12 by 1 without pixels.
  return {std::max(1, static_cast<int>(layout.box.x)), std::max(1, static_cast<int>(layout.box.y)), {}};
}

std::unique_ptr<DeviceTexture> HeadlessPlatform::MakeTexture(const Image& image) {
  auto texture = std::make_unique<CountedTexture>();
  texture->token = textureToken_;
  if (screen_) {
    texture->onScreen = screen_->MakeTexture(image);
    // The wrapper dies here along with its token, so a failed texture is not counted.
    if (!texture->onScreen) return nullptr;
  }
  return texture;
}

std::unique_ptr<DeviceTexture> HeadlessPlatform::MakeEmptyTexture(int width, int height) {
  auto texture = std::make_unique<CountedTexture>();
  texture->token = textureToken_;
  if (screen_) {
    texture->onScreen = screen_->MakeEmptyTexture(width, height);
    if (!texture->onScreen) return nullptr;
  }
  return texture;
}

bool HeadlessPlatform::FillTexture(DeviceTexture& texture, int top, const Image& rows) {
  const auto& counted = static_cast<CountedTexture&>(texture);
  // Without a screen there is nothing to fill, and that counts as success.
  return !counted.onScreen || screen_->FillTexture(*counted.onScreen, top, rows);
}

std::shared_ptr<DeviceSound> HeadlessPlatform::OpenSound(const std::filesystem::path& file) {
  return SoundFile::Open(file);
}

std::unique_ptr<Playback> HeadlessPlatform::Play(const std::shared_ptr<DeviceSound>& sound, float, bool) {
  // The sound must not be null and must come from OpenSound, as the cast relies on it. Volume and
  // loop are ignored.
  played_.push_back(static_cast<const SoundFile&>(*sound).Path());
  auto playback = std::make_unique<CountedPlayback>();
  playback->token = playbackToken_;
  return playback;
}

}  // namespace pip
