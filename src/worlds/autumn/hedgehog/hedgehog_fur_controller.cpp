/*
 * Plants a tuft at each mark and sends microbes out of them in waves until no tuft is left. A wave
 * is over when its list of microbes is empty, either because they were caught, through RemoveFur,
 * or because they hid again. The next wave is then booked, and StartGenerate reports clean fur
 * instead if the tufts have run out. Only a catch uses up a tuft and a microbe type.
 */
#include "worlds/autumn/hedgehog/hedgehog_fur_controller.h"

#include <algorithm>
#include <numeric>

#include "engine/random.h"
#include "framework/textures/sprite_textures_controller.h"

namespace pip {

namespace {

constexpr float kFirstWiggle = 1;
constexpr float kWiggleStagger = 0.15f;
constexpr float kBetweenWaves = 1;

// How many microbes come out at once, for the number of tufts left.
int WaveSize(int tufts) {
  // If each microbe is caught, eight tufts give waves of 1, 1, 2 and 3, and then the single one
  // that is left.
  if (tufts >= 7) return 1;
  if (tufts >= 5) return 2;
  return 3;
}

template <class T>
void EraseFirst(std::vector<T>& list, const auto& value) {
  // A value that is not in the list is passed over quietly.
  if (auto found = std::ranges::find(list, value); found != list.end()) list.erase(found);
}

}  // namespace

void HedgehogFurController::OnStart() {
  GenerateFur(lightFurPosArr, HedgehogFur::FUR_TYPE::light);
  GenerateFur(darkFurPosArr, HedgehogFur::FUR_TYPE::dark);
  list_MicrobeType.resize(HedgehogMicrobe::kTypes);
  std::iota(list_MicrobeType.begin(), list_MicrobeType.end(), 1);
}

void HedgehogFurController::GenerateFur(const std::vector<Ref<SceneObject>>& tmpArr,
                                        HedgehogFur::FUR_TYPE furType) {
  for (const auto& mark : tmpArr) {
    auto& fur = Instantiate<HedgehogFur>(prefab_Fur);
    fur.Object().SetParent(Object());
    HedgehogMicrobe& microbe = *fur.script_HedgehogMicrobe;
    microbe.OnHedgehogMicrobeShow = Call(&HedgehogFurController::OnHedgehogMicrobeShow);
    microbe.OnHedgehogMicrobeHide = Call(&HedgehogFurController::OnHedgehogMicrobeHide);
    fur.SetStartPos(mark->Position(), furType);
    list_FurShow.push_back(fur);
  }
}

void HedgehogFurController::StartGenerate() {
  if (list_FurShow.empty()) {
    OnMicrobeCleanComplete();
    return;
  }
  ShowMicrobe(WaveSize(static_cast<int>(list_FurShow.size())));
}

void HedgehogFurController::ShowMicrobe(int count) {
  // Drawing from copies keeps tufts and types from repeating within a wave, while those that are
  // not caught remain for later ones.
  std::vector<int> types = list_MicrobeType;
  std::vector<Ref<HedgehogFur>> tufts = list_FurShow;
  do {
    HedgehogFur& fur = *TakeRandom(tufts);
    const int type = TakeRandom(types);
    // The list grows with each pass, so the wiggles start after 1, 1.15 and 1.3 seconds.
    fur.ShowMicrobe(static_cast<float>(list_MicrobeShow.size()) * kWiggleStagger + kFirstWiggle);
    HedgehogMicrobe& microbe = *fur.script_HedgehogMicrobe;
    microbe.OnHedgehogMicrobeHide = Call(&HedgehogFurController::OnHedgehogMicrobeHide);
    microbe.SetSelfType(type);
    list_MicrobeShow.push_back(microbe);
  } while (!tufts.empty() && std::ssize(list_MicrobeShow) < count);
}

void HedgehogFurController::OnHedgehogMicrobeShow(HedgehogMicrobe* microbe) {
  script_MovingObjectController->AddObjectToList(microbe->Object());
}

void HedgehogFurController::OnHedgehogMicrobeHide(HedgehogMicrobe* microbe) {
  if (microbe) {
    // The tuft stays in list_FurShow, so this microbe can come out again.
    EraseFirst(list_MicrobeShow, Ref<HedgehogMicrobe>(*microbe));
    script_MovingObjectController->RemoveObjectFromList(microbe->Object());
  }
  if (list_MicrobeShow.empty()) Invoke(&HedgehogFurController::StartGenerate, kBetweenWaves);
}

void HedgehogFurController::RemoveFur(HedgehogFur* furScript) {
  if (!furScript) return;
  HedgehogMicrobe& microbe = *furScript->script_HedgehogMicrobe;

  SceneObject& burst = furScript->furBungAnim->Object();
  // The burst must leave the tuft before the tuft is destroyed, or it would go with it.
  burst.SetParent(nullptr);
  burst.SetActive(true);
  SpriteTexturesController::ChangeMaterials(burst);
  furScript->furBungAnim->Play("Bung");

  EraseFirst(list_MicrobeType, microbe.SelfType());
  EraseFirst(list_MicrobeShow, Ref<HedgehogMicrobe>(microbe));
  EraseFirst(list_FurShow, Ref<HedgehogFur>(*furScript));
  // Without a tuft the microbe counts as lying on the plate, and the hedgehog's OnMovePosition
  // keeps it there.
  microbe.script_HedgehogFur = nullptr;
  furScript->Object().Destroy();
  // Null asks only for the check whether the wave is over. The microbe itself stays in the moving
  // list, as it must still be dragged to a jar.
  OnHedgehogMicrobeHide(nullptr);
}

}  // namespace pip
