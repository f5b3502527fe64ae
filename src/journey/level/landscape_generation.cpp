/*
 * Fills a world with tiles, decorations, animals, trains and star clouds. GenerateLandscape lays a
 * layer's tiles and lets MeasureRoad record their extent, which GenerateDecorationObjects reads,
 * so the tiles must come first. Animals and trains are placed by RoadBottom, which needs at least
 * one tile in the first layer. Star clouds hang halfway between neighbouring animals and so come
 * after them.
 */
#include <optional>

#include "engine/random.h"
#include "framework/config/config_main.h"
#include "framework/stage/depth.h"
#include "framework/textures/sprite_textures_controller.h"
#include "journey/animals/animals_general.h"
#include "journey/level/animals_listener.h"
#include "journey/level/landscape_paralax_controller.h"
#include "journey/level/level_touch_controller.h"
#include "journey/stars/stars_general.h"
#include "journey/train/train_controller.h"

namespace pip {
namespace {

constexpr float kTileOverlap = 2;
constexpr int kMostRedraws = 200;
constexpr float kAnimalsAboveEdge = 45;
constexpr float kRailsAboveEdge = 50;
constexpr int kLowestCloud = 550;
constexpr int kHighestCloud = 600;

Rect ExtentOf(const GroundObjectClass& tile) {
  return Rect::Around(tile.selfObj->Position().xy(), tile.selfSprite->Size());
}

// The next decoration's place: at a fitting distance if one turns up, and never without a step to the right.
std::optional<Vec3> DrawDecorationPlace(const DecorationObjectClass& info, Vec3 previous, float bottom,
                                        float top, float z) {
  const float least = info.distanceBeetwenObjectsMin;
  const float most = info.distanceBeetwenObjectsMax;
  std::optional<Vec3> place;
  for (int draw = 0; draw < kMostRedraws; ++draw) {
    const Vec3 candidate{previous.x + RandomReal(least, most), RandomReal(bottom, top), z};
    // A step of at least 1 to the right makes sure that the caller's loop gets to the layer's end.
    if (candidate.x < previous.x + 1) continue;
    // Kept even if the distance turns out wrong, as the fallback once the draws are used up. The
    // result is empty only when no draw stepped far enough to the right.
    place = candidate;
    const float distance = Distance(previous, candidate);
    // The distance includes height: 300 across and 400 up make 500. When least equals most an
    // exact hit is all but impossible, so the first usable draw is taken.
    if (least == most || (distance >= least && distance <= most)) break;
  }
  return place;
}

}  // namespace

void Landscape_ParalaxController::GenerateLandscape(ParalaxObjectClass& obj) {
  float width = 0;
  Inspect(obj.prefab_LevelObject, [&](SceneObject& tile) { width = tile.Get<Sprite>()->Size().x; });
  // A width of zero gives no tiles instead of a division by zero. A length of 5000 with tiles 1900
  // wide is 2.63, so 3 tiles.
  const long count = width == 0 ? 0 : std::lrint(obj.len / width);  // halves go to the even number

  // A tile is placed by its middle, so the first one's left edge lies a full view's width left of
  // the container's origin.
  float x = width / 2 - ConfigMain::CameraSize().x;
  for (long i = 0; i < count; ++i) {
    SceneObject& tile = Instantiate(obj.prefab_LevelObject);
    SpriteTexturesController::ChangeTextures(tile);
    tile.SetParent(*obj.levelContainerGO);
    tile.SetLocalPosition({x, 0, 0});
    // Mirroring every second tile makes equal edges meet at each seam.
    if (obj.isFlip && i % 2 == 1) tile.Mirror();

    GroundObjectClass& ground =
        obj.list_GroundObjects.emplace_back(GroundObjectClass{tile, tile.Get<Sprite>()});
    if (obj.isHaveCollider2D) {
      for (Collider* collider : tile.GetAll<Collider>()) ground.selfColliders2D.emplace_back(collider);
    }
    const Vec2 gap = obj.distanceBetweenObjects;
    // The overlap keeps a slit from showing between tiles: at a width of 1900 and no gap they
    // stand 1898 apart.
    x += std::abs(width) - kTileOverlap + (gap == Vec2{} ? 0 : RandomReal(gap.x, gap.y));
  }
  if (count > 0) MeasureRoad(obj);
}

// Every layer can widen the road upwards and downwards; only those that stay put set its ends.
void Landscape_ParalaxController::MeasureRoad(ParalaxObjectClass& obj) {
  const Rect first = ExtentOf(obj.list_GroundObjects.front());
  const Rect last = ExtentOf(obj.list_GroundObjects.back());
  borderBottom = std::min(borderBottom, first.Bottom());
  borderTop = std::max(borderTop, first.Top());
  if (obj.paralaxSpeed == Vec2{}) {
    borderLeft = std::min(borderLeft, first.Left());
    if (obj.list_GroundObjects.size() > 1) borderRight = std::max(borderRight, last.Right());
  }
  // The height is stored as a negative number, so that y is the top and y + height the bottom: 300
  // and -800 give -500.
  obj.paralaxSize = {first.Left(), first.Top(), std::abs(last.Right() - first.Left()),
                     -std::abs(first.height)};
}

void Landscape_ParalaxController::GenerateDecorationObjects(ParalaxObjectClass& obj) {
  const DecorationObjectClass& info = obj.decorationObjectsInfo;
  if (info.decorationObjects.empty() || !info.isEnable) return;
  // The margins narrow the band from both edges. A layer from 300 down to -500 with margins of 100
  // and 50 leaves 200 down to -450.
  const float top = obj.paralaxSize.y - info.borderTop;
  const float bottom = obj.paralaxSize.y + obj.paralaxSize.height + info.borderBottom;
  const float z = obj.levelContainerGO->Position().z - depth::kDecorationsBeforeTheirLayer;

  int kind = -1;
  // The place moves on even when a spot is refused, which is what ends the loop. The edge is
  // tested before the draw, so the last decoration may stand a little beyond it.
  for (Vec3 place{-ConfigMain::CameraSize().x, 0, 0}; place.x < obj.paralaxSize.Right();) {
    const int previousKind = kind;
    // Never the same kind twice running, except when there is only one, where this loop could not
    // end.
    do {
      kind = RandomIndex(info.decorationObjects);
    } while (kind == previousKind && info.decorationObjects.size() > 1);

    const auto next = DrawDecorationPlace(info, place, bottom, top, z);
    if (!next) return;
    place = *next;
    if (!IsCanDecorationAdd(place, obj)) continue;

    // Runs from 0 at the band's top to 1 at its bottom, and the scale goes with it from
    // scaleObjectMin to scaleObjectMax. In a band from 200 to -450, a y of -125 gives 325 / 650 =
    // 0.5.
    const float nearness = top == bottom ? 1 : (top - place.y) / std::abs(top - bottom);
    const float scale = Lerp(info.scaleObjectMin, info.scaleObjectMax, nearness);
    SceneObject& decoration = Instantiate(info.decorationObjects[kind]);
    SpriteTexturesController::ChangeTextures(decoration);
    // A smaller decoration goes further back: a scale of 0.6 adds 0.4 to z.
    decoration.SetPosition(Vec3{place.xy(), z + (1 - scale)});
    decoration.Get<Sprite>()->scale = {1, 1};
    decoration.SetLocalScale({scale, scale, scale});
    decoration.SetParent(*obj.levelContainerGO);
    obj.list_DecorationObjects.emplace_back(decoration.Get<Sprite>());
  }
}

bool Landscape_ParalaxController::IsCanDecorationAdd(Vec3 pos, const ParalaxObjectClass& obj) {
  // A layer without colliders takes decorations anywhere; otherwise the place must fall within the
  // bounds of some tile's collider.
  if (!obj.isHaveCollider2D) return true;
  for (const GroundObjectClass& tile : obj.list_GroundObjects) {
    for (const Ref<Collider>& collider : tile.selfColliders2D) {
      if (collider->Bounds().Contains(pos.xy())) return true;
    }
  }
  return false;
}

float Landscape_ParalaxController::RoadBottom() const {
  return ExtentOf(paralax.front().list_GroundObjects.front()).Bottom();
}

void Landscape_ParalaxController::GenerateAnimals() {
  for (const AnimalsObjectClass& entry : prefabs_AnimalsObject) {
    auto& animal = Instantiate<AnimalsGeneral>(entry.prefabs_Animals);
    animal.Object().SetParent(entry.parentLayer.Get());
    list_Animals.emplace_back(animal.Object().Get<AnimalsListener>());
    // The list already holds this animal, so the factor starts at 1. Each draw is multiplied, not
    // added to the last place: a range of 1000 to 1200 puts the second animal between 2000 and
    // 2400.
    const float x = RandomReal(animalsDistanceBetween.x, animalsDistanceBetween.y) * list_Animals.size();
    animal.Object().SetPosition(Vec3{x, RoadBottom() + kAnimalsAboveEdge, depth::kAnimals});
    LevelTaps().AddWatchObject(animal.selfAnim->Object(), animal, touchType::touchTestBy_skinnedmesh);
  }
}

void Landscape_ParalaxController::GenerateTrain() {
  if (!prefab_Train) return;
  // The first train arrives at the left border; the second, mirrored, departs from the right one.
  for (const bool departs : {false, true}) {
    auto& train = Instantiate<TrainController>(prefab_Train);
    train.Object().SetParent(*paralax.front().levelContainerGO);
    if (departs) train.Object().Mirror();
    const float x = (departs ? batPointRight : batPointLeft)->Position().x;
    train.SetStartPosition({x, RoadBottom() + kRailsAboveEdge, depth::kTools});
    departs ? train.TrainDeparture() : train.TrainArrives();
    list_Trains.emplace_back(train);
  }
}

void Landscape_ParalaxController::GenerateStars() {
  auto& figures = prefab_StarsObject.list_FiguresPrefab;
  // Written as k + 1 because size() - 1 would wrap round on an empty list. Four animals get at
  // most three clouds, fewer if the figures run out.
  for (std::size_t k = 0; k + 1 < list_Animals.size() && !figures.empty(); ++k) {
    auto& cloud = Instantiate<StarsGeneral>(prefab_StarsObject.prefab_StarsClouds);
    cloud.SetFigure(TakeRandom(figures));
    const float x = (list_Animals[k]->Object().Position().x + list_Animals[k + 1]->Object().Position().x) / 2;
    cloud.Object().SetPosition(
        Vec3{x, static_cast<float>(RandomInt(kLowestCloud, kHighestCloud)), depth::kStarClouds});
  }
}

}  // namespace pip
