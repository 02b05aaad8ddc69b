#include "engine/runner/RunnerOptions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

TEST(RunnerOptions, ParsesTheCommandLine) {
  const char* good[] = {"playhouse", "--frames", "5",      "--fixed-dt", "0.02",    "--seed", "-7",
                        "--content", "/c/d",     "--data", "my data",    "--trace", "t.trace"};
  RunnerOptions options;
  std::string error;
  ASSERT_TRUE(RunnerOptions::Parse(13, good, options, error)) << error;
  EXPECT_EQ(options.frames, 5);
  EXPECT_EQ(options.fixedDt, 0.02f);
  EXPECT_EQ(options.seed, -7);
  EXPECT_EQ(options.content, "/c/d");
  EXPECT_EQ(options.data, "my data");
  EXPECT_EQ(options.trace, "t.trace");
  EXPECT_TRUE(options.paced);

  RunnerOptions offline;
  const char* withOffline[] = {"playhouse", "--offline", "--frames", "2"};
  ASSERT_TRUE(RunnerOptions::Parse(4, withOffline, offline, error)) << error;
  EXPECT_TRUE(offline.offline);
  EXPECT_EQ(offline.frames, 2);
  EXPECT_FALSE(options.offline);

  RunnerOptions none;
  const char* bare[] = {"playhouse"};
  ASSERT_TRUE(RunnerOptions::Parse(1, bare, none, error));
  EXPECT_FALSE(none.frames || none.fixedDt || none.seed);
  EXPECT_TRUE(none.content.empty() && none.data.empty() && none.trace.empty());

  struct Bad {
    std::vector<const char*> argv;
    const char* reason;
  };
  const Bad bad[] = {
      {{"p", "--frames"}, "needs a value"},
      {{"p", "--frames", "0"}, "bad value"},
      {{"p", "--frames", "x"}, "bad value"},
      {{"p", "--fixed-dt", "-1"}, "bad value"},
      {{"p", "--window"}, "unknown option"},
      {{"p", "--content"}, "--content needs a value"},
      {{"p", "--trace", ""}, "bad value for --trace"},
      {{"p", "--data", ""}, "bad value for --data"},
      {{"p", "--content", "--data", "X"}, "--content needs a value"},
      {{"p", "--frames", "--seed", "3"}, "--frames needs a value"},
  };
  for (const Bad& b : bad) {
    RunnerOptions rejected;
    EXPECT_FALSE(RunnerOptions::Parse(static_cast<int>(b.argv.size()), b.argv.data(), rejected, error));
    EXPECT_NE(error.find(b.reason), std::string::npos) << error;
  }
}

TEST(RunnerOptions, HelpIsAnOptionAndBadCommandLinesStopWithTheUsage) {
  RunnerOptions options;
  std::string error;
  const char* help[] = {"playhouse", "--frames", "5", "--help"};
  ASSERT_TRUE(RunnerOptions::Parse(4, help, options, error)) << error;
  EXPECT_TRUE(options.help);

  testing::internal::CaptureStdout();
  RunnerOptions asked;
  EXPECT_EQ(0, RunnerOptions::ReadCommandLine(2, std::vector<const char*>{"playhouse", "-h"}.data(), asked));
  EXPECT_EQ(0u, testing::internal::GetCapturedStdout().find("usage: playhouse [--frames N]"));

  testing::internal::CaptureStderr();
  RunnerOptions wrong;
  EXPECT_EQ(2, RunnerOptions::ReadCommandLine(2, std::vector<const char*>{"playhouse", "--window"}.data(), wrong));
  EXPECT_EQ(0u, testing::internal::GetCapturedStderr().find("unknown option --window\nusage: playhouse "));

  RunnerOptions fine;
  EXPECT_EQ(std::nullopt, RunnerOptions::ReadCommandLine(3, std::vector<const char*>{"p", "--seed", "-7"}.data(), fine));
  EXPECT_EQ(fine.seed, -7);
}

}  // namespace
}  // namespace Engine
