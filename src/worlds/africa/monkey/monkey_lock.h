#pragma once

#include "worlds/africa/monkey/monkey_key.h"

namespace pip {

// A padlock on the cage. Opened, it dangles for a moment and falls.
class MonkeyLock : public Component {
 public:
  using actionMonkeyLock = Callback<>;

  actionMonkeyLock OnLockHideComplete;
  Ref<Sprite> spriteLockTop;     // the shackle
  Ref<Sprite> spriteLockBottom;  // the body, which a key must reach

  int SelfLockId() const { return selfLockId; }
  void SetSelfLockId(int id);
  bool IsOpen() const { return isOpen; }
  void SetIsOpen(bool open);

  // A key reaches it with its tip or with its middle.
  KEY_CHECK CheckKey(const MonkeyKey& key) const;
  void OpenLock();
  void HideLock();

 private:
  void OnHideLockComplete();

  int selfLockId = -1;
  bool isOpen = false;
};

}  // namespace pip
