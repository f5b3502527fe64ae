/*
 * Assembles the fish patient on a given root and hands each part the references it works with. The
 * animal is dressed first, because the swimmer, the eyes and the ball all take the animation that
 * this yields. The points for the eyes, the mouth and the ball's flight are marks on the body
 * bone, while the ball and the eye logic are objects of their own. The kit comes last and depends
 * on none of them.
 */
#include "worlds/sea/fish/fish_template.h"

#include "engine/assembly.h"
#include "framework/stage/depth.h"
#include "journey/animals/animal_template.h"
#include "journey/medical/kit_template.h"
#include "journey/medical/medical_drops.h"
#include "journey/medical/medical_mixture_spoon.h"
#include "journey/medical/medical_spray.h"
#include "worlds/sea/fish/fish.h"

namespace pip {

namespace {

constexpr float kJustInFront = -depth::kHairStep;

const Drawing& Tools() { return Drawing::Get("fish_tools"); }

// The fish and the ball each get a controller of their own, so pausing or emptying one leaves the
// other as it is.
MovingObjectController& AddDrag(SceneObject& object, touchType by) {
  auto& drag = object.Add<MovingObjectController>();
  drag.touchType = by;
  return drag;
}

// A builder that MedicalDrops receives as its template; the FishDrop added here is what FishEyes
// marks with a side and listens to.
void BuildDrop(SceneObject& root) {
  root.name = "drop";
  AddSprite(root, Tools(), "drop");
  root.Add<FishDrop>();
}

void AddKit(Sea_Animals_Fish& fish) {
  AddBag(fish);
  AddCap(fish);
  AddPiece<MedicalItems>(fish, MEDICAL_ITEMS_TYPE::mixture, Tools(), "mixture");

  auto& spoon = AddPiece<MedicalMixtureSpoon>(fish, MEDICAL_ITEMS_TYPE::mixture_spoon, Tools(), "spoon");
  spoon.spriteMixture = AddFollower(spoon.Object(), Tools(), "dose", kJustInFront);
  // The dose starts switched off, whereas the ray of the spray below stays active and starts fully
  // transparent.
  spoon.spriteMixture->Object().SetActive(false);

  auto& spray = AddPiece<MedicalSpray>(fish, MEDICAL_ITEMS_TYPE::spray, Tools(), "spray");
  spray.spriteRay = AddFollower(spray.Object(), Tools(), "spray2", kJustInFront);
  spray.spriteRay->colour = Colour::White(0);
  spray.workPointGO = AddMark(spray.Object(), Tools(), "spray_nozzle");

  auto& drops = AddPiece<MedicalDrops>(fish, MEDICAL_ITEMS_TYPE::drops, Tools(), "drops");
  drops.workPointGO = AddMark(drops.Object(), Tools(), "drops_tip");
  drops.prefab_Drop = BuildDrop;
}

// The fish's body hangs from a point in the water below it, so that what it is lifted and where it swims to
// are measured from there.
FishMove& AddSwimmer(Sea_Animals_Fish& fish, const Drawing& drawing) {
  Sea_Animals_FishAnimation& animation = *fish.script_Sea_Animals_FishAnimation;
  SceneObject& body = animation.Object();
  // FishMove compares and tweens local positions, so this parent is the origin of both kHighEnough
  // and kInTheWater; moving it shifts them both.
  body.SetParent(fish.Object().AddChild("water", {drawing.PlaceOf("fish_parent"), 0}));
  auto& move = body.Add<FishMove>();
  move.script_MovingObjectController = AddDrag(body, touchType::touchTestBy_skinnedmesh);
  move.script_Sea_Animals_FishAnimation = animation;
  return move;
}

void AddBall(Sea_Animals_Fish& fish) {
  SceneObject& object = fish.Object().AddChild("ball");
  auto& ball = object.Add<FishBall>();
  ball.selfSprite = AddSprite(object, Tools(), "ball");
  ball.script_MovingObjectController = AddDrag(object, touchType::touchTestBy_mesh);
  ball.script_Sea_Animals_FishAnimation = fish.script_Sea_Animals_FishAnimation;
  object.SetActive(false);
  // The ball's own end point is not set here. SetBallEndPointGO must be called before the first
  // release, since OnMouseUp reads the point.
  fish.script_FishBall = ball;
}

}  // namespace

void BuildFish(SceneObject& root) {
  const Drawing& drawing = Drawing::Get("fish");
  auto& fish = root.Add<Sea_Animals_Fish>();
  fish.script_Sea_Animals_FishAnimation =
      DressAnimal<Sea_Animals_FishAnimation>(fish, ANIMAL_TYPE::SEA_FISH, drawing);
  fish.script_FishMove = AddSwimmer(fish, drawing);

  // The skeleton has to be in place by now and must have a bone of this name, as the result is
  // used at once.
  SceneObject& body = fish.selfAnim->FindBone("body")->Object();
  auto& eyes = root.AddChild("eyes").Add<FishEyes>();
  eyes.script_Sea_Animals_FishAnimation = fish.script_Sea_Animals_FishAnimation;
  eyes.eyeLeftPointGO = AddMark(body, drawing, "eye_left");
  eyes.eyeRightPointGO = AddMark(body, drawing, "eye_right");
  fish.script_FishEyes = eyes;
  fish.mouthObjectGO = AddMark(body, drawing, "mouth_point");
  fish.ballEndPointGO = AddMark(body, drawing, "ball_point");

  AddBall(fish);
  AddKit(fish);
}

}  // namespace pip
