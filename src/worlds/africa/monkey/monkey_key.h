#pragma once

#include "engine/sprite.h"

namespace pip {

// The verdict on a key that has been let go: over no closed lock, over another key's lock, or over its own.
enum class KEY_CHECK { wrongPos, wrongId, right };

// A key, held by its tip. It fits the lock with the same number, whose shape and colour it has.
class MonkeyKey : public Component {
 public:
  using actionMonkeyKey = Callback<MonkeyKey&>;

  actionMonkeyKey OnKeyShakeComplete;
  Ref<Sprite> selfSprite;

  int SelfKeyId() const { return selfKeyId; }
  void SetSelfKeyId(int id);
  bool WasUse() const { return wasUse; }
  // A used key is switched off.
  void SetWasUse(bool used);

  // Turns to and fro in its lock.
  void StartShake();

 private:
  void OnShakeComplete() { OnKeyShakeComplete(*this); }

  int selfKeyId = -1;
  bool wasUse = false;
};

}  // namespace pip
