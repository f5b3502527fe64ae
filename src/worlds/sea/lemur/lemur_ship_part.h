#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/sprite.h"

namespace pip {

// A glue line along one edge of a loose part, dark until the tube's tip first reaches one of its points.
struct LemurShipGluePath {
  static constexpr float kReach = 10;

  Ref<Sprite> spriteGlue;  // its alpha is its state: 0 is dark
  std::vector<Ref<SceneObject>> list_GluePointPath;

  // The points: every active object below the glue line, at any depth, in order. Gathered once.
  const std::vector<Ref<SceneObject>>& List_GluePointPath();
  void GetGluePath();
  // Whether `pos` lies within reach of a point; the line lights up if it was dark.
  bool CheckPath(const SceneObject& pos);
  bool IsLit() const { return spriteGlue->colour.a != 0; }

 private:
  bool gathered_ = false;
};

// One of the ship's loose parts. The child glues its lines, then drags it into its slot on the ship.
class LemurShipPart : public Component {
 public:
  Ref<Sprite> spritePart;  // what the child drags
  std::vector<LemurShipGluePath> script_gluePaths;

  // The world position of the part's image at the start, z included.
  Vec3 PartStartPos() const { return partStartPos; }
  // Whether every glue line is lit.
  bool CheckGluePath() const;
  // Whether the tube glues this part at that point, which lights the first line that it reaches. A part in
  // its slot takes no glue.
  bool CheckGlue(const SceneObject& point);
  // Sets the part exactly into its slot. From then on it is in place, whatever rounding does to its position
  // on the way between the world and its parent.
  void Snap();
  bool IsSnapped() const { return snapped_; }

 protected:
  void OnStart() override;

 private:
  Vec3 partStartPos;
  bool snapped_ = false;
};

// Fades a glue line in from faint to full, then goes.
class LemurGluePathFade : public Component {
 public:
  Ref<Sprite> selfSprite;

  void FadeOut(Sprite& _selfSprite, float time);

 private:
  static constexpr float kFaint = 0.1f;

  void OnColorUpdate(float alpha) { selfSprite->colour = Colour::White(alpha); }
  void OnFadeOutComplete();
};

// A drop of glue that the tube leaves: it swells, fades and goes.
class LemurGlueDrop : public Component {
 public:
  Ref<Sprite> selfSprite;

 protected:
  void OnStart() override;

 private:
  static constexpr float kSwell = 0.25f;
  static constexpr float kFade = 0.25f;

  void OnScaleComplete();
  void OnValueUpdate(float alpha) { selfSprite->colour = Colour::White(alpha); }
  void OnColorComplete() { Object().Destroy(); }
};

}  // namespace pip
