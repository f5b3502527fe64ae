#pragma once

#include "engine/scene_object.h"

namespace pip {

class Africa_Animals_Monkey;

// Paces its object to and fro, resting at each end. The first walk goes to the right.
class MonkeyMove : public Component {
 public:
  Ref<Africa_Animals_Monkey> script_Africa_Animals_Monkey;

  // Rests, and then walks.
  void StartMove();
  void StopMove();

 private:
  void OnMoveBegin();
};

}  // namespace pip
