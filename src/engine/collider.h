#pragma once

#include <string>
#include <vector>

#include "engine/scene_object.h"

namespace pip {

// A flat shape that point queries find and that can act as a trigger. Shapes are in the object's own units.
class Collider : public Component {
 public:
  bool enabled = true;
  // Makes it a trigger for colliders on objects with this tag. Entry is box against box, and reaches
  // OnTriggerEnter on this object and its ancestors.
  std::string triggeredBy;

  // The world box around it, enabled or not.
  virtual Rect Bounds() const = 0;
  virtual bool Contains(Vec2 world) const = 0;

 private:
  friend class Stage;
  std::vector<Ref<Collider>> touching_;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(const Rect& box) : offset(box.Centre()), size(box.Size()) {}

  Vec2 offset;
  Vec2 size;

  Rect Bounds() const override;
  bool Contains(Vec2 world) const override;
};

class PolygonCollider : public Collider {
 public:
  explicit PolygonCollider(std::vector<Vec2> points) : points(std::move(points)) {}

  std::vector<Vec2> points;

  Rect Bounds() const override;
  bool Contains(Vec2 world) const override;
};

// A box with body, which rays from the camera meet. Point queries and triggers pass it by.
class SolidBox : public Component {
 public:
  explicit SolidBox(const Rect& box) : centre(box.Centre()), size(box.Size()) {}

  bool enabled = true;
  Vec2 centre;
  Vec2 size;

  Rect Bounds() const;
  bool Contains(Vec2 world) const;
};

// The front-most enabled one on an active object, or none.
Collider* ColliderAt(Vec2 world);
SolidBox* CastRay(Vec2 screen);

}  // namespace pip
