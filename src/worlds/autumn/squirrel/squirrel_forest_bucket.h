#pragma once

#include <vector>

#include "framework/motion/object_size_getter.h"
#include "journey/medical/medical_main.h"

namespace pip {

// The squirrel's basket: it rises from below the view beside him, catches what he keeps, and sinks away with
// it.
class SquirrelForestBucket : public Component {
 public:
  using actionSquirrelForestBucketItems = Callback<MedicalMain*>;

  actionSquirrelForestBucketItems OnSquirrelForestBucketObjectComplete;  // a thing has settled inside
  Ref<objectSizeGetter> script_objectSizeGetter;
  std::vector<Ref<SceneObject>> list_ObjectPoints;  // free resting places; each takes one thing

  void Show(float delay);
  void Hide(float delay);
  bool IsContaisCheck(const SceneObject& obj);
  bool AddObject(SceneObject& obj, bool DropUpAnyCase);

 private:
  void OnAddObjectComplete(Ref<SceneObject> obj);
  void OnPutObjectComplete() { OnSquirrelForestBucketObjectComplete(nullptr); }
  float BelowTheView();
};

}  // namespace pip
