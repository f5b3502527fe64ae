#pragma once

#include <vector>

#include "engine/component.h"

namespace pip {

// The first untreated blemish under a tool's working point, or none. A search that finds all of them treated
// sets `isClean` and raises `onClean`: that is the one after the last hit, and it happens once.
template <class Blemish, class IsTreated, class Covers>
Blemish* SearchBlemishes(const std::vector<Ref<Blemish>>& blemishes, IsTreated isTreated, Covers coversTool,
                         bool& isClean, const Callback<>& onClean) {
  if (isClean) return nullptr;
  isClean = true;
  for (const auto& blemish : blemishes) {
    if (isTreated(*blemish)) continue;
    isClean = false;
    if (coversTool(*blemish)) return blemish.Get();
  }
  if (isClean) onClean();
  return nullptr;
}

}  // namespace pip
