/*
 * Runs the panel that slides up from below the view and holds the found pictures. A picture gets a
 * random free spot, joins the drag list once it has settled, and leaves that list when it is
 * dropped on its silhouette. Dragging waits while the panel is moving. The bat's tutorial timer
 * stands still from the start of Show until a Hide has run to its end.
 */
#include "journey/backpack/backetpack_cloth.h"

#include "engine/camera.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "framework/config/config_main.h"
#include "framework/stage/depth.h"
#include "framework/textures/sprite_textures_controller.h"
#include "journey/backpack/backetpack_controller.h"
#include "journey/hero/bat_controller.h"

namespace pip {
namespace {

constexpr float kSlideSpeed = 600;
constexpr float kLyingZ = -depth::kSmallStep;  // from the panel, like the next
constexpr float kDraggedZ = -0.3f;
constexpr float kLeastApart = 50;
constexpr int kMostSpots = 1000;
constexpr float kGrowTime = 1;

}  // namespace

void Backetpack_Cloth::OnStart() {
  SpriteTexturesController::ChangeTextures(Object());
  MovingObjectController& drag = *script_MovingObjectController;
  drag.OnMovePosition = Call(&Backetpack_Cloth::OnMovePosition);
  drag.OnMouseUp = Call(&Backetpack_Cloth::OnMouseUp);
  drag.OnMouseDown = Call(&Backetpack_Cloth::OnMouseDown);
  drag.isWaitForMove = true;
  Object().SetParent(Camera::Main().Object());
  Object().SetLocalPosition({0, BelowView(), 0});
  // A smaller z is nearer the viewer, so the panel lies just behind the icon. The icon's object
  // must already have its depth here.
  Object().SetZ(Backetpack_Controller::instance->Object().Position().z + depth::kStep);
  Object().SetActive(false);
}

// Half the view plus half the panel puts its top edge on the view's bottom edge: heights 1000 and
// 600 give -800.
float Backetpack_Cloth::BelowView() const { return -(ConfigMain::CameraSize().y + selfSprite->Size().y) / 2; }

void Backetpack_Cloth::Show() {
  PlayUnlessPlaying(VOICE_TYPE::BAG);
  TheBat().TutorialTimerStop();
  Object().SetActive(true);
  // Ends a Hide that is still under way, whose completion would switch the panel off again.
  tween::Stop(Object());
  tween::MoveTo(Object(), {.y = 0},
                {.speed = kSlideSpeed,
                 .ease = Ease::OutBack,
                 .local = true,
                 .onComplete = Call(&Backetpack_Cloth::OnShowComplete)});
}

void Backetpack_Cloth::Hide() {
  // Set before the slide begins, so that no picture can be dragged on a moving panel;
  // OnShowComplete clears it.
  script_MovingObjectController->isWaitForMove = true;
  tween::Stop(Object());
  tween::MoveTo(Object(), {.y = BelowView()},
                {.speed = kSlideSpeed,
                 .ease = Ease::InBack,
                 .local = true,
                 .onComplete = Call(&Backetpack_Cloth::OnHideComplete)});
}

void Backetpack_Cloth::OnHideComplete() {
  Object().SetActive(false);
  TheBat().TutorialTimerStart();
}

// Where the picture's middle may lie.
Rect Backetpack_Cloth::ShowAreaFor(const Sprite& picture) const {
  const BoxCollider& area = *coliderItemShowRect;
  // The area shrinks by the picture's size so that the whole picture stays inside: 500 by 300 with
  // a picture of 100 by 60 leaves 400 by 240 for its middle.
  return Rect::Around(area.Object().Position().xy() + area.offset, area.size - picture.Size());
}

void Backetpack_Cloth::AddItem(SceneObject& obj) {
  Backetpack_SearchItem& item = *obj.Get<Backetpack_SearchItem>();
  obj.SetParent(Object());
  item.selfSprite->scale = {kPictureScale, kPictureScale};
  const Rect area = ShowAreaFor(*item.selfSprite);
  Vec2 spot;
  // Draws until a spot is far enough from the others. On a crowded panel the tries run out and the
  // last spot drawn is used, even if it is too near.
  for (int draw = 0; draw < kMostSpots; ++draw) {
    spot = {RandomReal(area.Left(), area.Right()), RandomReal(area.Bottom(), area.Top())};
    if (CheckPos(spot)) break;
  }
  obj.SetPosition(Vec3{spot, Object().Position().z + kLyingZ});
  // Listed only after the search, or the picture would be compared with itself. Nothing leaves
  // this list, so fitted pictures also keep others at a distance.
  list_SearchItems.emplace_back(item);

  if (Object().IsActive()) {
    // On an open panel the picture can be dragged only when it has finished growing; on a closed
    // one it is ready at once.
    tween::ScaleTo(obj, {.x = 1, .y = 1},
                   {.time = kGrowTime,
                    .ease = Ease::OutBack,
                    .onComplete = Call(&Backetpack_Cloth::OnAddComplete, Ref<SceneObject>(obj))});
  } else {
    obj.SetLocalScale({1, 1, 1});
    OnAddComplete(obj);
  }
}

bool Backetpack_Cloth::CheckPos(Vec2 pos) const {
  return std::ranges::none_of(list_SearchItems, [pos](const Ref<Backetpack_SearchItem>& item) {
    return Distance(item->Object().Position().xy(), pos) < kLeastApart;
  });
}

Backetpack_SearchItem* Backetpack_Cloth::Grabbed() const {
  const SceneObject* grabbed = script_MovingObjectController->GetMoveObject();
  return grabbed ? grabbed->Get<Backetpack_SearchItem>() : nullptr;
}

Vec3 Backetpack_Cloth::OnMovePosition(Vec3 pos) {
  const Backetpack_SearchItem* item = Grabbed();
  if (!item) return pos;
  const Vec3 panel = Object().Position();
  // Keeps the whole picture on the panel, and in front of the loose ones while it is held.
  return {Rect::Around(panel.xy(), selfSprite->Size() - item->selfSprite->Size()).Clamp(pos.xy()),
          panel.z + kDraggedZ};
}

void Backetpack_Cloth::OnMouseUp() {
  const Backetpack_SearchItem* item = Grabbed();
  if (!item) return;
  MovingObjectController& drag = *script_MovingObjectController;
  const Vec3 grabbedAt = drag.GetMoveObjectStartPosition();
  // IsCheckItem also moves a matching picture into place. Taking it off the drag list then fixes
  // it there.
  if (Backetpack_Controller::instance->ChosenPack().IsCheckItem(*item->selfSprite)) {
    drag.RemoveMoveObjectFromList();
  } else if (ShowAreaFor(*item->selfSprite).Contains(item->Object().Position().xy())) {
    // It stays where it was dropped and only gives up the raised depth of dragging.
    item->Object().SetZ(grabbedAt.z);
  } else {
    item->Object().SetPosition(grabbedAt);
  }
  // Comes last, because Grabbed finds the picture through the object being moved.
  drag.SetMovingObjectNull();
}

}  // namespace pip
