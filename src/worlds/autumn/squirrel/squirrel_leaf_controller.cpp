/*
 * Runs the sorting on the forest floor. OnStart strews the pieces and hooks up the drag
 * controller: a press gathers a pile, OnMovePosition holds it within the view, and a release
 * either hands a thing to a container or drops the pile. These steps share list_Leafs, which
 * spaces new pieces, orders their depths and tells the rake what is left. A smaller z is nearer
 * the viewer, and a dropped piece takes the front place.
 */
#include "worlds/autumn/squirrel/squirrel_leaf_controller.h"

#include <algorithm>
#include <limits>

#include "engine/random.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "framework/config/config_main.h"

namespace pip {

namespace {

constexpr float kApart = 50;
constexpr int kDraws = 100001;
constexpr float kObjectZ = -4.98f;
constexpr float kEdge = 75;
constexpr float kRightEdgeTest = 50;
constexpr float kDepthStep = 0.001f;
constexpr float kRakeReach = 50;
constexpr int kRakedAtOnce = 8;

}  // namespace

void SquirrelLeafController::OnStart() {
  // The upper bound is exclusive: four or five things to keep and three or four pieces of rubbish,
  // so seven to nine in all.
  const int kept = RandomInt(4, 6);
  const int rubbish = RandomInt(3, 5);
  itemsCount = kept + rubbish;
  // Leaves must come first, as their depth follows from the list's size: the fifty run from -5.0
  // to -5.049, all in front of the things at -4.98.
  GenerateObjects(OBJECT_TYPE::leaf, kLeaves);
  GenerateObjects(OBJECT_TYPE::usefull, kept);
  GenerateObjects(OBJECT_TYPE::unusefull, rubbish);
  MovingObjectController& drag = *script_MovingObjectController;
  drag.isWaitForMove = true;
  drag.OnMouseDown = Call(&SquirrelLeafController::OnMouseDown);
  drag.OnMouseUp = Call(&SquirrelLeafController::OnMouseUp);
  drag.OnMovePosition = Call(&SquirrelLeafController::OnMovePosition);
}

void SquirrelLeafController::GenerateObjects(OBJECT_TYPE type, int count) {
  for (int i = 0; i < count; ++i) {
    SceneObject& object = Instantiate(prefab_Leaf);
    auto& piece = *object.Get<SquirrelObject>();
    piece.SetObjectType(type, -1);
    object.SetPosition(GetPostion(type));
    object.SetParent(Object());
    list_Leafs.push_back(piece);
    script_MovingObjectController->AddObjectToList(object);
  }
}

Vec3 SquirrelLeafController::GetPostion(OBJECT_TYPE type) {
  const Vec2 c = Centre();
  const Vec2 view = ConfigMain::CameraSize();
  Vec2 p;
  // Takes the first place at least kApart from the pieces already laid. If every draw fails, the
  // last one is used, so a crowded floor still gets its piece.
  for (int draw = 0; draw < kDraws; ++draw) {
    p = {RandomReal(c.x - view.x / 2, c.x + view.x / 2), RandomReal(c.y - view.y / 2, c.y + UP_LEAF_BORDER)};
    float nearest = std::numeric_limits<float>::max();
    for (const auto& piece : list_Leafs) {
      if (piece) nearest = std::min(nearest, Distance(p, piece->Object().Position().xy()));
    }
    if (nearest >= kApart) break;
  }
  if (type == OBJECT_TYPE::leaf) {
    return {p, ZORDER_START + ZORDER_BEETWEN * static_cast<float>(list_Leafs.size())};
  }
  // Leaves have returned by now; only the things to be carried are pulled in from the sides and
  // the bottom.
  if (p.x < c.x - view.x / 2 + kEdge) {
    p.x = c.x - view.x / 2 + kEdge;
  } else if (p.x > c.x + view.x / 2 - kRightEdgeTest) {
    p.x = c.x + view.x / 2 - kEdge;
  }
  p.y = std::max(p.y, c.y - view.y / 2 + kEdge);
  return {p, kObjectZ};
}

bool SquirrelLeafController::CheckLeafDown(SceneObject* held) {
  SquirrelObject* piece = held ? held->Get<SquirrelObject>() : nullptr;
  if (!piece) return false;
  // A piece that is still falling has not been unlocked by its landing, so the drag is cancelled.
  if (!piece->IsCanGet()) {
    script_MovingObjectController->SetMovingObjectNull();
    return false;
  }
  // A wobble still under way would swing the pile round its head, past the move filter and out of the view.
  tween::Stop(*held);
  // The head joins its own pile, so the view limits and PutDown treat it like the rest.
  piece->List_ChildObj().push_back(*piece);
  piece->SetIsCanGet(false);
  if (piece->ObjectType() != OBJECT_TYPE::leaf) return true;

  // Draws three to five and adds one for the head: a pile of four to six, if enough leaves lie
  // under the head's position.
  const auto pile = static_cast<std::size_t>(RandomInt(3, 6)) + 1;
  const Vec2 at = held->Position().xy();
  for (const auto& other : list_Leafs) {
    if (piece->List_ChildObj().size() >= pile) break;
    // A leaf still on its way down would be carried off the finger by its fall: it stays out of the pile.
    if (!other || other == piece || other->ObjectType() != OBJECT_TYPE::leaf || !other->IsCanGet()) continue;
    if (other->selfSprite->Bounds().Contains(at)) piece->AddChildrenObj(*other);
  }
  PlaySound(SOUND_TYPE::ITEM_LEAFS);
  return true;
}

Vec3 SquirrelLeafController::OnMovePosition(Vec3 proposed) {
  SceneObject* held = script_MovingObjectController->GetMoveObject();
  SquirrelObject* head = held ? held->Get<SquirrelObject>() : nullptr;
  if (!head) return proposed;
  const Vec2 c = Centre();
  const Vec2 half = ConfigMain::CameraSize() / 2;
  const Vec3 now = held->Position();
  // dx and dy are how far the pile would move left and down, cut back for each piece in turn. With
  // the view's left edge at -400, a piece at -380 and a pull of 50 to the left, dx becomes 20 and
  // that piece stops at the edge. There is no limit upwards.
  float dx = now.x - proposed.x;
  float dy = now.y - proposed.y;
  for (const auto& piece : head->List_ChildObj()) {
    if (!piece) continue;
    const Vec3 p = piece->Object().Position();
    if (p.x - dx < c.x - half.x) {
      dx = p.x - c.x + half.x;
    } else if (p.x - dx > c.x + half.x) {
      dx = p.x - c.x - half.x;
    }
    if (p.y - dy < c.y - half.y) dy = p.y - c.y + half.y;
  }
  return {now.x - dx, now.y - dy, proposed.z};
}

void SquirrelLeafController::OnMouseUp() {
  // Read before the controller lets go, since CheckLeafUp still needs the piece.
  SceneObject* held = script_MovingObjectController->GetMoveObject();
  script_MovingObjectController->SetMovingObjectNull();
  CheckLeafUp(held);
}

bool SquirrelLeafController::CheckLeafUp(SceneObject* released) {
  SquirrelObject* piece = released ? released->Get<SquirrelObject>() : nullptr;
  if (!piece) return false;
  // Leaves are never offered to a container. A thing that is taken leaves both lists and the
  // count; a refused one drops back to the floor.
  if (piece->ObjectType() != OBJECT_TYPE::leaf && OnSquirrelObjectCheck && OnSquirrelObjectCheck(*piece)) {
    script_MovingObjectController->RemoveObjectFromList(*released);
    std::erase(list_Leafs, Ref<SquirrelObject>(piece));
    piece->List_ChildObj().clear();
    --itemsCount;
    return true;
  }
  PutDown(*piece);
  return false;
}

void SquirrelLeafController::PutDown(SquirrelObject& held) {
  auto& pile = held.List_ChildObj();
  // Destroyed pieces go first, because the depth comparison below dereferences each entry.
  std::erase_if(pile, [](const Ref<SquirrelObject>& piece) { return !piece; });
  while (!pile.empty()) {
    // The farthest first, so the pile keeps its own order on top of the floor.
    const auto farthest = std::max_element(pile.begin(), pile.end(), [](const auto& a, const auto& b) {
      return a->StartPos().z < b->StartPos().z;
    });
    const Ref<SquirrelObject> p = *farthest;
    pile.erase(farthest);
    p->FallDown(GetFallPostion(*p), &SquirrelObject::OnFallDownComplete);
    if (p != &held) p->Object().SetParent(held.Object().Parent());
  }
}

Vec3 SquirrelLeafController::GetFallPostion(const SquirrelObject& piece) {
  const Vec2 c = Centre();
  const float H = ConfigMain::CameraSize().y;
  const float B = UP_LEAF_BORDER;
  const Vec3 p = piece.Object().Position();
  float y = p.y;
  if (y > c.y + B) {
    // Folds the height above the band down into it: the higher the release, the lower the landing.
    // With a view 800 high, its centre at 0 and the border at -100, a release at 100 lands at -100
    // - 200 / 1000 * 600 = -220, and one at 400 would land at -400 but is raised to -325.
    y = c.y + B - (y - c.y - B) / (H - 2 * B) * (H + 2 * B);
    y = std::max(y, c.y - H / 2 + kLowestLanding);
  }
  return {p.x, y, GetLeafZOrder(piece)};
}

float SquirrelLeafController::GetLeafZOrder(const SquirrelObject& piece) {
  const float own = piece.StartPos().z;
  float nearest = std::numeric_limits<float>::max();
  for (const auto& other : list_Leafs) {
    if (!other || other.Get() == &piece) continue;
    // Only its depth changes: the place recorded at the start of its last fall may be up in the air, and a
    // piece in the hand must stay there.
    float depth = other->StartPos().z;
    // Pieces in front of this one step back, and it takes the place in front of them. With its own
    // depth at -5.010 and the nearest other at -5.020, that one moves to -5.019 and this one gets
    // -5.020, so the front does not creep forward with each drop.
    if (depth < own) {
      depth += kDepthStep;
      other->SetStartPos({other->Object().Position().xy(), depth});
    }
    nearest = std::min(nearest, depth);
  }
  return nearest == std::numeric_limits<float>::max() ? own : nearest - kDepthStep;
}

void SquirrelLeafController::LeafClean(const SceneObject& rakePoint) {
  const Vec2 at = rakePoint.Position().xy();
  int raked = 0;
  // Walks from the last made to the first. Erasing returns the position after the gap, and the
  // decrement then reaches the piece before it, so none is skipped.
  for (auto it = list_Leafs.end(); it != list_Leafs.begin();) {
    --it;
    if (!*it) {
      it = list_Leafs.erase(it);
      continue;
    }
    if (Distance((*it)->Object().Position().xy(), at) > kRakeReach) continue;
    if (raked == kRakedAtOnce) break;
    (*it)->FallToDestroy();
    // Off the list at once, so a piece that is still falling is not raked twice or counted as
    // left.
    it = list_Leafs.erase(it);
    ++raked;
  }
  if (raked > 0 && !IsSoundPlaying(SOUND_TYPE::ITEM_LEAFS)) PlaySound(SOUND_TYPE::ITEM_LEAFS);
}

// Destroyed pieces can linger in the list as empty references, so its size alone would not tell.
bool SquirrelLeafController::HasLeafs() const {
  return std::any_of(list_Leafs.begin(), list_Leafs.end(), [](const auto& piece) { return bool(piece); });
}

void SquirrelLeafController::EndSorting() {
  MovingObjectController& drag = *script_MovingObjectController;
  // A pile still in the hand comes down first, so that no piece stays parented under another one.
  if (SceneObject* held = drag.GetMoveObject()) {
    drag.SetMovingObjectNull();
    if (auto* piece = held->Get<SquirrelObject>()) PutDown(*piece);
  }
  drag.RemoveAllObjectFromList();
}

}  // namespace pip
