/*
 * Checks how scaled, unscaled and real time advance from the dt given to each step, and how
 * settings are validated. Scaled time follows timeScale, both frame clocks are held to
 * maximumDeltaTime, and real time takes the full dt as well as time passing between frames. Exact
 * comparisons are used where the clocks must not drift.
 */
#include "engine/core/Clocks.hpp"

#include <gtest/gtest.h>

#include "engine/core/Time.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using ClocksTests = Testing::WorldTest;

TEST_F(ClocksTests, StartAtZeroBeforeTheFirstFrame) {
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_EQ(Time::time(), 0.0f);
  EXPECT_EQ(Time::realtimeSinceStartup(), 0.0f);
  EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_EQ(Time::maximumDeltaTime(), 1.0f / 3.0f);
  EXPECT_EQ(Time::targetFrameRate(), -1);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(ClocksTests, FiftyFramesOfTwentyMillisecondsAreExactlyOneSecond) {
  StepFrames(50);
  EXPECT_EQ(Time::frameCount(), 50);
  // Compared exactly on purpose: summing 0.02f fifty times in float could leave a rounding error.
  EXPECT_EQ(Time::time(), 1.0f);
  EXPECT_EQ(Time::unscaledTime(), 1.0f);
  EXPECT_EQ(Time::fixedTime(), 1.0f);
  EXPECT_EQ(Time::realtimeSinceStartupAsDouble(), 1.0);
  EXPECT_EQ(Time::deltaTime(), 0.02f);
}

TEST_F(ClocksTests, EachClockAdvancesByItsRule) {
  struct Case {
    float dt;
    float timeScale;
    float time, unscaled, real;
  };
  const Case cases[] = {
      {0.02f, 0.5f, 0.01f, 0.02f, 0.02f},
      {0.02f, 0.0f, 0.0f, 0.02f, 0.02f},
      {1.0f, 1.0f, 1.0f / 3.0f, 1.0f / 3.0f, 1.0f},  // unscaled and scaled clamp at maximumDeltaTime; real does not
      {0.1f, 3.0f, 0.3f, 0.1f, 0.1f},
  };
  for (const Case& c : cases) {
    Time::set_timeScale(c.timeScale);
    // The rows share one world and its clocks keep running, so each row measures differences from
    // these readings. With dt 0.02 and scale 0.5, time moves 0.01 and the other two 0.02.
    float time = Time::time(), unscaled = Time::unscaledTime(), real = Time::realtimeSinceStartup();
    Step(c.dt);
    EXPECT_FLOAT_EQ(Time::time() - time, c.time) << c.dt << " x " << c.timeScale;
    EXPECT_FLOAT_EQ(Time::deltaTime(), c.time);
    EXPECT_FLOAT_EQ(Time::unscaledTime() - unscaled, c.unscaled);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), c.unscaled);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup() - real, c.real);
  }
}

TEST_F(ClocksTests, RealTimeAlsoPassesBetweenFrames) {
  Step();
  AdvanceRealTime(5.0f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 5.02f);
  EXPECT_FLOAT_EQ(Time::time(), 0.02f);
}

TEST_F(ClocksTests, OutOfRangeSettingsAreRefused) {
  ExpectConsoleError("timeScale cannot be -1");
  ExpectConsoleError("fixedDeltaTime cannot be 0");
  // A refused value is logged and the old one stays. A timeScale of 0 is accepted elsewhere as a
  // pause, while fixedDeltaTime must be above 0.
  Time::set_timeScale(-1.0f);
  Time::set_fixedDeltaTime(0.0f);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST(ClocksConversion, FloatSecondsCountAsTheirDecimal) {
  // The nearest float to 0.1 is about 0.1000000015, which taken literally would give 100,000,001
  // ns. The conversion must recover the decimal as written.
  EXPECT_EQ(Clocks::ToNanoseconds(0.1f), 100'000'000);
  EXPECT_EQ(Clocks::ToNanoseconds(0.02f), 20'000'000);
  // Negative durations become 0, so a clock cannot be turned back by one.
  EXPECT_EQ(Clocks::ToNanoseconds(-1.0f), 0);
  EXPECT_EQ(Clocks::ToSeconds(1'000'000'000), 1.0f);
}

}  // namespace
}  // namespace Engine
