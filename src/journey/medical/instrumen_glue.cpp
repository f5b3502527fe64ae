/*
 * Brings the glue in front once it has arrived, and spaces out its drops.
 */
#include "journey/medical/instrumen_glue.h"

#include "engine/clock.h"
#include "framework/audio/play.h"
#include "framework/stage/depth.h"

namespace pip {

void InstrumenGlue::OnShowComplete() {
  Object().SetZ(depth::kRows);
  // Skips the MedicalItems version, which would set the tools' depth again.
  MedicalMain::OnShowComplete();
}

void InstrumenGlue::MakeDrop() {
  // A refused call leaves the time alone, so steady calling still yields drops.
  if (clocks::FixedTime() - timeMakeDrop < MAKE_DROP_INTERVAL) return;
  timeMakeDrop = clocks::FixedTime();
  Instantiate(prefabDrop).SetPosition(workPointGO->Position());
  PlaySound(SOUND_TYPE::TOOL_WATER);
}

}  // namespace pip
