#include "journey/stars/stars_template.h"

#include <algorithm>
#include <cmath>

#include "engine/assembly.h"
#include "journey/level/listener_template.h"
#include "journey/level/meeting_words.h"
#include "journey/stars/star_halo.h"
#include "journey/stars/stars_bubble.h"
#include "journey/stars/stars_bubble_scale.h"
#include "journey/stars/stars_general.h"

namespace pip {
namespace {

using FIGURE_TYPE = StarsContainerController::FIGURE_TYPE;

// Their marks, in the order of FIGURE_TYPE.
constexpr const char* kFigures[] = {"circle",  "fish",   "fortress", "heart",    "loop",     "moon",
                                    "rhombus", "scuare", "spiral",   "triangle", "umbrella", "zigzag"};

// The stars hang in front of the bat, but he flies in front of their cloud and its lines. So do the road's
// decorations and hiding places, which the cloud comes down to: no picture that peeps out is behind it.
constexpr float kCloudZ = 18.5f;
constexpr float kPictureZ = 18.45f;
constexpr float kLinkZ = 18.4f;
constexpr float kKnotZ = 18.3f;
constexpr float kCandyZ = 0.05f;
constexpr float kHaloZ = 0.5f;

const Drawing& Sheet() { return Drawing::Get("stars"); }
const Drawing& Cloud() { return Drawing::Optional("star_cloud"); }

void BuildBubble(SceneObject& root) {
  root.name = "bubble";
  auto& bubble = root.Add<StarsBubble>();
  SceneObject& skin = root.AddChild("skin");
  bubble.spriteBubble = AddSprite(skin, Sheet(), "bubble");
  bubble.spriteBubble->scale = {StarsBubbleScale::scaleUp, StarsBubbleScale::scaleUp};
  skin.Add<StarsBubbleScale>().selfSprite = bubble.spriteBubble;
  bubble.spriteCandy = AddSprite(root.AddChild("candy", {0, 0, kCandyZ}), Sheet(), "candy_1");
}

Sprite& AddScenery(SceneObject& parent, const char* part, Vec3 place) {
  return AddSprite(parent.AddChild(part, place), Sheet(), part);
}

// The lines of the constellation stay, so the child sees the figure while the voice names it.
void AddLink(SceneObject& figure, Vec2 from, Vec2 to) {
  Sprite& link = AddScenery(figure, "link", {(from + to) / 2, kLinkZ});
  link.scale.x = Distance(from, to) / link.Size().x;
  link.Object().SetRotation(std::atan2(to.y - from.y, to.x - from.x) / kRadiansPerDegree);
}

StarsOneStar& AddStar(SceneObject& figure, Vec2 place) {
  AddScenery(figure, "knot", {place, kKnotZ});
  SceneObject& object = figure.AddChild("star", {place, 0});
  auto& star = object.Add<StarsOneStar>();
  star.selfSprite = AddSprite(object, Sheet(), "star_1");
  star.selfSprite->scale = {StarsOneStar::kDimScale, StarsOneStar::kDimScale};
  Sprite& halo = AddScenery(figure, "halo", {place, kHaloZ});
  halo.Object().Add<StarHalo>(star, halo);
  return star;
}

void BuildFigure(SceneObject& root, std::size_t index) {
  root.name = kFigures[index];
  auto& figure = root.Add<StarsContainerController>();
  figure.selfFigure = static_cast<FIGURE_TYPE>(index);
  figure.selfBoxCollider = root.Add<BoxCollider>(Cloud().Mark("trigger").Box());
  figure.selfBoxCollider->triggeredBy = kBatTag;

  for (const DrawingPart* picture : Cloud().PartsStartingWith(root.name + "_")) {
    AddPart(root, Cloud(), picture->name, kPictureZ);
  }

  const std::vector<Vec2>& path = Cloud().Mark(kFigures[index]).points;
  std::vector<Ref<StarsOneStar>> stars;
  for (auto point = path.begin(); point != path.end(); ++point) {
    if (point != path.begin()) AddLink(root, *std::prev(point), *point);
    if (std::find(path.begin(), point, *point) == point) stars.emplace_back(AddStar(root, *point));
  }
  for (std::size_t i = 1; i < stars.size(); ++i) stars[i - 1]->nextStar = stars[i];
  if (path.front() == path.back()) {
    stars.back()->nextStar = stars.front();
  } else {
    figure.list_ActiveStars = {stars.front()};
  }
}

void BuildCloud(SceneObject& root) {
  root.name = "star cloud";
  root.tag = kStarsCloudTag;
  AddPart(root, Cloud(), "cloud", kCloudZ);

  // Taps come first in a step, or the press that takes a star would also pop the bubble that it leaves.
  auto& taps = root.Add<TouchableObjectController>();
  taps.useTouchBy = touchType::touchTestBy_mesh;
  taps.touchObjectReturn = TouchableObjectController::TOUCH_OBJECT_RETURN::distance_min;
  auto& picker = root.Add<MovingObjectController>();
  picker.touchType = touchType::touchTestBy_mesh;

  auto& game = root.Add<StarsGeneral>();
  game.script_MovingObjectController = picker;
  game.script_TouchableObjectController = taps;
  game.script_AnimalsListener =
      AddListener(root, Cloud().PlaceOf("bat_point"), Cloud().PlaceOf("camera_point"));
  game.prefab_Bubble = BuildBubble;
}

}  // namespace

StarsObjectClass StarTemplates() {
  StarsObjectClass stars{.name = "stars", .prefab_StarsClouds = BuildCloud};
  for (std::size_t i = 0; i < std::size(kFigures); ++i) {
    stars.list_FiguresPrefab.push_back([i](SceneObject& root) { BuildFigure(root, i); });
  }
  return stars;
}

}  // namespace pip
