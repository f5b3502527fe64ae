#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/drawing.h"
#include "engine/renderer.h"

namespace pip {

// One part of a puppet, on a scene object of its own that takes children, components and tweens.
// What is set here persists, unless a playing clip keys it.
class Bone : public Component {
 public:
  explicit Bone(const DrawingPart& part) : shown(!part.hidden), part_(&part) {}

  bool shown;     // hides this bone alone, not those that follow it
  Colour colour;  // a clip's alpha multiplies it

  const std::string& Name() const { return part_->name; }
  // The image that it shows now.
  const std::string& ImageName() const { return Shown().name; }
  // Shows `to` wherever it would show `from`, until restored.
  void ReplaceImage(const AtlasImage& from, const AtlasImage& to) { replacements_[&from] = &to; }
  void RestoreImages() { replacements_.clear(); }
  // Takes its colour evenly from one to the other, in place of any flash under way, and leaves it there.
  void Flash(Colour from, Colour to, float seconds);
  // The world box around its image, shown or not.
  Rect Bounds() const { return Object().LocalToWorld() * Shown().frame; }
  // What its object's LocalToWorld would be if every bone lay as it is drawn.
  Affine RestToWorld() const;

 private:
  friend class Skeleton;

  const AtlasImage& Shown() const;

  const DrawingPart* part_;
  const AtlasImage* restImage_ = nullptr;
  const AtlasImage* image_ = nullptr;
  std::map<const AtlasImage*, const AtlasImage*> replacements_;
  Vec2 restPosition_;
  float clipAlpha_ = 1;
  unsigned keyedChannels_ = 0;
};

// A drawing brought to life: its parts are bones, drawn together at the object's z, and its clips play in
// layers on game time (docs/drawings.md). It wears its atlas's placeholder at first.
class Skeleton : public Renderer {
 public:
  // Adds the skeleton and its bones to an object, whose local units may be finer than the drawing's.
  static Skeleton& AddTo(SceneObject& object, const Drawing& drawing, float localUnitsPerDrawnUnit = 1);
  explicit Skeleton(const Drawing& drawing) : drawing_(&drawing) {}

  // Raised with the tag of each trigger that a playing clip passes.
  Callback<const std::string&> onTrigger;

  const Drawing& GetDrawing() const { return *drawing_; }
  const Atlas& GetAtlas() const { return drawing_->GetAtlas(); }
  // In the order of the drawing's parts.
  const std::vector<Ref<Bone>>& Bones() const { return bones_; }
  // An unknown name is logged as an error and gives none.
  Bone* FindBone(std::string_view name) const;
  // Bones of a greater depth are drawn behind; all start at 0, where the drawing's order holds.
  void SetBoneDepth(const Bone& bone, int depth, const Clip& during);

  // Asks quietly: none when there is no such clip.
  const Clip* FindClip(std::string_view name) const;
  // Starts the clip afresh in place of the one on its layer. An unknown name is logged as an error and does
  // nothing, here and below.
  void Play(std::string_view clip);
  void Stop(std::string_view clip);
  // False again once a clip that does not loop has reached its end.
  bool IsPlaying(std::string_view clip) const;
  // In frames a second, for this and later plays. 0 pauses.
  void SetSpeed(std::string_view clip, float framesPerSecond);
  // Puts the clip on its layer, paused at a fraction of its length; 1 is its last frame.
  void Scrub(std::string_view clip, float fraction);
  // How far the clip has come, from 0 to 1; 0 when it is not on its layer.
  float Progress(std::string_view clip) const;

  // Around the bones that are shown.
  Rect Bounds() const override;
  void Draw(Canvas& canvas) const override;

  // The engine's: moves the clips on and poses the bones.
  void Advance(float seconds);

 private:
  struct Offset {
    Vec2 move;
    float rotate = 0;
    Vec2 scale{1, 1};
    unsigned channels = 0;
  };
  struct Layer {
    const Clip* clip = nullptr;
    float frame = 0;
    bool fresh = false;  // no trigger of frame 0 has fired yet
    bool paused = false;
    bool ended = false;
    float blendLeft = 0;  // seconds
    std::vector<Offset> offsets;
    std::vector<Offset> blendFrom;
  };

  void Put(int layer, const Clip* clip);
  void Release(int layer);
  void AdvanceLayer(int index, float seconds, std::vector<std::string>& tags);
  void SampleLayer(Layer& layer) const;
  void Pose();
  // Logs an unknown name.
  const Clip* RequireClip(std::string_view name) const;
  const Layer* LayerOf(std::string_view clip) const;
  int DepthOf(const Bone& bone) const;
  bool IsVisible(const Ref<Bone>& bone) const;

  const Drawing* drawing_;
  std::vector<Ref<Bone>> bones_;
  std::vector<Layer> layers_;
  std::map<const Clip*, float> speeds_;
  std::map<std::pair<const Clip*, const Bone*>, int> depths_;
};

}  // namespace pip
