/*
 * Checks what lies between the system and the game: window sizes, the view's shape and place,
 * pointer and key input, step timing, and the locale and preferences path. Input cases feed
 * hand-made SDL events to a reader and compare what Take hands over, so no window is opened. The
 * environment case changes the process's own variables, and its later expectations build on the
 * earlier settings.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/environment.h"
#include "platform/input_reader.h"
#include "platform/step_timer.h"
#include "platform/view.h"

namespace pip {
namespace {

using namespace std::chrono_literals;
using enum InputEvent::Kind;
using ::testing::ElementsAre;

TEST(View, SizesAreReadStrictly) {
  EXPECT_EQ(ParseSize("2340x1080"), (Vec2{2340, 1080}));
  for (const char* bad :
       {"", "800", "x", "800x", "0x600", "-8x6", "8x6x4", "8.5x6", "99999999999x6", "9000x6"}) {
    EXPECT_FALSE(ParseSize(bad)) << bad;
  }
}

TEST(View, OnlyOtherShapesAndResizedWindowsGetBars) {
  // These shapes run from 4:3 to 2340:1080 and fill the window. A taller one is cut to 4:3, so 800
  // wide gives 600 high; a wider one is cut to 2340:1080.
  for (const Vec2 window : {Vec2{1024, 768}, {1280, 800}, {2340, 1080}}) EXPECT_EQ(ViewFor(window), window);
  EXPECT_EQ(ViewFor({800, 1280}), (Vec2{800, 600}));
  EXPECT_EQ(ViewFor({3440, 1080}), (Vec2{2340, 1080}));
  // The width allows a scale of 640 / 1280 = 0.5, the height 0.75. The smaller wins, so the view
  // is 400 high and the 200 left over make two bars of 100.
  EXPECT_EQ(PlaceView({1280, 800}, {640, 600}), (Rect{0, 100, 640, 400}));
}

class InputTest : public ::testing::Test {
 protected:
  // The view has twice the window's pixels, and lies between bars 100 high.
  void Read(const SDL_Event& event) { reader.Read(event, {640, 600}); }
  void Mouse(Uint32 type, int x, int y, Uint32 device = 0, Uint8 button = SDL_BUTTON_LEFT) {
    Read({.button = {.type = type, .which = device, .button = button, .x = x, .y = y}});
  }
  void Finger(Uint32 type, SDL_FingerID finger, float x, SDL_TouchID device = 1) {
    // SDL gives finger positions as fractions of the window, unlike the mouse's pixels. Here y is
    // fixed at half the height.
    Read({.tfinger = {.type = type, .touchId = device, .fingerId = finger, .x = x, .y = 0.5}});
  }
  static auto Is(InputEvent::Kind kind, Vec2 position, std::int64_t finger = 0) {
    return ::testing::FieldsAre(kind, position, finger, ::testing::_);
  }

  InputReader reader{{1280, 800}};
};

TEST_F(InputTest, RealPointersArriveInViewPixelsAndMimickedOnesNever) {
  Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID);
  Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT);
  Finger(SDL_FINGERDOWN, 1, 0, SDL_MOUSE_TOUCHID);
  // x is 160 * 2 = 320. y is (200 - 100) * 2 = 200 from the top, which is 600 from the bottom of
  // an 800 high view.
  Mouse(SDL_MOUSEBUTTONDOWN, 160, 200);
  // This lies outside the view, at (1800, -180), and is held to its edge at (1280, 0).
  Mouse(SDL_MOUSEBUTTONUP, 900, 590);
  Finger(SDL_FINGERDOWN, 7, 0.25);
  EXPECT_THAT(reader.Take(),
              ElementsAre(Is(MouseDown, {320, 600}), Is(MouseUp, {1280, 0}), Is(FingerDown, {320, 400}, 7)));
}

TEST_F(InputTest, TouchesThatAreTakenAwayEndOnceWhereTheyWereLast) {
  for (const Uint8 loss : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
    Mouse(SDL_MOUSEBUTTONDOWN, 0, 0);
    Read({.motion = {.type = SDL_MOUSEMOTION, .x = 160, .y = 200}});
    Finger(SDL_FINGERDOWN, 7, 0.25);
    Finger(SDL_FINGERMOTION, 7, 0.5);
    // Empties the reader, so that only the ends of the touches are left to compare.
    reader.Take();
    Read({.window = {.type = SDL_WINDOWEVENT, .event = loss}});
    // The touches have already ended, so these late events must add nothing.
    Mouse(SDL_MOUSEBUTTONUP, 0, 0);
    Finger(SDL_FINGERMOTION, 7, 0);
    Finger(SDL_FINGERUP, 7, 0);
    EXPECT_THAT(reader.Take(), ElementsAre(Is(MouseUp, {320, 600}), Is(FingerUp, {640, 400}, 7)));
  }
}

TEST_F(InputTest, AHeldKeyCountsOnce) {
  for (const Uint8 repeat : {0, 1}) {
    Read({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_APPLICATION}}});
  }
  EXPECT_THAT(reader.Take(), ElementsAre(::testing::Field(&InputEvent::key, Key::Menu)));
}

TEST(StepTimer, KeepsSixtyStepsASecondOnAnyDisplayAndGivesUpAStall) {
  for (const int rate : {24, 60, 75, 144}) {
    const StepTimer::Clock::time_point start;
    StepTimer timer(start);
    int steps = 0;
    // Ten seconds make 600 steps, and one more is due at the very start. Multiplying before
    // dividing keeps the rounding to milliseconds from adding up over the frames.
    for (int frame = 0; frame <= 10 * rate; ++frame)
      steps += timer.TakeDueSteps(start + frame * 1000ms / rate);
    EXPECT_EQ(steps, 601) << rate;
    // The jump of 50 seconds is worth 3000 steps. Only the capped number is given, and the rest is
    // dropped, not owed to the next call.
    EXPECT_EQ(timer.TakeDueSteps(start + 60s), StepTimer::kMostStepsAtOnce);
    EXPECT_EQ(timer.TakeDueSteps(start + 60s), 0);
  }
}

TEST(Environment, NamesTheLocaleAndThePreferencesFile) {
  unsetenv("LANGUAGE");
  setenv("LANG", "de_DE.UTF-8", 1);
  // An empty value falls through to LANG. The encoding and the "@" part are cut off, and "C"
  // counts as no locale.
  for (const auto& [all, locale] : {std::pair{"", "de_DE"}, {"pt_BR@euro", "pt_BR"}, {"C.UTF-8", ""}}) {
    setenv("LC_MESSAGES", all, 1);
    setenv("LC_ALL", all, 1);
    EXPECT_EQ(SystemLocale(), locale);
  }

  setenv("HOME", "/home/ann", 1);
  setenv("XDG_CONFIG_HOME", "/settings", 1);
  EXPECT_EQ(PreferencesFile(), "/settings/doctor-pip/preferences");
  // A relative folder is passed over in favour of HOME, so once HOME is gone too there is no path
  // left.
  setenv("XDG_CONFIG_HOME", "relative", 1);
  EXPECT_EQ(PreferencesFile(), "/home/ann/.config/doctor-pip/preferences");
  unsetenv("HOME");
  EXPECT_EQ(PreferencesFile(), "");
}

}  // namespace
}  // namespace pip
