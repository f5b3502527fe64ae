/*
 * Checks the instruments one at a time, with no animal or kit around them: each is built from a
 * single part of a drawing and driven through its own calls. Two tests follow a process over time,
 * recording picture changes and callbacks or the last position before destruction. The others
 * check counts and distances at once, without running the clock.
 */
#include "engine/assembly.h"
#include "engine/camera.h"
#include "journey/medical/medical_ice.h"
#include "journey/medical/medical_scraft.h"
#include "journey/medical/medical_tablet.h"
#include "journey/medical/medical_wipes.h"
#include "support/engine_test.h"

namespace pip {
namespace {

class GiraffeInstrumentsTest : public EngineTest {
 protected:
  // Returns the recipe and not the object, because the wipes box needs a template it can build
  // from repeatedly. The names are captured as pointers, so they must outlive the template, as
  // string literals do.
  template <class Instrument>
  static Template Of(const char* part, const char* drawing = "giraffe_tools") {
    return [=](SceneObject& root) {
      root.Add<Instrument>().selfSprite = AddSprite(root, Drawing::Get(drawing), part);
    };
  }
  template <class Instrument>
  static Instrument& Make(const char* part, const char* drawing = "giraffe_tools") {
    return Instantiate<Instrument>(Of<Instrument>(part, drawing));
  }
};

TEST_F(GiraffeInstrumentsTest, TheReadingRisesToTheTopAndTheIceBringsItDown) {
  auto& temp = Make<MedicalTemp>("temp1");
  auto& ice = Make<MedicalIce>("ice");
  std::vector<std::string> seen{"temp1"};
  std::string shown = "temp1";
  // Adds a picture's name only when it differs from the last one, so the list holds the order of
  // changes and not one entry for each step.
  const auto watch = [&](float seconds) {
    RunUntil(
        [&] {
          if (temp.selfSprite->ImageName() != shown) seen.push_back(shown = temp.selfSprite->ImageName());
          return false;
        },
        seconds);
  };
  // The callbacks write into the same list as the pictures, which lets one comparison prove their
  // order too.
  temp.OnTempScriptComplete = [&] { seen.push_back("risen"); };
  ice.OnIceScriptComplete = [&] { seen.push_back("fallen"); };
  ice.SetScript_MedicalTemp(temp);

  temp.StartShake(MedicalTemp::CHANGE_TYPE::increase);
  // The top picture is there by 3.1 seconds but the rise is not yet reported; the report must come
  // within the next 0.3.
  watch(3.1f);
  EXPECT_EQ(seen.back(), "temp3");
  watch(0.3f);
  EXPECT_EQ(seen.back(), "risen");
  ice.StartScript();
  watch(10);

  EXPECT_EQ(seen, (std::vector<std::string>{"temp1", "temp2", "temp3", "risen", "temp2", "temp1", "fallen"}));
  EXPECT_NEAR(std::remainder(temp.Object().Rotation(), 360.f), 0, 0.01f);
}

TEST_F(GiraffeInstrumentsTest, TheBoxLooksEmptyOnceItsThirdWipeIsTakenAndGivesNoFourth) {
  auto& box = Make<MedicalWipesBox>("wipes1");
  box.prefab_MedicalWipes = Of<MedicalWipes>("wipes3");
  // The picture is compared after each wipe is taken: the first two leave it alone and the third
  // changes it. The refused fourth must not raise the count.
  for (const char* image : {"wipes1", "wipes1", "wipes2"}) {
    EXPECT_NE(box.CreateWipes(), nullptr);
    EXPECT_EQ(box.selfSprite->ImageName(), image);
  }
  EXPECT_EQ(box.CreateWipes(), nullptr);
  EXPECT_EQ(box.WipesUsedCount(), 3);
}

TEST_F(GiraffeInstrumentsTest, AWipeStaysDirtyAndFallsOutOfSightBeforeItIsDestroyed) {
  // A Ref turns null when the object is destroyed, and the wait below relies on that.
  const Ref<MedicalWipes> wipe = Make<MedicalWipes>("wipes3");
  wipe->SetIsDirty(true);
  wipe->SetIsDirty(false);
  EXPECT_TRUE(wipe->IsDirty());
  EXPECT_EQ(wipe->selfSprite->ImageName(), "wipes4");

  wipe->FallDown();
  Rect last;
  ASSERT_TRUE(RunUntil(
      [&] {
        // The bounds are copied on each step while the wipe lives, since nothing can be read from
        // it afterwards.
        if (wipe) last = wipe->selfSprite->Bounds();
        return !wipe;
      },
      1));
  EXPECT_LT(last.Centre().y, Camera::Main().View().Bottom());
}

TEST_F(GiraffeInstrumentsTest, EachHasItsOwnReach) {
  const std::pair<MedicalItems*, float> reaches[] = {{&Make<MedicalTemp>("temp1"), 50},
                                                     {&Make<MedicalIce>("ice"), 80},
                                                     {&Make<MedicalWipes>("wipes3"), 25},
                                                     {&Make<MedicalTablet>("tablet"), 50},
                                                     {&Make<MedicalScraft>("scarf1", "giraffe_scarves"), 80}};
  for (const auto& [instrument, reach] : reaches) {
    SCOPED_TRACE(instrument->selfSprite->ImageName());
    // The depth of 30 must not count: for a reach of 80, the distance with depth would be about 85
    // and the check would fail.
    instrument->SetStartPos({reach - 0.1f, 0, 30});
    EXPECT_TRUE(instrument->CheckPosition());
    // A distance equal to the reach is already too far.
    instrument->SetStartPos({0, reach, 0});
    EXPECT_FALSE(instrument->CheckPosition());
  }
}

}  // namespace
}  // namespace pip
