/*
 * Assembles the bat on an object handed in and joins controller, skeleton and animation by their
 * references. BuildTravellingBat starts from BuildBat and then replaces the touch test and adds
 * tag, collider and tutorial hand.
 */
#include "journey/hero/bat_template.h"

#include "engine/assembly.h"
#include "engine/collider.h"
#include "framework/stage/depth.h"
#include "journey/level/meeting_words.h"

namespace pip {
namespace {

constexpr float kLocalUnits = 4;     // to the world unit
constexpr Vec2 kHandPlace{40, -45};  // world units from the bat
constexpr float kHandZ = -1;

}  // namespace

Bat_Controller& BuildBat(SceneObject& root) {
  root.name = "bat";
  root.SetZ(depth::kBat);
  root.SetLocalScale({1 / kLocalUnits, 1 / kLocalUnits, 1});
  auto& bat = root.Add<Bat_Controller>();
  bat.useTouchBy = touchType::touchTestBy_skinnedmesh;
  bat.selfAnim = AddSkeleton(root, Drawing::Get("pip"), kLocalUnits);
  bat.script_Bat_Animation = root.Add<Bat_Animation>();
  bat.script_Bat_Animation->selfAnim = bat.selfAnim;
  return bat;
}

Bat_Controller& BuildTravellingBat(SceneObject& root) {
  Bat_Controller& bat = BuildBat(root);
  bat.useTouchBy = touchType::touchTestBy_none;
  // AnimalsListener ignores a collider whose object lacks this tag.
  root.tag = kBatTag;
  const Rect body = Drawing::Get("pip").Mark("body_box").Box();
  root.Add<BoxCollider>(Rect::Around(body.Centre() * kLocalUnits, body.Size() * kLocalUnits));

  // The root is scaled to a quarter, so world offsets are multiplied by 4: 40, -45 becomes 160,
  // -180. Its z scale is 1, so z stays as it is.
  SceneObject& hand = root.AddChild("tutorial hand", {kHandPlace * kLocalUnits, kHandZ});
  // Cancels the root's quarter scale, 4 / 4 = 1.
  hand.SetLocalScale({kLocalUnits, kLocalUnits, 1});
  bat.script_Bat_Tutorial = hand.Add<Bat_Tutorial>();
  bat.script_Bat_Tutorial->selfSprite = AddSprite(hand, Drawing::Optional("tutorial_hand"), "hand");
  return bat;
}

}  // namespace pip
