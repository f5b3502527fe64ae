#pragma once

#include <vector>

#include "worlds/africa/elephant/elephant_sores.h"

namespace pip {

// The sores, each of which wants one touch of the swab.
class ElephantSoresController : public Component {
 public:
  using actionElephantSores = Callback<>;

  actionElephantSores OnElephantSoresClean;
  std::vector<Ref<ElephantSores>> list_Sores;

  // The untreated sore at the object's position, or none. The caller treats it.
  ElephantSores* CheckPimples(const SceneObject& obj);
  bool IsClean() const { return isClean; }

 private:
  bool isClean = false;
};

}  // namespace pip
