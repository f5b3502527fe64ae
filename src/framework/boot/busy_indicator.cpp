/*
 * Copies the device's busy state to the picture at each step: half size for the small styles,
 * hidden when idle.
 */
#include "framework/boot/busy_indicator.h"

#include "engine/device.h"

namespace pip {

void BusyIndicator::OnStep() {
  using enum device::BusyStyle;
  const device::BusyStyle style = device::GetBusyStyle();
  const float size = style == Small || style == InvertedSmall ? 0.5f : 1;
  picture->SetLocalScale({size, size, 1});
  picture->SetActive(device::IsBusy());
}

}  // namespace pip
