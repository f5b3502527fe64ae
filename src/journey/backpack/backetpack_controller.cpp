/*
 * Keeps the backpack's icon beside the view and turns taps on it into opening and closing the
 * panel. The icon is watched for taps only between the end of its slide in and the next Hide. It
 * is lit while the panel is open, and for a moment when a picture arrives at a closed one.
 */
#include "journey/backpack/backetpack_controller.h"

#include "engine/camera.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "framework/config/config_main.h"
#include "framework/stage/depth.h"
#include "framework/textures/sprite_textures_controller.h"
#include "journey/level/level_touch_controller.h"
#include "journey/level/meeting_words.h"

namespace pip {
namespace {

constexpr float kMargin = 9;
constexpr float kLitTime = 1;

}  // namespace

void Backetpack_Controller::OnCreate() {
  OnInit();
  instance = this;
}

void Backetpack_Controller::OnStart() { SpriteTexturesController::ChangeTextures(Object()); }

void Backetpack_Controller::OnMessage(std::string_view message) {
  if (message == message::kOnLevelTouch) OnLevelTouch();
}

void Backetpack_Controller::OnInit() {
  // OnCreate, Show and Hide all call this, so the setup is done by whichever comes first and the
  // pack is drawn just once.
  if (std::exchange(isInit, true)) return;
  choseItemPackID = RandomIndex(list_ItemsPack);
  // Packs are built inactive, so only the drawn one appears on the panel.
  ChosenPack().Object().SetActive(true);
  Object().SetParent(Camera::Main().Object());
  const float y = (selfSprite->Size().x - ConfigMain::CameraSize().y) / 2 + kMargin;
  Object().SetLocalPosition({LeftOfView(), y, depth::kBackpackFromCamera});
}

float Backetpack_Controller::LeftOfView() const {
  // Just out of sight: a view 1000 wide and an icon of 100 give -550. Show then stops at -441 plus
  // the safe area's offset, which leaves the margin of 9 at the left edge.
  return -(ConfigMain::CameraSize().x + selfSprite->Size().x) / 2;
}

void Backetpack_Controller::Show(float time) {
  OnInit();
  const float x = LeftOfView() + selfSprite->Size().x + kMargin + ConfigMain::SafeAres().x;
  tween::MoveTo(Object(), {.x = x},
                {.time = time,
                 .ease = Ease::OutBack,
                 .local = true,
                 .onComplete = Call(&Backetpack_Controller::OnShowComplete)});
}

void Backetpack_Controller::OnShowComplete() {
  isShow = true;
  LevelTaps().AddWatchObject(Object(), this);
}

void Backetpack_Controller::Hide(float time) {
  OnInit();
  // Taps end before the slide begins, so the icon cannot reopen the panel on its way out.
  LevelTaps().RemoveWatchObject(Object());
  isShow = false;
  if (isActive) SetIsActive(false);
  tween::MoveTo(Object(), {.x = LeftOfView()}, {.time = time, .ease = Ease::InBack, .local = true});
}

void Backetpack_Controller::SetIsActive(bool open) {
  isActive = open;
  SetActive();
}

void Backetpack_Controller::SetActive() {
  PlaySound(SOUND_TYPE::ITEM_CLOTH);
  if (isActive) {
    AddBagStroke();
    script_Backetpack_Cloth->Show();
  } else {
    script_Backetpack_Cloth->Hide();
    RemoveBagStroke();
  }
}

void Backetpack_Controller::ShowImage(std::string_view image) {
  // Drops a pending switch-off, so that an older timer cannot darken a newer light: pictures
  // arriving at 0 s and 0.6 s keep the icon lit until 1.6 s.
  CancelInvoke(&Backetpack_Controller::RemoveBagStroke);
  selfSprite->SetImage(image);
}

void Backetpack_Controller::AddSearchItem(SceneObject& obj) {
  script_Backetpack_Cloth->AddItem(obj);
  // With the panel open the icon is already lit, and must stay so until the panel closes.
  if (isActive) return;
  AddBagStroke();
  Invoke(&Backetpack_Controller::RemoveBagStroke, kLitTime);
}

}  // namespace pip
