#pragma once

#include <memory>

#include "engine/atlas.h"
#include "engine/scene_object.h"
#include "engine/texture.h"

namespace pip {

inline constexpr Rect kWholeTexture{0, 0, 1, 1};

// Collects a frame's quads into batches, leaving out what cannot be seen.
class Canvas {
 public:
  Canvas(DrawList& list, const Rect& view) : list_(list), view_(view) {}

  const Rect& View() const { return view_; }
  // Paints `box`, mapped into the world, with the part `uv` of the texture, or with plain colour, of which
  // the shape tells what shows.
  void Add(const Texture* texture, const Affine& toWorld, const Rect& box, const Rect& uv, Colour colour,
           QuadShape shape = {});
  // Leaves out all that was added so far, for what comes next hides it.
  void Clear();

 private:
  DrawList& list_;
  Rect view_;
};

// Something that is drawn while its object is active, in order of world z; ties go to the later made.
class Renderer : public Component {
 public:
  std::shared_ptr<Material> material;

  // The world box around it, also while it is transparent or inactive.
  virtual Rect Bounds() const = 0;

  virtual void Draw(Canvas& canvas) const = 0;
  virtual float Depth() const { return Object().Position().z; }

 protected:
  // Adds a quad as the material says. The shape is the texture's, and plain colour goes without it.
  void Paint(Canvas& canvas, const Affine& toWorld, const Rect& box, const Rect& uv, Colour colour,
             QuadShape shape = {}) const;
};

}  // namespace pip
