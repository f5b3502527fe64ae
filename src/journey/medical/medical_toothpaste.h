#pragma once

#include "journey/medical/medical_items.h"

namespace pip {

// The tube of toothpaste. Brought to the brush, it squeezes a line of paste along it and flies back to the
// bag.
class MedicalToothpaste : public MedicalItems {
 public:
  Ref<SceneObject> workpointGO;  // the nozzle
  Ref<Sprite> pasteSprite;       // what it is filling

  void Show() override;
  // Tilted nozzle down while held, upright when let go.
  void PutUp();
  void PutDown();
  // Glides to `pos` and grows `paste` as it slides along. Take it off the drag list first.
  void StartPasteToBrush(Vec3 pos, Sprite& paste);

 private:
  void OnStartPasteToBrushComplete();
  void OnPasteShow(float val);
  void OnPasteMoveComplete();
};

}  // namespace pip
