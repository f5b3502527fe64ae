/*
 * Turns a WorldPlan into the objects of a scene and gives back the level component with its
 * templates and references filled in. BuildLevel makes the bat, the touch router and the backpack,
 * and then the level. Each LayerPlan becomes a ParalaxObjectClass, which describes tiles and
 * decorations but does not lay them. The hiding places and the animals go to the container of the
 * first layer, the road.
 */
#include "journey/level/level_template.h"

#include "engine/assembly.h"
#include "engine/camera.h"
#include "framework/config/config_main.h"
#include "framework/stage/depth.h"
#include "journey/backpack/backpack_template.h"
#include "journey/hero/bat_template.h"
#include "journey/level/level_touch_controller.h"
#include "journey/stars/stars_template.h"
#include "journey/train/train_template.h"

namespace pip {
namespace {

constexpr float kRoadLength = 20000;
constexpr float kStillLength = 2600;  // of a layer that follows the camera wholly
constexpr Vec2 kAnimalSpacing{3450, 3550};

// Before the first meeting and half-way between the others, where every width of view allows a picture.
constexpr float kHidingPlaces[] = {1200, 1750, 4950, 5400, 8420, 8850, 11880, 12300};
constexpr float kHidingPlaceY = -335;
constexpr float kPictureBehindHidingPlace = 0.2f;
constexpr float kBeforeTiles = -1;

// The more closely a layer follows the camera, the less of it comes into view: speed 0 gives
// 20000, 0.5 gives 11300 and 1 gives 2600.
float LayerLength(float speed) { return Lerp(kRoadLength, kStillLength, speed); }

// The template keeps a reference to the drawing, which must outlive it, but its own copy of the
// part's name.
Template SpriteTemplate(const Drawing& drawing, const std::string& part) {
  return [&drawing, part](SceneObject& root) {
    root.name = part;
    AddSprite(root, drawing, part);
  };
}

ParalaxObjectClass BuildLayer(const WorldPlan& world, const LayerPlan& plan) {
  const Drawing& landscape = Drawing::Get(world.landscape);
  const DrawingPart& tile = landscape.Part(plan.tile);
  const Vec2 size = landscape.GetAtlas().Require(tile.image).frame.Size();
  // The count of tiles is rounded, and so is the road's: a tile to spare keeps the end out of sight.
  const float spare = plan.speed == Vec2{} ? 0 : size.x;
  // The band's feet are world heights, while the borders are insets from the tile's edges. A tile
  // 400 high at y 0 reaches from -200 to 200, so feet of -150 and 50 give a bottom inset of 50 and
  // a top inset of 150.
  ParalaxObjectClass layer{
      .name = plan.tile,
      .prefab_LevelObject = SpriteTemplate(landscape, plan.tile),
      .isFlip = plan.flip,
      .levelContainerGO = NewObject(plan.tile, {0, tile.position.y, plan.z}),
      .len = static_cast<int>(LayerLength(plan.speed.x) + spare),
      .paralaxSpeed = plan.speed,
      .decorationObjectsInfo = {.distanceBeetwenObjectsMin = plan.band.spacing.x,
                                .distanceBeetwenObjectsMax = plan.band.spacing.y,
                                .borderBottom = plan.band.feet.x - (tile.position.y - size.y / 2),
                                .borderTop = (tile.position.y + size.y / 2) - plan.band.feet.y,
                                .scaleObjectMax = plan.band.scale.x,
                                .scaleObjectMin = plan.band.scale.y}};
  // Every name begins with an empty prefix, so without this test a plain layer would be decorated
  // with the whole sheet.
  if (!plan.band.prefix.empty()) {
    const Drawing& sheet = Drawing::Get(world.decorations);
    for (const DrawingPart* part : sheet.PartsStartingWith(plan.band.prefix)) {
      layer.decorationObjectsInfo.decorationObjects.push_back(SpriteTemplate(sheet, part->name));
    }
  }
  if (plan.furnish) plan.furnish(*layer.levelContainerGO);
  return layer;
}

// The kinds take turns along the road: with three of them, the eight places get 0, 1, 2, 0, 1, 2,
// 0, 1. A sheet without any adds nothing, and the loop's test for that also keeps the remainder
// from dividing by zero. The markers keep their default of hidden, so GenerateSearchObjects uses
// them before open ones.
void AddHidingPlaces(SceneObject& road, const Drawing& sheet) {
  const auto kinds = sheet.PartsStartingWith("hide_");
  for (std::size_t i = 0; i < std::size(kHidingPlaces) && !kinds.empty(); ++i) {
    const std::string& kind = kinds[i % kinds.size()]->name;
    SceneObject& place = road.AddChild(kind);
    place.SetPosition(Vec3{kHidingPlaces[i], kHidingPlaceY, depth::kHidingPlaces});
    AddSprite(place, sheet, kind);
    AddMark(place, sheet, kind + "_peep", kPictureBehindHidingPlace).Add<Landscape_HidenPoint>();
  }
}

// The button is a child of the main camera, so it moves with the view and not with the level.
GameButtons& AddCornerButton(GameButtons::POPUP_BUTTONS_TYPE type, const char* part) {
  SceneObject& object = Camera::Main().Object().AddChild(part);
  auto& button = object.Add<GameButtons>();
  button.buttonType = type;
  button.useTouchBy = touchType::touchTestBy_mesh;
  button.selfSprite = AddSprite(object, Drawing::Get("game_buttons"), part);
  return button;
}

void AddTouchRouter() {
  SceneObject& object = NewObject("touch router");
  auto& taps = object.Add<TouchableObjectController>();
  taps.useTouchBy = touchType::touchTestBy_mesh;
  taps.touchObjectReturn = TouchableObjectController::TOUCH_OBJECT_RETURN::z_order_front;
  object.Add<LevelTouchController>().script_TouchableObjectController = taps;
}

}  // namespace

// The mark and the sheet are looked up at this call, but the object is made only when the returned
// template runs on a layer.
Template Landmark(const WorldPlan& plan, const std::string& part) {
  return [place = Drawing::Get(plan.landscape).PlaceOf(part), &sheet = Drawing::Get(plan.decorations),
          part](SceneObject& layer) {
    SceneObject& object = layer.AddChild(part, {0, 0, kBeforeTiles});
    object.SetPosition(place);
    AddSprite(object, sheet, part);
  };
}

// Starts one view's width to the left of 0. With a view 1500 wide, speed 0.5 gives -1500 to 9800.
// The spare tile that BuildLayer adds is not counted.
Vec2 LayerSpan(float speed) {
  const float start = -ConfigMain::CameraSize().x;
  return {start, start + LayerLength(speed)};
}

Landscape_ParalaxController& BuildLevel(const WorldPlan& plan) {
  // GenerateSearchObjects reaches the touch router and the backpack through their static
  // instances, so a scene needs both even though the level holds no reference to them.
  BuildTravellingBat(NewObject(""));
  AddTouchRouter();
  AddBackpack(Drawing::Get(plan.pictures));

  SceneObject& object = NewObject("level");
  auto& level = object.Add<Landscape_ParalaxController>();
  level.currentGame = plan.world;
  level.batPointLeft = object.AddChild("left border");
  level.batPointRight = object.AddChild("right border");
  level.batPointTop = object.AddChild("top border");
  level.batPointBottom = object.AddChild("bottom border");
  level.buttonMainMenu = AddCornerButton(GameButtons::POPUP_BUTTONS_TYPE::back, "button_home");
  level.buttonSkip = AddCornerButton(GameButtons::POPUP_BUTTONS_TYPE::skip, "button_skip");
  // There is nothing to skip until a meeting: it comes into view only then.
  level.buttonSkip->BuildHidden();
  level.prefab_Train = BuildTrain;
  level.prefab_StarsObject = StarTemplates();
  level.prefab_SearchItem = SearchItemTemplate(Drawing::Get(plan.pictures));

  for (const LayerPlan& layer : plan.layers) level.paralax.push_back(BuildLayer(plan, layer));
  // A plan needs at least one layer, since front() of an empty vector is undefined. The reference
  // is to the container, so it does not depend on where the vector keeps its elements.
  const Ref<SceneObject> road = level.paralax.front().levelContainerGO;
  AddHidingPlaces(*road, Drawing::Get(plan.decorations));
  level.animalsDistanceBetween = kAnimalSpacing;
  for (const Template& animal : plan.animals) {
    level.prefabs_AnimalsObject.push_back({.prefabs_Animals = animal, .parentLayer = road});
  }
  return level;
}

}  // namespace pip
