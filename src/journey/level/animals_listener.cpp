/*
 * Runs a meeting from its trigger to its end. The bat's entry takes control from him and starts
 * two glides, his and the camera's; once both have finished, the object is told to start its game.
 * LevelComplete, reached by message or by a direct call, glides the camera back to the bat and
 * then lets him roam. Star clouds take the same path but leave the music alone.
 */
#include "journey/level/animals_listener.h"

#include "engine/camera.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/landscape_paralax_controller.h"
#include "journey/level/meeting_words.h"

namespace pip {
namespace {

constexpr float kGlideSpeed = 200;
constexpr float kQuestMusicDelay = 2;

}  // namespace

bool AnimalsListener::IsStarCloud() const { return Object().tag == kStarsCloudTag; }

void AnimalsListener::OnMessage(std::string_view message) {
  if (message == message::kLevelComplete) LevelComplete();
}

void AnimalsListener::OnTriggerEnter(Collider& other) {
  if (other.Object().tag != kBatTag) return;
  if (IsStarCloud()) {
    PlayVoice(VOICE_TYPE::STAR_FIND_STAR);
  } else if (AudioController::instance) {
    TheLevel().StopBgMusic();
    PlayVoice(VOICE_TYPE::FIND);
    Object().SendMessage(message::kPlayStartSound);
  }
  selfCollider->enabled = false;
  // Holding him keeps his own step from moving him or the camera against the glides below.
  TheBat().SetIsActive(false);
  TheBat().script_AnimalsListener = this;
  isBatMoveComplete = isCameraToObjectComplete = false;

  SceneObject& camera = Camera::Main().Object();
  const Vec2 batPoint = batPointPositionGO->Position().xy();
  const Vec2 cameraPoint = camPointPositionGO->Position().xy();
  // Both glides share one time, taken from the shorter of the two distances, so they end together.
  // Distances of 300 and 500 give 300 / 200 = 1.5 s for both.
  const float time =
      std::min(Distance(batPoint, Object().Position().xy()), Distance(cameraPoint, camera.Position().xy())) /
      kGlideSpeed;
  tween::MoveTo(
      other.Object(), tween::XY(batPoint),
      {.time = time, .ease = Ease::Linear, .onComplete = Call(&AnimalsListener::OnBatMoveComplete)});
  tween::MoveTo(camera, tween::XY(cameraPoint),
                {.time = time,
                 .ease = Ease::Linear,
                 .onUpdate = Call(&AnimalsListener::OnCameraUpdate),
                 .onComplete = Call(&AnimalsListener::OnCameraToObjectComplete)});
}

void AnimalsListener::OnBatMoveComplete() {
  isBatMoveComplete = true;
  TheBat().FaceRight();
  TheLevel().buttonSkip->Show();
  AnimalsStartGame();
}

void AnimalsListener::OnCameraToObjectComplete() {
  isCameraToObjectComplete = true;
  OnCameraUpdate();
  AnimalsStartGame();
}

void AnimalsListener::AnimalsStartGame() {
  // Each glide calls this at its end; the first call returns here, whichever it is.
  if (!isBatMoveComplete || !isCameraToObjectComplete) return;
  Object().SendMessage(message::kStartGame);
  if (!IsStarCloud()) TheLevel().PlayQuestMusic(kQuestMusicDelay);
}

void AnimalsListener::OnCameraUpdate() {
  // Given the camera's own position, MoveCamera has nothing to follow and only holds the camera
  // within the borders.
  TheBat().MoveCamera(Camera::Main().Position());
  // MoveCamera returns early when it corrects nothing, so the layers are updated here as well. A
  // second update at the same camera place shifts nothing.
  TheLevel().ParalaxUpdate();
}

void AnimalsListener::LevelComplete() {
  // From here on a press on the skip button finds no meeting and does nothing.
  TheBat().script_AnimalsListener = nullptr;
  if (selfCollider) selfCollider->enabled = false;
  tween::MoveTo(Camera::Main().Object(), tween::XY(TheBat().Object().Position()),
                {.speed = kGlideSpeed,
                 .ease = Ease::Linear,
                 .onUpdate = Call(&AnimalsListener::OnCameraUpdate),
                 .onComplete = Call(&AnimalsListener::OnCameraToMouseComplete)});
}

void AnimalsListener::OnCameraToMouseComplete() {
  TheBat().MoveCamera(Camera::Main().Position());
  TheBat().SetIsActive(true);
  if (!IsStarCloud()) TheLevel().PlayBgMusic();
}

}  // namespace pip
