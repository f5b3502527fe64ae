/*
 * Holds all objects and components and calls the methods that mark their lives. Attach files a
 * component under its kinds, Wake runs its creation and enable steps, and RunStarts its start
 * step, ancestors first. Destroy takes things out of the tree and marks them dead, but their
 * memory stays until FreeDead, so pointers remain usable while callbacks destroy things. FreeDead
 * therefore must not run inside a loop over these lists.
 */
#include "engine/internal/stage.h"

#include <algorithm>
#include <utility>

#include "engine/collider.h"
#include "engine/internal/runtime.h"
#include "engine/skeleton.h"

namespace pip {
namespace {

constexpr float kCameraZ = -100;
constexpr float kDepthsPerUnit = 1000;

bool IsRunning(const Component& component) { return component.IsAlive() && component.Object().IsActive(); }

bool IsInPlay(const Collider& collider) { return collider.enabled && IsRunning(collider); }

template <class T>
void ListIfItIs(Component& component, std::vector<T*>& list) {
  if (auto* match = dynamic_cast<T*>(&component)) list.push_back(match);
}

template <class... Lists>
void DropDead(Lists&... lists) {
  (std::erase_if(lists, [](const auto& entity) { return !entity->IsAlive(); }), ...);
}

}  // namespace

SceneObject& Stage::NewObject(std::string name) {
  return *objects_.emplace_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
}

Component& Stage::Attach(SceneObject& object, std::unique_ptr<Component> owned) {
  Component& component = *components_.emplace_back(std::move(owned));
  component.object_ = &object;
  object.components_.push_back(&component);
  ListIfItIs(component, renderers_);
  ListIfItIs(component, skeletons_);
  ListIfItIs(component, colliders_);
  ListIfItIs(component, solidBoxes_);
  // A component added to a dead object dies at once, yet the caller's reference holds until
  // FreeDead.
  if (!object.IsAlive()) Destroy(component);
  if (buildsUnderWay_ == 0) Wake(component);
  return component;
}

void Stage::Build(const std::function<void()>& build) {
  const std::size_t first = components_.size();
  ++buildsUnderWay_;
  build();
  // Builds may nest. The outermost one does the waking, and its range takes in what the inner ones
  // made.
  if (--buildsUnderWay_ > 0) return;
  // The end is read once, because components added by a creation step are woken by Attach, now
  // that no build is under way.
  for (std::size_t i = first, end = components_.size(); i < end; ++i) Wake(*components_[i]);
}

void Stage::Wake(SceneObject& object) {
  if (buildsUnderWay_ > 0) return;
  for (Component* component : object.GetAllInChildren<Component>()) Wake(*component);
}

void Stage::Wake(Component& component) {
  // The flag is set before the call, so a Wake from inside OnCreate does not run it again. An
  // inactive component keeps its flag unset and can be woken later.
  if (IsRunning(component) && !std::exchange(component.created_, true)) {
    awaitingStart_.push_back(&component);
    component.OnCreate();
  }
  // Asked afresh, as OnCreate may have destroyed or deactivated its own object.
  if (IsRunning(component) && !std::exchange(component.enabled_, true)) component.OnEnable();
}

void Stage::Destroy(SceneObject& object) {
  if (!object.IsAlive()) return;
  anyDead_ = true;
  // It keeps its parent, so that its place can still be read in this step.
  if (object.parent_) std::erase(object.parent_->children_, &object);
  const auto components = object.GetAllInChildren<Component>(Search::WithInactive);
  for (SceneObject* doomed : object.Subtree(Search::WithInactive)) {
    doomed->MarkDead();
    doomed->active_ = false;
  }
  // Marking is a pass of its own: the first OnDestroy finds the whole subtree dead, and a Destroy
  // called from there on any part of it returns at once.
  for (Component* component : components) component->MarkDead();
  for (Component* component : components) {
    // A component that never had its creation step gets no OnDestroy either.
    if (component->created_) component->OnDestroy();
  }
}

void Stage::Destroy(Component& component) {
  if (!component.IsAlive()) return;
  anyDead_ = true;
  component.MarkDead();
  std::erase(component.object_->components_, &component);
  if (component.created_) component.OnDestroy();
}

void Stage::Open(const std::function<void()>& build) {
  for (SceneObject* root : Roots()) {
    if (!root->kept_) Destroy(*root);
  }
  Runtime::Get().sparesMemory = false;
  Time& time = Runtime::Get().time;
  // Set before the build, so that creation steps already measure from the new scene's start.
  time.sceneLoadedAt = time.gameSteps;
  Build([&] {
    SceneObject& camera = NewObject("camera");
    camera.SetZ(kCameraZ);
    // The camera comes first, so MainCamera works while the scene is being built, and it wakes
    // before the scene's own components.
    camera_ = camera.Add<Camera>();
    build();
  });
  RunStarts();
}

void Stage::Close() {
  for (SceneObject* root : Roots()) Destroy(*root);
  FreeDead();
}

void Stage::RunStarts() {
  // A start step may make new objects, or activate one that was passed over.
  for (bool progress = true; progress;) {
    progress = false;
    // An index, not an iterator, since OnStart can append to this list. Components that are
    // inactive stay on it for a later call.
    for (std::size_t i = 0; i < awaitingStart_.size(); ++i) {
      Component& component = *awaitingStart_[i];
      if (component.started_ || !IsRunning(component)) continue;
      progress = true;
      StartFromRootDown(component.object_->parent_);
      Start(component);
    }
  }
  std::erase_if(awaitingStart_, [](const Component* component) { return component->started_; });
}

void Stage::Start(Component& component) {
  if (component.created_ && IsRunning(component) && !std::exchange(component.started_, true)) {
    component.OnStart();
  }
}

void Stage::StartFromRootDown(SceneObject* object) {
  if (!object) return;
  StartFromRootDown(object->parent_);
  // Walks a copy, as a start step may add components to the object or remove them.
  for (Component* component : std::vector(object->components_)) Start(*component);
}

void Stage::StepComponents() {
  // Components that are added during the loop first step in the next round.
  for (std::size_t i = 0, end = components_.size(); i < end; ++i) {
    Component& component = *components_[i];
    if (component.started_ && IsRunning(component)) component.OnStep();
  }
}

void Stage::StepSkeletons(float seconds) {
  for (std::size_t i = 0; seconds > 0 && i < skeletons_.size(); ++i) {
    if (IsRunning(*skeletons_[i])) skeletons_[i]->Advance(seconds);
  }
}

void Stage::RaiseTriggers() {
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    Collider& trigger = *colliders_[i];
    if (trigger.triggeredBy.empty()) continue;
    // An entry is raised when a visitor was not touching at the previous check: three steps of
    // overlap raise one, and leaving and coming back raises another. A trigger out of play forgets
    // its visitors, so those still inside count as new once it returns.
    const auto before = std::exchange(trigger.touching_, {});
    // The trigger is tested for each visitor, because a listener may disable or destroy it.
    for (std::size_t j = 0; j < colliders_.size() && IsInPlay(trigger); ++j) {
      Collider& visitor = *colliders_[j];
      if (i == j || visitor.Object().tag != trigger.triggeredBy || !IsInPlay(visitor)) continue;
      if (!trigger.Bounds().Overlaps(visitor.Bounds())) continue;
      trigger.touching_.emplace_back(visitor);
      if (std::ranges::count(before, Ref<Collider>(visitor)) == 0) RaiseEntry(trigger, visitor);
    }
  }
}

void Stage::RaiseEntry(Collider& trigger, Collider& visitor) {
  std::vector<Component*> listeners;
  for (const SceneObject* object = &trigger.Object(); object; object = object->parent_) {
    object->AppendTo(listeners);
  }
  // Listeners are gathered beforehand, nearest object first, so callbacks may change the tree;
  // each is tested just before its call.
  for (Component* listener : listeners) {
    if (IsRunning(*listener)) listener->OnTriggerEnter(visitor);
  }
}

void Stage::ChangeSceneIfAsked() {
  if (heldLoad) {
    heldLoad->progress = heldLoad->allowActivation ? 1 : scenes::HeldLoad::kHeldProgress;
    // A scene asked for directly goes before the held one, and the held load is dropped either
    // way.
    if (heldLoad->allowActivation && !nextScene) nextScene = heldScene;
  }
  if (!nextScene) return;
  heldLoad.reset();
  // The request is emptied before the scene opens, so one made by the builder survives until the
  // next call. The name must have a builder, or at() throws.
  currentScene = *std::exchange(nextScene, std::nullopt);
  Open(sceneBuilders.at(currentScene));
}

void Stage::FreeDead() {
  if (!std::exchange(anyDead_, false)) return;
  // The order matters: the lists of plain pointers look into their components, so they are swept
  // before the components are freed.
  DropDead(renderers_, skeletons_, colliders_, solidBoxes_, awaitingStart_, components_, objects_);
}

void Stage::Draw(DrawList& list) const {
  std::vector<std::pair<long, const Renderer*>> order;
  for (const Renderer* renderer : renderers_) {
    // Rounding to thousandths lets nearly equal depths tie: 1.0004 and 1.0001 both become 1000,
    // and the stable sort then keeps their order of creation. The greatest depth is drawn first.
    if (IsRunning(*renderer)) order.emplace_back(std::lround(renderer->Depth() * kDepthsPerUnit), renderer);
  }
  std::ranges::stable_sort(order, std::greater(), [](const auto& entry) { return entry.first; });
  Canvas canvas(list, camera_->View());
  for (const auto& [depth, renderer] : order) renderer->Draw(canvas);
}

std::vector<SceneObject*> Stage::Roots() const {
  std::vector<SceneObject*> roots;
  for (const auto& object : objects_) {
    if (object->IsAlive() && !object->parent_) roots.push_back(object.get());
  }
  return roots;
}

}  // namespace pip
