#pragma once

#include "journey/medical/medical_items.h"

namespace pip {

// Scrapes mud off with its bowl, which is its pivot, and fills up with it.
class MedicalSpoon : public MedicalItems {
 public:
  using actionSpoon = Callback<MedicalSpoon&>;

  actionSpoon OnSpoonDirty;  // once, when it is full
  Ref<Sprite> dirtySprite;

  // From 0 to 1. A full spoon stays full.
  float DirtyPercent() const { return dirtyPercent; }
  void SetDirtyPercent(float value);

 private:
  void OnStart() override { dirtySprite->colour = Colour::White(0); }

  float dirtyPercent = 0;
};

}  // namespace pip
