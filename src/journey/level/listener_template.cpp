/*
 * Makes both places children of the object, so that they move with it; CheckSearchObjectsPos
 * measures its distance from the camera point.
 */
#include "journey/level/listener_template.h"

namespace pip {

AnimalsListener& AddListener(SceneObject& object, Vec2 batPoint, Vec2 cameraPoint) {
  auto& listener = object.Add<AnimalsListener>();
  listener.batPointPositionGO = object.AddChild("bat point", {batPoint, 0});
  listener.camPointPositionGO = object.AddChild("camera point", {cameraPoint, 0});
  return listener;
}

}  // namespace pip
