#include "journey/medical/medical_mixture_spoon.h"

#include "framework/textures/sprite_textures_controller.h"

namespace pip {

namespace {

constexpr Vec2 kPeak{250, 100};
constexpr Vec2 kLanding{500, -80};

}  // namespace

void MedicalMixtureSpoon::Show() { ArcOut(kPeak, kLanding); }

// The dose starts switched off, so the kit's own swap never reaches it.
void MedicalMixtureSpoon::OnStart() {
  if (spriteMixture) SpriteTexturesController::ChangeTextures(spriteMixture->Object());
}

}  // namespace pip
