#pragma once

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "worlds/africa/zebra/zebra_strip.h"

namespace pip {

// Comes out of the bat, and runs along each stripe that the child picks. Its position is its bristles' tip.
class ZebraBrush : public Component {
 public:
  using actionZebraBrush = Callback<>;

  actionZebraBrush OnBrushShowPosComplete;  // it has come out
  actionZebraBrush OnBrushPaintComplete;    // it has painted a stripe and stands upright again
  Ref<Sprite> selfSprite;

  void Show();
  // Flies to the stripe, and paints it.
  void SetBrushTraectory(ZebraStrip& strip);

 private:
  void OnStart() override { Object().SetActive(false); }
  void OnStep() override;
  void OnShowComplete();
  void MoveToPoint();
  void OnPaintBegin();
  void OnPaintComplete();
  void OnStartPosComplete() { OnBrushPaintComplete(); }

  struct {
    std::string name;
    std::vector<Vec3> nodes;
  } script_BrushPath;
  Ref<ZebraStrip> paintStrip;
  Vec2 prevPos;
  bool isRotate = false;  // the handle trails behind the bristles
};

}  // namespace pip
