/*
 * Builds sprites, skeletons and empty marks from a drawing. Each picture made here passes through
 * Dressed, which puts a Dressing component beside it to call the shared dresser at its start.
 * AddPart and AddFollower both end in AddSprite and differ only in the point from which they
 * measure the child's place.
 */
#include "engine/assembly.h"

namespace pip {
namespace {

Dresser theDresser = nullptr;

class Dressing final : public Component {
 public:
  explicit Dressing(Renderer& picture) : picture_(picture) {}

 private:
  void OnStart() override {
    // The dresser is looked up now and not when the picture was built, so it may be set in
    // between. The handle reads as absent if the picture was destroyed first.
    if (theDresser && picture_) theDresser(*picture_);
  }

  Ref<Renderer> picture_;
};

template <class Picture>
Picture& Dressed(Picture& picture) {
  picture.Object().template Add<Dressing>(picture);
  return picture;
}

}  // namespace

void SetDresser(Dresser dresser) { theDresser = dresser; }

Skeleton& AddSkeleton(SceneObject& object, const Drawing& drawing, float localUnitsPerDrawnUnit) {
  return Dressed(Skeleton::AddTo(object, drawing, localUnitsPerDrawnUnit));
}

Sprite& AddSprite(SceneObject& object, const Drawing& drawing, std::string_view part) {
  return Dressed(object.Add<Sprite>(drawing.GetAtlas(), drawing.Part(part).image));
}

Sprite& AddPart(SceneObject& parent, const Drawing& drawing, std::string_view part, float z) {
  return AddSprite(parent.AddChild(std::string(part), {drawing.Part(part).position, z}), drawing, part);
}

Sprite& AddFollower(SceneObject& parent, const Drawing& drawing, std::string_view name, float z) {
  const DrawingPart& part = drawing.Part(name);
  // A negative parent means that the part follows the origin. A part at (30, 50) that follows one
  // at (10, 20) is placed at (20, 30).
  const Vec2 followed = part.parent < 0 ? Vec2{} : drawing.Parts()[part.parent].position;
  return AddSprite(parent.AddChild(part.name, {part.position - followed, z}), drawing, name);
}

SceneObject& AddMark(SceneObject& parent, const Drawing& drawing, std::string_view name, float z) {
  const DrawingMark& mark = drawing.Mark(name);
  SceneObject& object = parent.AddChild(mark.name, {mark.Point(), z});
  object.SetLocalRotation(mark.angle);
  return object;
}

}  // namespace pip
