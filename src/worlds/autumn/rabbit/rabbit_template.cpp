/*
 * Assembles the rabbit patient from its drawing: the animal with its animation, the bandage task,
 * the plaster task, two hidden targets and the medical kit. Parts are looked up by name in the
 * drawing and hung on the bones they follow, so the names here must match those in the drawing.
 * The animal is dressed first, because the later steps use its skeleton and animation.
 */
#include "worlds/autumn/rabbit/rabbit_template.h"

#include <numbers>
#include <string>

#include "engine/assembly.h"
#include "journey/animals/animal_template.h"
#include "journey/medical/kit_template.h"
#include "journey/medical/medical_phonendoscope.h"
#include "journey/medical/medical_syringe.h"
#include "worlds/autumn/rabbit/rabbit.h"

namespace pip {

namespace {

// From the rabbit's skin outwards: each loose end lies beneath its wrap, and both lie above the scrapes.
constexpr float kWoundZ = -0.1f;
constexpr float kLooseEndZ = -0.2f;
constexpr float kWrapZ = -0.3f;
// The targets lie in front of the wraps; a smaller z is nearer to the viewer throughout these
// four.
constexpr float kTargetZ = -0.4f;

// Each bandage unrolls the way its loose end points out of the wrap, by the length that lies beneath the
// wrap.
struct Bandage {
  // Gives the names of two parts: "arm" stands for "bandage_arm" and "bandage_arm_end".
  const char* name;
  float angle;  // radians, from the world's x axis
  float length;
};
// Angles run anticlockwise with y upwards. The arm's -2.055 has a cosine of about -0.47 and a sine
// of about -0.88, so its 75 units take the end some 35 to the left and 66 down.
constexpr Bandage kBandages[] = {
    {"head", std::numbers::pi_v<float> + 0.083f, 150},
    {"arm", -2.055f, 75},
    {"foot", std::numbers::pi_v<float>, 105},
};

const Drawing& Tools() { return Drawing::Get("rabbit_tools"); }

// The object of the bone that a part of the drawing follows.
SceneObject& BoneUnder(const Skeleton& skeleton, const Drawing& drawing, std::string_view part) {
  // The part holds its parent as an index into the drawing's parts, and the bone bears that
  // parent's name.
  return skeleton.FindBone(drawing.Parts()[drawing.Part(part).parent].name)->Object();
}

void AddBandages(Autumn_Animals_Rabbit& rabbit, const Drawing& drawing) {
  SceneObject& task = rabbit.Object().AddChild("bandages");
  auto& bandages = task.Add<RabbitMummyController>();
  // The drag controller sits on the task's own object, apart from the one that serves the
  // plasters.
  bandages.script_MovingObjectController = task.Add<MovingObjectController>();
  bandages.script_MovingObjectController->touchType = touchType::touchTestBy_mesh;
  bandages.script_MovingObjectController->isUseZorderItem = true;

  const Skeleton& skeleton = *rabbit.selfAnim;
  for (const Bandage& each : kBandages) {
    const std::string wrap = std::string("bandage_") + each.name;
    const std::string end = wrap + "_end";
    Sprite& wrapSprite = AddFollower(BoneUnder(skeleton, drawing, wrap), drawing, wrap, kWrapZ);
    auto& mummy = wrapSprite.Object().Add<RabbitMummy>();
    mummy.selfSprite = wrapSprite;
    // The end is hung on the bone its own part names, not on the wrap, so it can slide out while
    // the wrap stays put.
    mummy.bandageGO = AddFollower(BoneUnder(skeleton, drawing, end), drawing, end, kLooseEndZ).Object();
    mummy.bandageAngle = each.angle;
    mummy.bandageLen = each.length;
    bandages.list_Mummy.push_back(mummy);
  }
  rabbit.script_RabbitMummyController = bandages;
}

RabbitColorPulse& AddTarget(const Skeleton& skeleton, const Drawing& drawing, std::string_view mark,
                            std::string_view image) {
  const DrawingMark& place = drawing.Mark(mark);
  SceneObject& bone = skeleton.FindBone(drawing.Parts()[place.part].name)->Object();
  SceneObject& target = AddMark(bone, drawing, mark, kTargetZ);
  auto& pulse = target.Add<RabbitColorPulse>();
  pulse.selfSprite = AddSprite(target, Tools(), image);
  // It starts out hidden, and whoever needs the target has to activate it.
  target.SetActive(false);
  return pulse;
}

void BuildPatch(SceneObject& root) {
  root.name = "patch";
  // The image is a first one only: RabbitWoundController gives every plaster its colour after
  // making it.
  root.Add<RabbitPatch>().selfSprite = AddSprite(root, Tools(), "patch_1");
}

void AddWounds(Autumn_Animals_Rabbit& rabbit, const Drawing& drawing) {
  SceneObject& task = rabbit.Object().AddChild("plasters");
  auto& wounds = task.Add<RabbitWoundController>();
  wounds.script_MovingObjectController = task.Add<MovingObjectController>();
  wounds.script_MovingObjectController->touchType = touchType::touchTestBy_mesh;
  wounds.script_Autumn_Animals_RabbitAnimation = rabbit.script_Autumn_Animals_RabbitAnimation;
  wounds.prefab_Patch = BuildPatch;
  // The drawing decides how many scrapes there are. More than RabbitWoundController::kPlasters
  // could never all be covered, and the task would not end.
  for (const DrawingPart* part : drawing.PartsStartingWith("wound_")) {
    wounds.list_spriteWounds.push_back(AddOnBone(*rabbit.selfAnim, part->name, kWoundZ));
  }
  rabbit.script_RabbitWoundController = wounds;
}

void AddKit(Autumn_Animals_Rabbit& rabbit) {
  AddBag(rabbit);
  AddCap(rabbit);
  auto& phonendoscope =
      AddPiece<MedicalPhonendoscope>(rabbit, MEDICAL_ITEMS_TYPE::phonendoscope, Tools(), "phonendoscope");
  phonendoscope.workPointGO = AddMark(phonendoscope.Object(), Tools(), "phonendoscope_point");
  auto& syringe = AddPiece<MedicalSyringe>(rabbit, MEDICAL_ITEMS_TYPE::syringe, Tools(), "syringe_1");
  syringe.workPointGO = AddMark(syringe.Object(), Tools(), "syringe_point");
}

}  // namespace

void BuildRabbit(SceneObject& root) {
  const Drawing& drawing = Drawing::Get("rabbit");
  auto& rabbit = root.Add<Autumn_Animals_Rabbit>();
  // This has to precede AddWounds, which copies the animation reference into the wound controller.
  rabbit.script_Autumn_Animals_RabbitAnimation =
      DressAnimal<Autumn_Animals_RabbitAnimation>(rabbit, ANIMAL_TYPE::AUTUMN_RABBIT, drawing);
  AddBandages(rabbit, drawing);
  AddWounds(rabbit, drawing);
  rabbit.script_RabbitHeart = AddTarget(*rabbit.selfAnim, drawing, "heart_point", "heart");
  rabbit.script_RabbitGoal = AddTarget(*rabbit.selfAnim, drawing, "injection_point", "mark");
  AddKit(rabbit);
}

}  // namespace pip
