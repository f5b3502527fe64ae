/*
 * Runs a world from its creation to the way out: layers, borders, music, voices and the two corner
 * buttons. OnCreate builds the layers before it places the border objects, because the borders
 * result from the tiles; OnStart then adds what stands on the road. ParalaxUpdate works from the
 * camera's last known place, so it belongs after a camera move. Once Leave has set isLeaving, the
 * music starters, the button handlers and LoadNextLevel return without acting.
 */
#include "journey/level/landscape_paralax_controller.h"

#include "engine/camera.h"
#include "framework/audio/play.h"
#include "framework/boot/loading_general.h"
#include "framework/effects/camera_fade_controller.h"
#include "framework/ui/popup_controller.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/animals_listener.h"
#include "journey/level/animals_resume_observer.h"
#include "journey/level/meeting_words.h"

namespace pip {
namespace {

constexpr float kSearchItemsDelay = 0.1f;
constexpr float kStartVoiceDelay = 1;

struct WorldAudio {
  MUSIC_TYPE music = MUSIC_TYPE::NONE;
  VOICE_TYPE startVoice = VOICE_TYPE::NONE;
  VOICE_TYPE problemVoice = VOICE_TYPE::NONE;
};

WorldAudio AudioOf(GAME_LIST game) {
  using enum VOICE_TYPE;
  switch (game) {
    case GAME_LIST::Afrika:
      return {MUSIC_TYPE::AFRICA, AFRICA_PROBLEM_AFRICA, AFRICA_PROBLEM_AFRICA_2};
    case GAME_LIST::Sea:
      return {MUSIC_TYPE::SEA, SEA_PROBLEM_SEA_1, SEA_PROBLEM_SEA_2};
    case GAME_LIST::Autumn:
      // The third member keeps its default of NONE, so PlayProblemVoice only fades out other
      // voices here.
      return {MUSIC_TYPE::AUTUMN, AUTUMN_PROBLEM_AUTUMN};
    case GAME_LIST::Winter:
      return {MUSIC_TYPE::WINTER, WINTER_PROBLEM_WINTER_1, WINTER_PROBLEM_WINTER_2};
    default:
      return {};
  }
}

}  // namespace

void Landscape_ParalaxController::OnCreate() {
  instance = this;
  // The starting point for the first ParalaxUpdate, which would otherwise shift the layers by a
  // movement that never took place.
  cameraPos = Camera::Main().Position().xy();
  for (ParalaxObjectClass& layer : paralax) {
    GenerateLandscape(layer);
    GenerateDecorationObjects(layer);
  }
  // MeasureRoad has widened these numbers in the loop above. The bat and his camera read them
  // through the four objects.
  batPointLeft->SetPosition(Vec3{borderLeft, 0, 0});
  batPointRight->SetPosition(Vec3{borderRight, 0, 0});
  batPointTop->SetPosition(Vec3{0, borderTop, 0});
  batPointBottom->SetPosition(Vec3{0, borderBottom, 0});
  if (Bat_Controller::instance) TheBat().TakeBorders();
}

void Landscape_ParalaxController::OnStart() {
  currentMusicType = AudioOf(currentGame).music;
  if (currentGame == GAME_LIST::Sea) BatAnimation().ShowGlass();
  if (currentGame == GAME_LIST::Winter) BatAnimation().ShowCap();
  CameraFadeController::CameraFadeOut();
  GenerateAnimals();
  GenerateTrain();
  GenerateStars();
  Invoke(&Landscape_ParalaxController::GenerateSearchObjects, kSearchItemsDelay);
  buttonMainMenu->OnButtonClick = Call(&Landscape_ParalaxController::OnButtonMainMenuClick);
  buttonSkip->OnButtonClick = Call(&Landscape_ParalaxController::OnButtonSkipClick);
  // Hidden until the bat has reached his place in a meeting.
  buttonSkip->Hide();
  PlayBgMusic();
}

void Landscape_ParalaxController::ParalaxUpdate() {
  const Vec2 camera = Camera::Main().Position().xy();
  const Vec2 moved = camera - std::exchange(cameraPos, camera);
  for (const ParalaxObjectClass& layer : paralax) {
    SceneObject& container = *layer.levelContainerGO;
    // A speed of 1 carries a layer along with the camera, and 0 leaves it on the ground. If the
    // camera goes 100 right and 100 up, a speed of 0.7, -0.2 moves the layer 70 right and 20 up.
    container.SetPosition(container.Position().xy() + Vec2{moved.x, -moved.y} * layer.paralaxSpeed);
  }
}

float Landscape_ParalaxController::PlayStartVoice() {
  const VOICE_TYPE voice = AudioOf(currentGame).startVoice;
  return voice == VOICE_TYPE::NONE ? 0 : PlayVoice(voice, kStartVoiceDelay);
}

void Landscape_ParalaxController::PlayProblemVoice() {
  FadeOutVoices();
  if (const VOICE_TYPE voice = AudioOf(currentGame).problemVoice; voice != VOICE_TYPE::NONE) PlayVoice(voice);
}

MUSIC_TYPE Landscape_ParalaxController::QuestMusic() const {
  // Relies on each world's quest music standing directly after its own music in MUSIC_TYPE, so
  // that order must be kept.
  return static_cast<MUSIC_TYPE>(static_cast<int>(currentMusicType) + 1);
}

// Music outlives the scene, so none may begin once the fade-out for leaving has been asked.
void Landscape_ParalaxController::PlayBgMusic() {
  // Quest music still waiting for its delay would otherwise start over the world's own.
  CancelInvoke(&Landscape_ParalaxController::PlayQuestMusic);
  if (isLeaving) return;
  FadeOutMusic(QuestMusic());
  FadeInMusic(currentMusicType);
}

void Landscape_ParalaxController::PlayQuestMusic() {
  // Tested when the delay has run out, since leaving may have begun in the meantime.
  if (!isLeaving) FadeInMusic(QuestMusic());
}

void Landscape_ParalaxController::StopBgMusic() { FadeOutMusic(currentMusicType); }

void Landscape_ParalaxController::SetButtonsActive(bool flag) {
  buttonMainMenu->isDisable = !flag;
  buttonSkip->isDisable = !flag;
}

void Landscape_ParalaxController::OnButtonSkipClick(ButtonsMain&) {
  // A press that was under way when the child's first action hid the button still ends in a click.
  if (PopUp_Controller::isPopUpOpen || isLeaving || !buttonSkip->IsShow()) return;
  const Ref<AnimalsListener> meeting = TheBat().script_AnimalsListener;
  // Empty while he roams and again after LevelComplete, so a repeated press does nothing.
  if (!meeting) return;
  // Taps on the bat must no longer reach the game that is being skipped.
  TheBat().OnMouseTouchDown = nullptr;
  meeting->Object().Add<AnimalsResumeObserver>().SetObserverCollider(meeting->selfCollider);
  meeting->Object().SendMessage(message::kSkipGame);
  meeting->LevelComplete();
  buttonSkip->Hide();
}

void Landscape_ParalaxController::OnButtonMainMenuClick(ButtonsMain&) {
  if (PopUp_Controller::isPopUpOpen || isLeaving) return;
  // AudioOf has no entry for COUNT, so no start or problem voice is chosen during the fade.
  currentGame = GAME_LIST::COUNT;
  Leave(Call(&Landscape_ParalaxController::OnLoadMainMenu));
}

void Landscape_ParalaxController::LoadNextLevel() {
  if (!isLeaving) Leave(Call(&Landscape_ParalaxController::OnLoadNextLevel));
}

void Landscape_ParalaxController::Leave(Callback<> onDark) {
  // Set before anything is faded, so that a music call arriving during the fade starts nothing.
  // The scene itself changes only in onDark.
  isLeaving = true;
  SetButtonsActive(false);
  AllowSoundsAndVoices(false);
  FadeOutMusic();
  FadeOutSound(SOUND_TYPE::ALL);
  FadeOutVoices();
  CameraFadeController::CameraFadeIn(std::move(onDark));
}

void Landscape_ParalaxController::OnLoadNextLevel() {
  // Changed only now, so during the fade currentGame still names the world being left.
  currentGame = WorldAfter(currentGame);
  Loading_General::GoTo(currentGame);
}

void Landscape_ParalaxController::OnLoadMainMenu() { Loading_General::GoTo(GAME_LIST::MainMenu); }

}  // namespace pip
