#pragma once

#include <vector>

#include "engine/scene.h"
#include "engine/sprite.h"
#include "framework/input/touchable_object_controller.h"
#include "worlds/sea/turtle/turtle_animation.h"

// The turtle's first task: three sand hills rise one after another. Two taps on a hill grow an egg out of it,
// two taps on the egg break it open, and the hatchling walks into the sea.
namespace pip {

class TortoiseSlandController;
class TortoiseObjectPool;
class TortoiseEgg;
class TortoiseChild;

// What a hill, an egg and a hatchling share: each comes from the pool and goes back to it.
class TortoiseObjectMain : public Component {
 public:
  Ref<Sprite> selfSprite;
  Ref<TortoiseObjectPool> parentCtrl;
  Vec3 startPos;  // where SetPos put it last

  TortoiseObjectPool& ParentCtrl() const { return *parentCtrl; }
  void SetPos(Vec3 pos);
  // A tap that the controller passes on.
  virtual void TouchDown(TortoiseSlandController& /*script_SlandCtrl*/) {}
};

// A hill of sand with an egg hidden in it. It twitches now and then while it waits.
class TortoiseSland : public TortoiseObjectMain {
 public:
  Ref<TortoiseEgg> slandEgg;  // none until the first tap

  // Makes the egg this hill's, at the hill's place and not yet grown.
  void SetSlandEgg(TortoiseEgg& egg);
  void Show();
  void Hide();
  void TouchDown(TortoiseSlandController& script_SlandCtrl) override;

 private:
  void OnEnable() override { slandEgg = {}; }
  void OnColorUpdate(float alpha);
  void MoveUp();
  void MoveBack();
  void OnHideComplete();
};

// Grows out of its hill at two taps, jumps out in front of it, cracks at the next tap and breaks open at the
// one after. It answers taps only from its landing until it breaks.
class TortoiseEgg : public TortoiseObjectMain {
 public:
  using actionTortoiseEgg = Callback<TortoiseEgg&>;

  static constexpr int kHalves = 2;

  actionTortoiseEgg OnEggGrowComplete;
  actionTortoiseEgg OnEggJumpComplete;
  actionTortoiseEgg OnEggCrashBegin;
  actionTortoiseEgg OnEggCrashEnd;         // the halves have faded
  std::vector<Ref<Sprite>> eggPartSprite;  // the shell's halves, on children of the egg
  std::vector<float> eggPartStartRotation;
  std::vector<Vec3> eggPartStartPosition;
  bool isGrowCan = true;
  int tapCount = 0;
  Ref<TortoiseSland> slandScript;
  Ref<TortoiseChild> eggTortoiseChildScript;

  TortoiseSland* SlandScript() const { return slandScript.Get(); }
  // Landed, and not yet broken.
  bool IsWaitingForTaps() const { return isLanded; }

  void EggGrow();
  void JumpOut();
  void TouchDown(TortoiseSlandController& script_SlandCtrl) override;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnGrowComplete();
  void OnJumpOutMiddle();
  void OnJumpOutComplete();
  void Crash();
  void OnCrashComplete();
  void OnColorUpdate(float alpha);
  void OnHideComplete();

  bool isLanded = false;
  bool isSaved = false;  // the halves' places have been saved
};

// A hatchling: it crouches with its feet hidden, stands up, walks up the beach and dives into the sea.
class TortoiseChild : public TortoiseObjectMain {
 public:
  Callback<> OnTortoiseChildHideComplete;
  Ref<Sea_Animals_TortoiseAnimation> script_Sea_Animals_TortoiseAnimation;

  // A boy or a girl, nearly as often.
  void SetSexDefault();
  void MoveAway();

 private:
  void OnEnable() override;
  void OnStart() override;
  void Move();
  void OnMoveComplete();
  void OnJumpMiddle();
  void OnJumpComplete();

  float jumpTime = 0;
};

// Hills, eggs and hatchlings, made once and used again.
class TortoiseObjectPool : public Component {
 public:
  Template prefab_Sland;
  Template prefab_Egg;
  Template prefab_ChildTortoise;
  std::vector<Ref<TortoiseSland>> list_Slands;
  std::vector<Ref<TortoiseEgg>> list_Eggs;
  std::vector<Ref<TortoiseChild>> list_Tortoise;

  // Each is switched on.
  TortoiseSland& getSland() { return Take(list_Slands, prefab_Sland); }
  TortoiseEgg& getEgg() { return Take(list_Eggs, prefab_Egg); }
  TortoiseChild& getTortoise() { return Take(list_Tortoise, prefab_ChildTortoise); }
  // Each is switched off.
  void addSland(TortoiseSland& obj) { Put(list_Slands, obj); }
  void addEgg(TortoiseEgg& obj) { Put(list_Eggs, obj); }
  void addTortoise(TortoiseChild& obj) { Put(list_Tortoise, obj); }

 private:
  template <class T>
  T& Take(std::vector<Ref<T>>& list, const Template& prefab);
  template <class T>
  void Put(std::vector<Ref<T>>& list, T& obj) {
    obj.Object().SetActive(false);
    list.push_back(obj);
  }
};

class TortoiseSlandController : public Component {
 public:
  using actionTortoiseSlandController = Callback<>;

  static constexpr int MAX_SLAND_HILL = 3;

  actionTortoiseSlandController OnTortoisesGeneraionComplete;  // the last hatchling is in the sea
  Ref<TouchableObjectController> script_TouchableObjectController;
  Ref<TortoiseObjectPool> script_TortoiseObjectPool;
  Ref<Sea_Animals_TortoiseAnimation> script_MainTortoiseAnimation;
  Ref<TortoiseSland> currentSland;  // the latest hill, even once it has gone back to the pool
  int curSlandHill = 0;             // hills made so far, a removed one included

  void GenerateSlandHill();
  // The waiting hill is no longer tapped, and fades.
  void RemoveSlandHill();

  void OnTouchDown();
  void OnEggGrowComplete(TortoiseEgg& scriptEgg);
  void OnEggJumpOutComplete(TortoiseEgg& scriptEgg);
  void OnEggCrashBegin(TortoiseEgg& scriptEgg);
  void OnEggCrashEnd(TortoiseEgg& scriptEgg);
  void OnTortoiseChildHideComplete();

 private:
  void OnStart() override;
};

}  // namespace pip
