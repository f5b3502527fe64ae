/*
 * Builds a train as a tree of scene objects and links its components to one another. The root
 * holds the controller and the rails, which stay put; the body below it holds the locomotive and
 * every other part, so that all of them move together. Parts are recognised by their names in the
 * drawing.
 */
#include "journey/train/train_template.h"

#include "engine/assembly.h"
#include "framework/stage/depth.h"
#include "journey/level/meeting_words.h"
#include "journey/train/train_controller.h"
#include "journey/train/train_smoke.h"

namespace pip {
namespace {

constexpr int kMeasuredRails = 5;
constexpr int kRailsBeyond = 3;  // the departure train stops its own length past the measured ones
constexpr float kRailsZ = 0.9f;
// Further back than the seat, which lies 0.5 behind the wagon, so the bat sits between the wagon's
// back and its front.
constexpr float kBehindBatZ = 0.6f;
constexpr float kSmokeZ = depth::kStep;
constexpr float kDepthPerPart = -0.002f;

objectSizeGetter& AddRails(SceneObject& root, const Drawing& drawing) {
  auto& measure = root.Add<objectSizeGetter>();
  const float width = drawing.GetAtlas().Require("rails").frame.width;
  // For rails 100 wide the measured pieces stand at -200 to 200 and the others at 300 to 500. The
  // loop leaves x at 600, and the buffer goes to 550, the last piece's edge.
  float x = -width * (kMeasuredRails - 1) / 2;
  for (int i = 0; i < kMeasuredRails + kRailsBeyond; ++i, x += width) {
    Sprite& piece = AddSprite(root.AddChild("rails", {x, 0, kRailsZ}), drawing, "rails");
    if (i < kMeasuredRails) measure.spritesArray.emplace_back(piece);
  }
  AddSprite(root.AddChild("buffer", {x - width / 2, 0, kRailsZ}), drawing, "rails_end");
  return measure;
}

TrainPipeController& AddChimney(SceneObject& body, const Drawing& drawing) {
  auto& pipe = body.Add<TrainPipeController>();
  pipe.smokePositionGO = body.AddChild("chimney", {drawing.PlaceOf("chimney"), kSmokeZ});
  // Runs long after this function has returned, so the drawing must outlive the train.
  pipe.prefab_Smoke = [&drawing](SceneObject& puff) {
    puff.Add<TrainSmoke>().selfSprite = AddSprite(puff, drawing, "smoke");
  };
  return pipe;
}

TrainVagoon& MakeWagon(SceneObject& object, const Drawing& drawing) {
  auto& wagon = object.Add<TrainVagoon>();
  const Rect box = drawing.Mark("boarding").Box();
  // The mark is given in the drawing's coordinates and the collider's box in the wagon's, so the
  // wagon's place is subtracted.
  wagon.selfBoxCollider2D =
      object.Add<BoxCollider>(Rect::Around(box.Centre() - object.LocalPosition().xy(), box.Size()));
  wagon.selfBoxCollider2D->triggeredBy = kBatTag;
  return wagon;
}

}  // namespace

void BuildTrain(SceneObject& root) {
  const Drawing& drawing = Drawing::Get("train");
  root.name = "train";
  auto& train = root.Add<TrainController>();
  train.script_objectSizeGetterRoad = AddRails(root, drawing);

  SceneObject& body = root.AddChild("locomotive");
  auto& locomotive = body.Add<TrainLocomotive>();
  train.script_TrainLocomotive = locomotive;
  locomotive.script_objectSizeGetterRoad = train.script_objectSizeGetterRoad;
  locomotive.script_objectSizeGetterLocomotive = body.Add<objectSizeGetter>();
  locomotive.script_TrainPipeController = AddChimney(body, drawing);

  float z = 0;
  for (const DrawingPart& part : drawing.Parts()) {
    const std::string& name = part.name;
    // The rails are laid by AddRails, and the smoke is made puff by puff.
    if (name.starts_with("rails") || name == "smoke") continue;
    Sprite& sprite = AddPart(body, drawing, name, name == "wagon_back" ? kBehindBatZ : z += kDepthPerPart);
    SceneObject& object = sprite.Object();
    // Only these two count towards Length; wheels and bobbing parts would make it vary.
    if (name == "wagon" || name == "engine") {
      locomotive.script_objectSizeGetterLocomotive->spritesArray.emplace_back(sprite);
    }
    if (name == "wagon") train.script_TrainVagoon = MakeWagon(object, drawing);
    if (name.starts_with("shake_")) locomotive.shakeScriptArr.emplace_back(object.Add<TrainShake>());
    if (name.starts_with("wheel_")) {
      locomotive.whellScriptsArr.emplace_back(object.Add<TrainWhell>())->locomotiveGO = body;
    }
  }
  // The drawing must have a part named wagon, or there is nothing to link here.
  train.script_TrainVagoon->script_TrainController = train;
}

}  // namespace pip
