/*
 * Presses debug panel buttons from code and from an input script, and checks which actions ran and
 * when. Buttons are found by category and title together, and an action runs inside the
 * PressButton call. The script's press step instead retries over the frames until its button
 * exists or its time runs out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/ports/LocalDebugPanel.hpp"
#include "engine/ports/Ports.hpp"
#include "tests/engine/ports/PortsTestSupport.hpp"

namespace Engine {
namespace {

using PortsTestSupport::LocalPortsTest;
using Lines = std::vector<std::string>;

// The reference cast throws if the current port is not the local one, so this works only under
// LocalPortsTest.
Ports::LocalDebugPanel& Panel() { return dynamic_cast<Ports::LocalDebugPanel&>(Ports::debugPanel()); }

TEST_F(LocalPortsTest, ButtonsArePressedByCategoryAndTitle) {
  Lines pressed;
  // AddButton takes the title first and the category third, while PressButton takes the category
  // first.
  Panel().AddButton({"Show", [&] { pressed.push_back("ads"); }, "Ads", 0});
  Panel().AddButton({"Show", [&] { pressed.push_back("promo"); }, "Promo", 0});
  EXPECT_TRUE(Panel().PressButton("Promo", "Show"));
  EXPECT_TRUE(Panel().PressButton("Ads", "Show"));
  EXPECT_FALSE(Panel().PressButton("Ads", "Hide"));
  EXPECT_FALSE(Panel().PressButton("Cheats", "Show"));
  EXPECT_EQ(pressed, (Lines{"promo", "ads"}));
}

// A button whose action adds buttons still runs to its end: the panel's entries move under it (a
// small action lives inside its entry, so it would read freed memory under the sanitizers).
TEST_F(LocalPortsTest, AButtonMayAddButtonsWhilePressed) {
  int32_t seen = 0;
  Panel().AddButton({"Grow",
                     [&seen, mark = 42] {
                       for (int i = 0; i < 64; ++i) Panel().AddButton({"More " + std::to_string(i), {}, "Grow", i});
                       seen = mark;
                     },
                     "Grow", -1});
  // The action reads its own copy of mark only after the 64 additions, so 42 shows the closure was
  // still alive then. The count is those 64 plus the Grow button itself.
  EXPECT_TRUE(Panel().PressButton("Grow", "Grow"));
  EXPECT_EQ(seen, 42);
  EXPECT_EQ(Panel().buttons().size(), 65u);
}

TEST_F(LocalPortsTest, ThePressStepWaitsForItsButton) {
  Lines pressed;
  auto script = PlayScript("press \"Ads\" \"Show house ad\"\npress Ads Nope\n");
  ASSERT_NE(script, nullptr);
  StepFrames(3);
  // The first step has been waiting since frame 1, so the press lands in frame 4, the first frame
  // after the button appears.
  Panel().AddButton({"Show house ad", [&] { pressed.push_back(std::to_string(Time::frameCount())); }, "Ads", 0});
  // The failed script ends the World; the cap of 600 only keeps the loop finite if that does not
  // happen.
  for (int32_t i = 0; i < 600 && !world().hasQuit(); ++i) Step();
  EXPECT_EQ(pressed, Lines{"4"});
  // A step is logged when it starts, not when it succeeds: the first shows frame 1 though its
  // press came in frame 4. The second starts in frame 4 and waits 500 frames, 4 to 503.
  EXPECT_EQ(scriptLines().values(), (Lines{"0001 > press \"Ads\" \"Show house ad\"", "0004 > press Ads Nope"}));
  EXPECT_EQ(script->failure(),
            "input test:2: timed out after 500 frame(s) waiting for the debug panel's button \"Nope\" in \"Ads\"");
  EXPECT_EQ(Time::frameCount(), 503);

  std::string error;
  // A wrong number of values is refused while parsing: no script is returned, and the error names
  // the script and the line.
  EXPECT_EQ(InputScript::Parse("press Ads\n", "test", error), nullptr);
  EXPECT_EQ(error, "input test:1: \"press\" takes 2 value(s), 1 given");
}

}  // namespace
}  // namespace Engine
