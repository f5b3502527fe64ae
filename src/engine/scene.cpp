/*
 * Offers the one stage to the rest of the program: making root objects, building templates and
 * asking for scene changes. Asking for a scene only leaves its name with the stage, so nothing is
 * built during the call.
 */
#include "engine/scene.h"

#include "engine/internal/runtime.h"
#include "engine/log.h"

namespace pip {
namespace {

bool CheckScene(const std::string& name) {
  const bool known = TheStage().sceneBuilders.contains(name);
  if (!known) LogError("No scene is named " + name);
  return known;
}

}  // namespace

SceneObject& NewObject(std::string name, Vec3 position) {
  SceneObject& object = TheStage().NewObject(std::move(name));
  object.SetLocalPosition(position);
  return object;
}

SceneObject& Instantiate(const Template& build) {
  SceneObject& root = NewObject("");
  TheStage().Build([&] { build(root); });
  return root;
}

void Inspect(const Template& build, const std::function<void(SceneObject&)>& look) {
  Instantiate([&](SceneObject& root) {
    build(root);
    // Looking and destroying both happen inside the build, before the creation steps are due.
    look(root);
    root.Destroy();
  });
}

std::vector<SceneObject*> RootObjects() { return TheStage().Roots(); }

const std::vector<std::unique_ptr<Component>>& AllComponents() { return TheStage().Components(); }

namespace scenes {

void Register(const std::string& name, std::function<void()> build) {
  // Registering a name again replaces its earlier builder.
  TheStage().sceneBuilders[name] = std::move(build);
}

void Load(const std::string& name) {
  // A second call before the change overwrites the first. An unknown name leaves an earlier choice
  // standing.
  if (CheckScene(name)) TheStage().nextScene = name;
}

std::shared_ptr<HeldLoad> LoadHeldBack(const std::string& name) {
  auto load = std::make_shared<HeldLoad>();
  if (CheckScene(name)) {
    TheStage().heldScene = name;
    TheStage().heldLoad = load;
  }
  // An unknown name still gives a load, but the stage holds no share in it.
  return load;
}

const std::string& Current() { return TheStage().currentScene; }

}  // namespace scenes

}  // namespace pip
