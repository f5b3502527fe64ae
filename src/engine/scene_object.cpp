/*
 * Keeps the tree of scene objects consistent: the links between parent and child, the active state
 * that passes down them, and transforms that are stored relative to the parent. World values are
 * worked out on demand by walking up, so a change to a parent shows in its children at once.
 * Creating, destroying, attaching and waking are left to the stage.
 */
#include "engine/scene_object.h"

#include "engine/internal/runtime.h"

namespace pip {
namespace {

// A flattened parent leaves nothing to divide by; the child then keeps what it had.
float DivideOr(float value, float divisor, float fallback) {
  return divisor == 0 ? fallback : value / divisor;
}

void Collect(const SceneObject& object, Search search, std::vector<SceneObject*>& found) {
  found.push_back(const_cast<SceneObject*>(&object));
  // The starting object is listed even when inactive; below it, a child that is switched off drops
  // its whole branch from an active-only search.
  for (const SceneObject* child : object.Children()) {
    if (search == Search::WithInactive || child->IsActiveSelf()) Collect(*child, search, found);
  }
}

}  // namespace

void SceneObject::Destroy() { TheStage().Destroy(*this); }

void SceneObject::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

void SceneObject::RefreshActive() {
  // Stops early when the result would not change, so enabled components are not woken twice.
  if (!IsAlive() || active_ == (activeSelf_ && (!parent_ || parent_->active_))) return;
  // Parents come before their children in this list, so each child reads a parent state that is
  // already up to date.
  for (SceneObject* object : Subtree(Search::WithInactive)) {
    object->active_ = object->activeSelf_ && (!object->parent_ || object->parent_->active_);
    if (object->active_) continue;
    for (Component* component : object->components_) component->enabled_ = false;
  }
  if (active_) TheStage().Wake(*this);
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition) {
  SceneObject& child = NewObject(std::move(childName), localPosition);
  child.Link(this);
  // A new object starts active, which would be wrong under an inactive parent.
  child.RefreshActive();
  if (!IsAlive()) child.Destroy();
  return child;
}

// Changes only the pointers and lists; the caller must see to the transform and the active state.
// Null makes a root.
void SceneObject::Link(SceneObject* parent) {
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
}

void SceneObject::SetParent(SceneObject* parent) {
  if (!IsAlive() || parent == parent_) return;
  for (const SceneObject* above = parent; above; above = above->parent_) {
    // Refuses a parent that is this object or lies below it, which would close a loop, and one
    // with a destroyed ancestor.
    if (above == this || !above->IsAlive()) return;
  }
  // The world values must be read before Link, since afterwards they would go through the new
  // parent.
  const Vec3 position = Position();
  const float rotation = Rotation();
  const Vec3 scale = WorldScale();
  Link(parent);
  const Vec3 inherited = parent ? parent->WorldScale() : Vec3{1, 1, 1};
  // A world scale of 2 under a parent of scale 4 becomes a local 0.5.
  scale_ = {DivideOr(scale.x, inherited.x, scale_.x), DivideOr(scale.y, inherited.y, scale_.y),
            DivideOr(scale.z, inherited.z, scale_.z)};
  SetRotation(rotation);
  SetPosition(position);
  RefreshActive();
}

Vec3 SceneObject::Position() const {
  if (!parent_) return position_;
  float z = position_.z;
  for (const SceneObject* above = parent_; above; above = above->parent_) z += above->position_.z;
  return {parent_->LocalToWorld() * position_.xy(), z};
}

void SceneObject::SetPosition(Vec3 position) {
  SetPosition(position.xy());
  SetZ(position.z);
}

void SceneObject::SetPosition(Vec2 position) {
  position_ = {parent_ ? parent_->LocalToWorld().Inverse(position) : position, position_.z};
}

void SceneObject::SetZ(float z) { position_.z = parent_ ? z - parent_->Position().z : z; }

// -1 where the object's children turn the other way on the screen.
float SceneObject::Handedness() const {
  const Vec3 scale = WorldScale();
  // Mirroring both axes is the same as half a turn, so only the sign of the product counts.
  return scale.x * scale.y < 0 ? -1 : 1;
}

float SceneObject::Rotation() const {
  // Under a mirrored parent turned by 30 degrees, a local turn of 10 gives 20.
  return parent_ ? WrapDegrees(parent_->Rotation() + parent_->Handedness() * rotation_) : rotation_;
}

void SceneObject::SetRotation(float degrees) {
  SetLocalRotation(parent_ ? (degrees - parent_->Rotation()) * parent_->Handedness() : degrees);
}

void SceneObject::RotateAround(Vec2 point, float degrees) {
  const Affine turn = Affine::From({}, degrees, {1, 1});
  // Only the offset from the point is turned: a quarter turn about the origin takes (2, 0) to (0,
  // 2).
  SetPosition(point + turn.Direction(Position().xy() - point));
  SetRotation(Rotation() + degrees);
}

Vec3 SceneObject::WorldScale() const {
  if (!parent_) return scale_;
  const Vec3 inherited = parent_->WorldScale();
  return {scale_.xy() * inherited.xy(), scale_.z * inherited.z};
}

Affine SceneObject::LocalToWorld() const {
  const Affine own = Affine::From(position_.xy(), rotation_, scale_.xy());
  return parent_ ? parent_->LocalToWorld() * own : own;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  return TheStage().Attach(*this, std::move(component));
}

std::vector<SceneObject*> SceneObject::Subtree(Search search) const {
  std::vector<SceneObject*> found;
  Collect(*this, search, found);
  return found;
}

void SceneObject::SendMessage(std::string_view message) {
  if (!active_) return;
  // Runs over a copy, because a handler may add or remove components; those destroyed on the way
  // are skipped.
  for (Component* component : std::vector(components_)) {
    if (component->IsAlive()) component->OnMessage(message);
  }
}

}  // namespace pip
