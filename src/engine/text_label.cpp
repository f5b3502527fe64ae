/*
 * Keeps a texture of the text and has the platform draw it anew only when the text, size, box or
 * density differs; colour is applied at drawing.
 */
#include "engine/text_label.h"

#include "engine/device.h"
#include "engine/internal/runtime.h"

namespace pip {

Rect TextLabel::Bounds() const { return Object().LocalToWorld() * Rect::Around({}, box); }

void TextLabel::Draw(Canvas& canvas) const {
  if (text.empty()) return;
  // Twice the screen's density stays sharp between pixels, and while a pressed button grows.
  const float density = 2 * device::ScreenSize().y / canvas.View().height;
  const TextLayout layout{text, size * density, box * density};
  if (layout != drawnLayout_) {
    // Stored even when the drawing fails, so a failure is not tried again until the layout
    // changes.
    drawnLayout_ = layout;
    drawn_ = Texture::FromImage(Runtime::Get().platform.DrawText(layout));
  }
  if (!drawn_) return;
  const Vec2 pixels{static_cast<float>(drawn_->Width()), static_cast<float>(drawn_->Height())};
  canvas.Add(drawn_.get(), Object().LocalToWorld(), Rect::Around({}, pixels / density), kWholeTexture,
             colour);
}

}  // namespace pip
