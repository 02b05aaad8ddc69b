/*
 * Checks that the epoch time is a whole count of seconds since 1970, first against the system
 * clock, then against the engine's wall clock, which is pinned, moved by a frame and finally set
 * beyond what int32_t can hold.
 */
#include "External/Services/Utils/Runtime/EpochTime.hpp"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/WallClock.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

TEST(EpochTimeTests, CountsWholeSecondsSinceTheUnixEpoch) {
  // Readings on both sides of the call bracket it, so a second that turns over in between cannot
  // fail the test.
  auto before = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()).time_since_epoch().count();
  int32_t now = EpochTime::GetTime();
  auto after = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()).time_since_epoch().count();
  EXPECT_GE(now, before);
  EXPECT_LE(now, after);
  EXPECT_GT(now, 1'600'000'000) << "later than September 2020";
}

class EpochTimeOnTheWallClockTest : public Engine::Testing::WorldTest {};

TEST_F(EpochTimeOnTheWallClockTest, ReadsTheEnginesWallClock) {
  using namespace std::chrono;
  // The 999 ms must be dropped, not rounded up, and they leave the next second within one frame's
  // reach.
  Engine::WallClock::PinToFrames(sys_days{year{2026} / December / 24} + hours{10} + milliseconds{999});
  EXPECT_EQ(EpochTime::GetTime(), 1'798'106'400);
  StepFrames(1);
  EXPECT_EQ(EpochTime::GetTime(), 1'798'106'401) << "the pinned clock moves with the frames";
  Engine::WallClock::Pin(sys_days{year{2040} / January / 1});
  EXPECT_EQ(EpochTime::GetTime(), 2'147'483'647) << "saturates after 2038";
}

}  // namespace
