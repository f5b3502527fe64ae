/*
 * Runs a bubble from its growing in to its pop, and carries off the candy if there is one.
 * SetIsHasCandy chooses the pictures, Show scales the whole object up, and DestroyBubble swells
 * and fades the skin. When the fade ends, an empty bubble is destroyed at once, while a candy
 * first flies to the bat's mouth and is eaten.
 */
#include "journey/stars/stars_bubble.h"

#include "engine/random.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "journey/hero/bat_controller.h"

namespace pip {
namespace {

constexpr int kCandies = 23;
constexpr float kGrowTime = 0.25f;
constexpr float kPopTime = 0.2f;
constexpr float kPopScale = 1.2f;
constexpr Vec2 kBatsMouth{40, 30};
constexpr float kCandySpeed = 600;

}  // namespace

void StarsBubble::SetIsHasCandy(bool hasCandy) {
  isHasCandy = hasCandy;
  SetBubbleType();
}

void StarsBubble::SetBubbleType() {
  spriteCandy->Object().SetActive(isHasCandy);
  spriteBubble->SetImage(isHasCandy ? "bubble_candy" : "bubble");
  // The upper bound is exclusive, so this draws from candy_1 to candy_23.
  if (isHasCandy) spriteCandy->SetImage("candy_" + std::to_string(RandomInt(1, kCandies + 1)));
}

void StarsBubble::Show() {
  tween::ScaleFrom(Object(), {.x = 0, .y = 0}, {.time = kGrowTime, .ease = Ease::OutBack});
}

void StarsBubble::DestroyBubble() {
  PlaySound(SOUND_TYPE::STAR_BUBBLE);
  SceneObject& skin = spriteBubble->Object();
  // StarsBubbleScale keeps its squash running on this same object; it has to end before the pop
  // takes over the shape.
  tween::Stop(skin);
  tween::ScaleTo(skin, {.x = kPopScale, .y = kPopScale}, {.time = kPopTime, .ease = Ease::InQuart});
  tween::Value(Object(), 1, 0, Ease::InQuart, Call(&StarsBubble::OnBubbleUpdateColor),
               {.time = kPopTime, .onComplete = Call(&StarsBubble::OnBubbleHideComplete)});
}

void StarsBubble::OnBubbleUpdateColor(float val) {
  if (spriteBubble) spriteBubble->colour = Colour::White(val);
}

void StarsBubble::OnBubbleHideComplete() {
  spriteBubble->Object().Destroy();
  SceneObject& candy = spriteCandy->Object();
  if (!candy.IsActiveSelf()) return Object().Destroy();

  const Vec2 mouth = TheBat().Object().Position().xy() + kBatsMouth;
  // The time follows from the distance, so each candy flies at the same speed: 300 units take half
  // a second.
  const float time = Distance(candy.Position().xy(), mouth) / kCandySpeed;
  candy.SetParent(TheBat().Object());
  tween::MoveTo(candy, tween::XY(mouth),
                {.time = time, .ease = Ease::Linear, .onComplete = Call(&StarsBubble::OnCandyHideComplete)});
  tween::ScaleTo(candy, {.x = 0, .y = 0}, {.time = time, .ease = Ease::InExpo});
}

void StarsBubble::OnCandyHideComplete() {
  BatAnimation().Eat();
  // The candy now hangs below the bat and would outlive the bubble, so it is destroyed by itself.
  spriteCandy->Object().Destroy();
  Object().Destroy();
}

}  // namespace pip
