#pragma once

#include <vector>

#include "journey/medical/medical_main.h"

namespace pip {

// The pimples, each of which wants one dab of cream.
class ElephantPimplesController : public Component {
 public:
  using actionElephantPimples = Callback<>;

  actionElephantPimples OnElephantPimplesClean;
  std::vector<Ref<Sprite>> list_PimplesSprites;  // a pimple is treated once its alpha is below 1

  // The untreated pimple under the cream's nozzle, or none. The caller treats it.
  Sprite* CheckPimples(const MedicalMain& obj);
  bool IsClean() const { return isClean; }

 private:
  bool isClean = false;
};

}  // namespace pip
