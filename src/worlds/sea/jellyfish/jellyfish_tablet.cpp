/*
 * Draws random colour and pattern pairs, names the images for them, and moves a tablet through its
 * life. Show and Hide share one kind of drop and one hidden height just above the view, and each
 * ends in a handler that tells the listener. A flight to the mouth tells no listener; its caller
 * gets the flight's time instead.
 */
#include "worlds/sea/jellyfish/jellyfish_tablet.h"

#include <string>

#include "engine/camera.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "framework/audio/play.h"

namespace pip {

namespace {

constexpr float kDropTime = 0.75f;
constexpr float kFlightSpeed = 400;

}  // namespace

JellyfishColorPattern JellyfishColorPattern::Draw() {
  // The upper bound is left out of the draw: patterns run from 1 to 10, colours from 0 to 3.
  return {.patternId = RandomInt(1, kJellyfishPatterns + 1),
          .colorId = static_cast<JELLYFISH_COLOR>(RandomInt(0, kJellyfishColours))};
}

const char* BellImage(JELLYFISH_COLOR colour) {
  // Indexed by the enum's value, so the order must follow JELLYFISH_COLOR, and a new colour needs
  // an entry here and in TabletImage.
  static constexpr const char* kImages[] = {"b1_p", "b1_b", "b1_g", "b1_y"};
  return kImages[static_cast<int>(colour)];
}

const char* TabletImage(JELLYFISH_COLOR colour) {
  static constexpr const char* kImages[] = {"tablet_p", "tablet_b", "tablet_g", "tablet_y"};
  return kImages[static_cast<int>(colour)];
}

std::string PatternImage(int pattern) { return "pattern_" + std::to_string(pattern); }

void JellyfishTablet::SetColor() { tabletSprite->SetImage(TabletImage(tabletColor)); }

void JellyfishTablet::SetPattern() { patternSprite->SetImage(PatternImage(tabletPattern)); }

float JellyfishTablet::HiddenY() const {
  const Camera& camera = Camera::Main();
  // With the camera at y 100, a view 800 high and a tablet 60 high, this is 100 + 400 + 30 = 530,
  // which puts the tablet's lower edge on the view's top.
  return camera.Position().y + camera.View().height / 2 + tabletSprite->Size().y / 2;
}

tween::Options JellyfishTablet::Drop(float delay, void (JellyfishTablet::*onEnd)()) {
  coming_ = true;
  return {.time = kDropTime, .delay = delay, .ease = Ease::OutBack, .onComplete = Call(onEnd)};
}

void JellyfishTablet::Show(float delay) {
  PlaySound(SOUND_TYPE::STAR_BUBBLE, delay);
  // The tween starts at the hidden height and ends where the tablet stands now, so it must be in
  // its place before this call.
  tween::MoveFrom(Object(), {.y = HiddenY()}, Drop(delay, &JellyfishTablet::OnShowComplete));
}

void JellyfishTablet::Hide(float delay) {
  tween::MoveTo(Object(), {.y = HiddenY()}, Drop(delay, &JellyfishTablet::OnHideComplete));
}

float JellyfishTablet::MoveToMouth(Vec2 mouth) {
  const float time = Distance(Object().Position().xy(), mouth) / kFlightSpeed;
  // Stays true to the end, as the flight finishes by destroying the tablet.
  coming_ = true;
  tween::MoveTo(
      Object(), tween::XY(mouth),
      {.time = time, .ease = Ease::Linear, .onComplete = Call(&JellyfishTablet::OnMoveToMouthComplete)});
  tween::ScaleTo(Object(), {.x = 0, .y = 0}, {.time = time, .ease = Ease::Linear});
  return time;
}

void JellyfishTablet::OnShowComplete() {
  coming_ = false;
  OnTabletShowComplete(*this);
}

void JellyfishTablet::OnHideComplete() {
  // The listener is handed this tablet, so it must be called before the object is destroyed.
  OnTabletHideComplete(*this);
  Object().Destroy();
}

void JellyfishTablet::OnMoveToMouthComplete() {
  PlaySound(SOUND_TYPE::ITEM_SWALLOWING);
  Object().Destroy();
}

}  // namespace pip
