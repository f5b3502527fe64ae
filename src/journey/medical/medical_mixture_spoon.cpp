/*
 * Only the arc differs from the other tools: a peak, then a landing.
 */
#include "journey/medical/medical_mixture_spoon.h"

namespace pip {

namespace {

constexpr Vec2 kPeak{250, 100};
constexpr Vec2 kLanding{500, -80};

}  // namespace

void MedicalMixtureSpoon::Show() { ArcOut(kPeak, kLanding); }

}  // namespace pip
