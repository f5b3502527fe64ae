#pragma once

#include <vector>

#include "engine/sprite.h"

namespace pip {

// A piece of the squirrel's forest floor: a leaf, something he keeps, or rubbish.
class SquirrelObject : public Component {
 public:
  enum class OBJECT_TYPE { leaf, usefull, unusefull };
  using Landing = void (SquirrelObject::*)();

  Ref<Sprite> selfSprite;

  // The pile that this piece heads while it is held, itself first.
  std::vector<Ref<SquirrelObject>>& List_ChildObj() { return list_ChildObj; }
  bool IsCanGet() const { return isCanGet; }
  void SetIsCanGet(bool value) { isCanGet = value; }
  OBJECT_TYPE ObjectType() const { return objectType; }
  // Its z is the depth by which the floor orders its pieces. Setting it moves the piece there.
  Vec3 StartPos() const { return startPos; }
  void SetStartPos(Vec3 position);

  // Its kind and image; -1 draws the image.
  void SetObjectType(OBJECT_TYPE type, int objId);
  void AddChildrenObj(SquirrelObject& piece);
  // Comes down to that place, and then runs `onLanded`.
  void FallDown(Vec3 fallPos, Landing onLanded);
  // Drops out of the bottom of the view and is gone.
  void FallToDestroy();
  // A leaf wobbles as it settles.
  void Shake();
  void OnFallDownComplete();
  void OnFallDestroy() { Object().Destroy(); }

 private:
  void OnStart() override;

  bool isCanGet = true;
  OBJECT_TYPE objectType = OBJECT_TYPE::leaf;
  Vec3 startPos;
  std::vector<Ref<SquirrelObject>> list_ChildObj;
};

}  // namespace pip
