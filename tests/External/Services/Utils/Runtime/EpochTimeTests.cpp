#include "External/Services/Utils/Runtime/EpochTime.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(EpochTimeTests, CountsWholeSecondsSinceTheUnixEpoch) {
  auto before = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()).time_since_epoch().count();
  int32_t now = EpochTime::GetTime();
  auto after = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()).time_since_epoch().count();
  EXPECT_GE(now, before);
  EXPECT_LE(now, after);
  EXPECT_GT(now, 1'600'000'000) << "later than September 2020";
}

}  // namespace
