#pragma once

#include "engine/sprite.h"
#include "framework/motion/object_size_getter.h"

namespace pip {

// A thing stuck between the wolf's teeth: a leaf, a twig, a bone or an acorn.
class WolfItem : public Component {
 public:
  Ref<Sprite> selfSprite;
  Ref<objectSizeGetter> script_objectSizeGetter;

  int SelfType() const { return selfType; }
  // Shows the image of that kind.
  void SetSelfType(int type);
  // Tumbles out of the bottom of the view and is destroyed.
  void FallDown();

 private:
  void OnFallDownComplete() { Object().Destroy(); }

  int selfType = 0;
};

}  // namespace pip
