/*
 * Numbers the cage's locks, deals the rounds of keys and drops the cage at the end. GenerateKey
 * starts a round and CheckKey judges a key that is let go. A right one sets off a chain of
 * callbacks: the key shakes, its lock opens and falls, the rest of the row sinks, and
 * OnKeyHideComplete reports the end. list_Keys keeps the keys of earlier rounds, so both the row
 * and the free numbers depend on what was dealt before.
 */
#include "worlds/africa/monkey/monkey_cage_controller.h"

#include <numeric>

#include "engine/random.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "framework/motion/view_edges.h"
#include "journey/animals/random_row.h"

namespace pip {

namespace {

constexpr float kRowBelowCamera = 375;
constexpr float kStagger = 0.25f;  // seconds from one key of the row to the next
constexpr Vec2 kKeyhole{10, -25};  // from the lock's body
constexpr float kPauseBeforeFall = 0.5f;
constexpr float kFallTime = 1;
constexpr float kBelowView = 400;

}  // namespace

// --- Numbers and keys

void MonkeyCageController::GenerateLock() {
  std::vector<int> numbers = FreeNumbers();
  for (const auto& lock : list_Lock) lock->SetSelfLockId(TakeRandom(numbers));
}

// What is left of 1 to MAX_LOCK_TYPE without the numbers of the locks, open ones too, and of the
// keys made so far. A fake drawn from it can neither fit a lock nor repeat another key. A lock not
// yet numbered holds -1, which strikes out nothing.
std::vector<int> MonkeyCageController::FreeNumbers() const {
  std::vector<int> numbers(MAX_LOCK_TYPE);
  std::iota(numbers.begin(), numbers.end(), 1);
  for (const auto& lock : list_Lock) std::erase(numbers, lock->SelfLockId());
  for (const auto& key : list_Keys) std::erase(numbers, key->SelfKeyId());
  return numbers;
}

// The fitting key comes first, so the round can be solved even if no number is left for fakes.
// needKeyNum counts used keys too: after a round of three keys with one used, 6 adds the fitting
// key and two fakes, and the row shows five.
void MonkeyCageController::GenerateKey(int needKeyNum) {
  if (!GetKeyToCloseLock()) return;
  while (GetFakeKey() && std::ssize(list_Keys) < needKeyNum) {
  }
  SetKeyShowPos();
  ShowKey();
}

MonkeyKey* MonkeyCageController::GetKeyToCloseLock() {
  std::vector<int> closed;
  for (const auto& lock : list_Lock) {
    if (!lock->IsOpen()) closed.push_back(lock->SelfLockId());
  }
  if (closed.empty()) return nullptr;
  MonkeyKey& key = MakeKey(TakeRandom(closed));
  key.OnKeyShakeComplete = Call(&MonkeyCageController::OnKeyShakeComplete);
  return &key;
}

MonkeyKey* MonkeyCageController::GetFakeKey() {
  std::vector<int> numbers = FreeNumbers();
  return numbers.empty() ? nullptr : &MakeKey(TakeRandom(numbers));
}

MonkeyKey& MonkeyCageController::MakeKey(int id) {
  auto& key = Instantiate<MonkeyKey>(prefab_Key);
  key.Object().SetParent(Object());
  key.SetSelfKeyId(id);
  list_Keys.push_back(key);
  return key;
}

// --- The row

std::vector<Sprite*> MonkeyCageController::Row() const {
  std::vector<Sprite*> row;
  for (const auto& key : list_Keys) {
    if (!key->WasUse()) row.push_back(key->selfSprite.Get());
  }
  return row;
}

void MonkeyCageController::SetKeyShowPos() { LayOutRandomRow(Row(), kRowBelowCamera); }

void MonkeyCageController::ShowKey() {
  float delay = 0;
  for (const Sprite* key : Row()) {
    RiseIntoRow(key->Object(), WellBelowView(*key), delay, Call(&MonkeyCageController::OnShowOneKeyComplete));
    delay += kStagger;
  }
  // By now delay is one stagger past the last start: three keys start at 0, 0.25 and 0.5, and this
  // call waits 0.75 + kRowMoveTime.
  Invoke(&MonkeyCageController::OnShowKeyComplete, delay + kRowMoveTime);
}

void MonkeyCageController::OnShowOneKeyComplete() { PlaySound(SOUND_TYPE::ITEM_KEY); }

void MonkeyCageController::HideKey() {
  float delay = 0;
  for (const Sprite* key : Row()) {
    SinkOutOfRow(key->Object(), WellBelowView(*key), delay);
    delay += kStagger;
  }
  Invoke(&MonkeyCageController::OnHideKeyComplete, delay + kRowMoveTime);
}

// --- Opening

KEY_CHECK MonkeyCageController::CheckKey(MonkeyKey& key) {
  for (const auto& lock : list_Lock) {
    const KEY_CHECK verdict = lock->CheckKey(key);
    if (verdict == KEY_CHECK::right) {
      // Set before the shake, since the end of the shake is what opens the lock and lets it fall.
      lock->OnLockHideComplete = Call(&MonkeyCageController::OnLockHideComplete);
      key.Object().SetPosition(lock->spriteLockBottom->Object().Position().xy() + kKeyhole);
      key.StartShake();
    }
    if (verdict != KEY_CHECK::wrongPos) return verdict;
  }
  return KEY_CHECK::wrongPos;
}

void MonkeyCageController::OnKeyShakeComplete(MonkeyKey& key) {
  for (const auto& lock : list_Lock) {
    if (lock->SelfLockId() == key.SelfKeyId()) lock->SetIsOpen(true);
  }
  // A used key drops out of Row, so HideKey later sinks only the others.
  key.SetWasUse(true);
}

void MonkeyCageController::HideCage() {
  // The keys are children of the cage's object and would otherwise fall with it.
  for (const auto& key : list_Keys) key->Object().SetActive(false);
  PlaySound(SOUND_TYPE::ITEM_LOCK, kPauseBeforeFall);
  tween::MoveTo(Object(), {.y = Camera::Main().View().Bottom() - kBelowView},
                {.time = kFallTime,
                 .delay = kPauseBeforeFall,
                 .ease = Ease::InBack,
                 .onComplete = Call(&MonkeyCageController::OnHideCageComplete)});
}

void MonkeyCageController::OnHideCageComplete() {
  OnCageHideComplete();
  Object().SetActive(false);
}

}  // namespace pip
