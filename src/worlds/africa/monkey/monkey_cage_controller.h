#pragma once

#include <vector>

#include "engine/scene.h"
#include "worlds/africa/monkey/monkey_lock.h"

namespace pip {

// The cage and its rounds of keys. In each, one key of the row fits a closed lock; the others fit none, and
// come back in the next round.
class MonkeyCageController : public Component {
 public:
  using actionCageController = Callback<>;
  using KEY_CHECK = pip::KEY_CHECK;

  static constexpr int MAX_LOCK_TYPE = 9;  // keys and locks are numbered from 1

  actionCageController OnKeyShowComplete;   // the row has risen
  actionCageController OnKeyHideComplete;   // the round is over
  actionCageController OnCageHideComplete;  // the cage has fallen

  Template prefab_Key;
  std::vector<Ref<MonkeyLock>> list_Lock;  // at most MAX_LOCK_TYPE

  // Every key made so far, used ones too.
  const std::vector<Ref<MonkeyKey>>& List_Keys() const { return list_Keys; }

  // Begins a round with a fitting key, and fakes until that many keys have been made in all.
  void GenerateKey(int needKeyNum);
  // The first lock that the key reaches decides. The right key starts to open it.
  KEY_CHECK CheckKey(MonkeyKey& key);
  void HideKey();
  void HideCage();

 private:
  void OnStart() override { GenerateLock(); }
  void GenerateLock();
  std::vector<int> FreeNumbers() const;

  // None when there is no closed lock, or no free number.
  MonkeyKey* GetKeyToCloseLock();
  MonkeyKey* GetFakeKey();
  MonkeyKey& MakeKey(int id);

  std::vector<Sprite*> Row() const;
  void SetKeyShowPos();
  void ShowKey();

  void OnShowOneKeyComplete();
  void OnShowKeyComplete() { OnKeyShowComplete(); }
  void OnKeyShakeComplete(MonkeyKey& key);
  void OnLockHideComplete() { HideKey(); }
  void OnHideKeyComplete() { OnKeyHideComplete(); }
  void OnHideCageComplete();

  std::vector<Ref<MonkeyKey>> list_Keys;
};

}  // namespace pip
