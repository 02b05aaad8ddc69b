/*
 * Plays short input scripts that contain the console-open step and checks that it opens the
 * developer console by the same gesture and PIN a person would use. The step must be registered
 * before a script is parsed, since the parser looks its name up. A script then advances with the
 * world's frames until it quits or fails, and the tests read its failure text, the panel's state
 * and the printed script lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Developerconsole/Runtime/DevConsole.hpp"
#include "External/Services/Developerconsole/Runtime/DevConsoleLocks.hpp"
#include "app/ConsoleOpenStep.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/testing/WorldTest.hpp"

namespace PlayHouse {
namespace {

using Quillon::Services::DevConsole::DevConsole;
using Lines = std::vector<std::string>;

// The program's console-open step over the console's own gesture detector and PIN check.
class ConsoleOpenStepTest : public Engine::Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    RegisterConsoleOpenStep();
    devConsole = DevConsole::Instance();
  }
  // Returns null if the text does not parse, which the callers assert on. The 700 frames exceed
  // the step's own limit of 500, so its timeout is reported before the loop gives up.
  std::shared_ptr<Engine::InputScript> PlayUntilQuit(const std::string& text) {
    auto script = PlayScript(text);
    for (int32_t i = 0; script && i < 700 && !world().hasQuit(); ++i) Step();
    return script;
  }
  Engine::Ports::FakeDebugPanel& panel() { return *ports().debugPanel; }

  std::shared_ptr<DevConsole> devConsole;
};

struct ScreenSize {
  int32_t width, height;
};

class ConsoleOpenOnScreenTest : public ConsoleOpenStepTest, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(ConsoleOpenOnScreenTest, TheGestureAndThePinOpenTheConsoleAndNeitherIsPrinted) {
  // Set before the script plays, because the gesture's points have to suit the size of the screen,
  // wide or tall.
  SetScreenSize(GetParam().width, GetParam().height);
  auto script = PlayUntilQuit("console-open\nend\n");
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(script->failure(), "");
  EXPECT_TRUE(panel().isVisible());
  EXPECT_TRUE(panel().entryCodeRequired());
  EXPECT_TRUE(devConsole->onFirstOpen().isCompleted());
  // Two lines for two script steps: the touches of the gesture and the digits of the PIN leave no
  // line of their own.
  ASSERT_EQ(scriptLines().values().size(), 2u);
  EXPECT_EQ(scriptLines().values()[0], "0001 > console-open");
  // The first four characters are the frame number, which depends on how long the step took, so
  // they are left out.
  EXPECT_EQ(scriptLines().values()[1].substr(4), " > end");
}

INSTANTIATE_TEST_SUITE_P(Screens, ConsoleOpenOnScreenTest,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{800, 1280}, ScreenSize{2560, 1600}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                           // Names the cases like 1280x720; test names may contain letters and
                           // digits but no spaces or punctuation.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(ConsoleOpenStepTest, TheGestureIsRecognisedAlsoSecondsAfterATapWhereItBegins) {
  namespace Locks = Quillon::Services::DevConsole::Locks;
  const int32_t first = Locks::gesture.front();
  // Turns the index into the centre of a quarter of a 1280 by 720 area: even is x 320, odd 960;
  // below 2 is y 180, otherwise 540. Index 3 gives 960, 540. The tap there looks like the
  // gesture's first touch.
  const float x = first % 2 == 0 ? 320 : 960, y = first < 2 ? 180 : 540;
  auto script = PlayUntilQuit("tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 3\nconsole-open\nend\n");
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(script->failure(), "");
  EXPECT_TRUE(panel().isVisible());
}

TEST_F(ConsoleOpenStepTest, AClosedPinPadTimesOutAndAHeldFingerFails) {
  // Uses up the wrong PINs that are free of a penalty. After them the pad stays closed, so the
  // step waits in vain and times out.
  for (int i = 0; i < DevConsole::kFreeWrongPins; ++i) {
    devConsole->ShowPinLock();
    ASSERT_TRUE(panel().isPinPadOpen());
    panel().SubmitPin({});
    Step();
  }
  auto script = PlayUntilQuit("console-open\n");
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(script->failure(),
            "input test:1: timed out after 500 frame(s) waiting for the developer console's PIN pad to open");
  EXPECT_FALSE(panel().isVisible());

  Relaunch();
  // The relaunch bypasses SetUp(), so the step is registered again for the new run.
  RegisterConsoleOpenStep();
  script = PlayUntilQuit("touch 0 10 10\nconsole-open\n");
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(script->failure(), "input test:2: finger 0 is already down");
}

TEST_F(ConsoleOpenStepTest, TheStepTakesNoValues) {
  std::string error;
  // The count is checked while parsing, so a wrong script is refused before any of it runs.
  EXPECT_EQ(Engine::InputScript::Parse("console-open now\n", "test", error), nullptr);
  EXPECT_EQ(error, "input test:1: \"console-open\" takes 0 value(s), 1 given");
}

}  // namespace
}  // namespace PlayHouse
