#pragma once

#include "engine/sprite.h"
#include "engine/tween.h"

namespace pip {

// The jellyfish's bell shows one of four colours and one of ten patterns; so does each tablet.
enum class JELLYFISH_COLOR { red = 0, blue = 1, green = 2, yellow = 3 };
inline constexpr int kJellyfishColours = 4;
inline constexpr int kJellyfishPatterns = 10;  // numbered from 1

struct JellyfishColorPattern {
  int patternId = 1;
  JELLYFISH_COLOR colorId = JELLYFISH_COLOR::red;

  bool operator==(const JellyfishColorPattern&) const = default;
  // A random colour and pattern.
  static JellyfishColorPattern Draw();
};

// One tablet: it drops in from above the view, and leaves there again, or flies into the jellyfish's mouth.
class JellyfishTablet : public Component {
 public:
  using actionJellyfishTablet = Callback<JellyfishTablet&>;

  actionJellyfishTablet OnTabletShowComplete;
  actionJellyfishTablet OnTabletHideComplete;  // just before it is destroyed
  Ref<Sprite> tabletSprite;
  Ref<Sprite> patternSprite;

  JELLYFISH_COLOR TabletColor() const { return tabletColor; }
  void SetTabletColor(JELLYFISH_COLOR colour) {
    tabletColor = colour;
    SetColor();
  }
  int TabletPattern() const { return tabletPattern; }
  void SetTabletPattern(int pattern) {
    tabletPattern = pattern;
    SetPattern();
  }
  JellyfishColorPattern Type() const { return {tabletPattern, tabletColor}; }

  void SetColor();
  void SetPattern();
  void Show(float delay);
  void Hide(float delay);
  // Gives the time of the flight.
  float MoveToMouth(Vec2 mouth);

  // Whether it is on its way into or out of the view.
  bool IsComing() const { return coming_; }

 private:
  float HiddenY() const;
  // The way in or out of the view, which ends in that handler.
  tween::Options Drop(float delay, void (JellyfishTablet::*onEnd)());
  void OnShowComplete();
  void OnHideComplete();
  void OnMoveToMouthComplete();

  JELLYFISH_COLOR tabletColor = JELLYFISH_COLOR::red;
  int tabletPattern = 1;
  bool coming_ = false;
};

// The images of the bell, the tablets and the patterns.
const char* BellImage(JELLYFISH_COLOR colour);
const char* TabletImage(JELLYFISH_COLOR colour);
std::string PatternImage(int pattern);

}  // namespace pip
