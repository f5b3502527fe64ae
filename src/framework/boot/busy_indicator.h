#pragma once

#include "engine/scene_object.h"

namespace pip {

// Shows its picture while the device's busy indicator is switched on.
class BusyIndicator : public Component {
 public:
  Ref<SceneObject> picture;  // below its own object, drawn in the large style

 private:
  void OnStart() override { OnStep(); }
  void OnStep() override;
};

}  // namespace pip
