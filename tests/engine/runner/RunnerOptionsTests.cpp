/*
 * Checks how command lines become RunnerOptions and how ISO moments are read, including what is
 * refused and with which message. Parse fills the options and returns false with a reason on bad
 * input, while ReadCommandLine builds on the same rules and answers with an exit code, or with
 * nothing when the run should go on. Optional fields keep "not given" apart from a given zero.
 */
#include "engine/runner/RunnerOptions.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace Engine {
namespace {

TEST(RunnerOptions, ParsesTheCommandLine) {
  const char* good[] = {"playhouse", "--frames", "5",      "--fixed-dt", "0.02",    "--seed", "-7",
                        "--content", "/c/d",     "--data", "my data",    "--trace", "t.trace"};
  RunnerOptions options;
  std::string error;
  // The count covers the program name and six options with their values. The arrays here have no
  // closing null pointer as the argv of main has, so the count is the only bound.
  ASSERT_TRUE(RunnerOptions::Parse(13, good, options, error)) << error;
  EXPECT_EQ(options.frames, 5);
  EXPECT_EQ(options.fixedDt, 0.02f);
  // A value may begin with a single dash; only a following option name such as --seed counts as a
  // missing value.
  EXPECT_EQ(options.seed, -7);
  EXPECT_EQ(options.content, "/c/d");
  EXPECT_EQ(options.data, "my data");
  EXPECT_EQ(options.trace, "t.trace");
  // Not on the command line, so this is the default.
  EXPECT_TRUE(options.paced);

  RunnerOptions offline;
  const char* withOffline[] = {"playhouse", "--offline", "--frames", "2"};
  ASSERT_TRUE(RunnerOptions::Parse(4, withOffline, offline, error)) << error;
  EXPECT_TRUE(offline.offline);
  EXPECT_EQ(offline.frames, 2);
  EXPECT_FALSE(options.offline);

  RunnerOptions shown;
  const char* withWindow[] = {"playhouse", "--window", "--shots", "out/shots"};
  ASSERT_TRUE(RunnerOptions::Parse(4, withWindow, shown, error)) << error;
  EXPECT_TRUE(shown.window);
  EXPECT_EQ(shown.shots, "out/shots");
  EXPECT_FALSE(options.window);

  RunnerOptions dumped;
  const char* withDumps[] = {"playhouse", "--dump-every", "0"};
  ASSERT_TRUE(RunnerOptions::Parse(3, withDumps, dumped, error)) << error;
  EXPECT_EQ(dumped.dumpEvery, 0);
  // Dumping every 0 is a given value, whereas here the option was never named and the field stays
  // empty.
  EXPECT_FALSE(options.dumpEvery);

  RunnerOptions none;
  const char* bare[] = {"playhouse"};
  ASSERT_TRUE(RunnerOptions::Parse(1, bare, none, error));
  EXPECT_FALSE(none.frames || none.fixedDt || none.seed);
  EXPECT_TRUE(none.content.empty() && none.data.empty() && none.trace.empty());

  struct Bad {
    std::vector<const char*> argv;
    // A part of the message, which may be longer.
    const char* reason;
  };
  // Some rows mark limits: a screen side of 0 or 16385 and a pool of 0 or 65 threads are out of
  // range. In "--content --data X" the option name is not swallowed as the value, so the complaint
  // is about --content. A language goes by its name, so the number 15 is refused.
  const Bad bad[] = {
      {{"p", "--frames"}, "needs a value"},
      {{"p", "--frames", "0"}, "bad value"},
      {{"p", "--frames", "x"}, "bad value"},
      {{"p", "--dump-every", "-1"}, "bad value"},
      {{"p", "--fixed-dt", "-1"}, "bad value"},
      {{"p", "--fullscreen"}, "unknown option"},
      {{"p", "--shots"}, "--shots needs a value"},
      {{"p", "--content"}, "--content needs a value"},
      {{"p", "--trace", ""}, "bad value for --trace"},
      {{"p", "--data", ""}, "bad value for --data"},
      {{"p", "--content", "--data", "X"}, "--content needs a value"},
      {{"p", "--frames", "--seed", "3"}, "--frames needs a value"},
      {{"p", "--screen", "1920"}, "bad value for --screen"},
      {{"p", "--screen", "0x1080"}, "bad value for --screen"},
      {{"p", "--screen", "1920x16385"}, "bad value for --screen"},
      {{"p", "--screen", "1920x-5"}, "bad value for --screen"},
      {{"p", "--clock", "2026-12-24 10:00:00Z"}, "bad value for --clock"},
      {{"p", "--clock", "2026-12-24T10:00:00"}, "bad value for --clock"},
      {{"p", "--pool-threads", "0"}, "bad value for --pool-threads"},
      {{"p", "--pool-threads", "65"}, "bad value for --pool-threads"},
      {{"p", "--language", "Klingon"}, "bad value for --language"},
      {{"p", "--language", "15"}, "bad value for --language"},
      {{"p", "--language"}, "--language needs a value"},
  };
  for (const Bad& b : bad) {
    // New options for each row, so nothing parsed from one can affect the next.
    RunnerOptions rejected;
    EXPECT_FALSE(RunnerOptions::Parse(static_cast<int>(b.argv.size()), b.argv.data(), rejected, error));
    EXPECT_NE(error.find(b.reason), std::string::npos) << error;
  }
}

TEST(RunnerOptions, ParsesTheOptionsOfADeterministicRun) {
  const char* argv[] = {"playhouse",      "--clock", "2026-12-24T10:00:00Z", "--screen", "1920x1080",
                        "--pool-threads", "2",       "--language",           "German", "--offline"};
  RunnerOptions options;
  std::string error;
  ASSERT_TRUE(RunnerOptions::Parse(10, argv, options, error)) << error;
  // Stops the test here if the field is empty, since the next lines read through it.
  ASSERT_TRUE(options.screen);
  EXPECT_EQ(options.screen->width, 1920);
  EXPECT_EQ(options.screen->height, 1080);
  ASSERT_TRUE(options.clock);
  using namespace std::chrono;
  // Z means no offset, so 10:00 stays 10:00.
  EXPECT_EQ(options.clock->utc, sys_days{year{2026} / December / 24} + hours{10});
  EXPECT_EQ(options.poolThreads, 2);
  EXPECT_EQ(options.language, SystemLanguage::German);
  EXPECT_TRUE(options.offline);
  EXPECT_NE(RunnerOptions::Usage("p").find("--clock ISO-8601"), std::string::npos);
}

TEST(IsoMoment, ReadsTheExtendedFormWithAZone) {
  using namespace std::chrono;
  const sys_days christmasEve = sys_days{year{2026} / December / 24};
  struct Good {
    const char* text;
    // The row with nine decimals only compiles where system_clock counts nanoseconds, as a
    // conversion that loses digits is not implicit.
    system_clock::time_point utc;
    seconds offset;
  };
  // UTC is the written time minus the offset: 10:00 at +02:00 is 08:00, and 01:30 at -05:30 is
  // 07:00 with an offset below zero. The fraction is read as decimals of a second, so .25 is 250
  // ms.
  const Good good[] = {
      {"2026-12-24T10:00:00Z", christmasEve + hours{10}, seconds{0}},
      {"2026-12-24T10:00:00+02:00", christmasEve + hours{8}, hours{2}},
      {"2026-12-24T01:30:00-05:30", christmasEve + hours{7}, -(hours{5} + minutes{30})},
      {"2026-12-24T10:00:00.25Z", christmasEve + hours{10} + milliseconds{250}, seconds{0}},
      {"2026-12-24T10:00:00.123456789Z", christmasEve + hours{10} + nanoseconds{123456789}, seconds{0}},
      {"2024-02-29T23:59:59Z", sys_days{year{2024} / February / 29} + hours{23} + minutes{59} + seconds{59},
       seconds{0}},
      {"1970-01-01T00:00:00Z", system_clock::time_point{}, seconds{0}},
  };
  for (const Good& g : good) {
    auto moment = IsoMoment::Parse(g.text);
    ASSERT_TRUE(moment) << g.text;
    EXPECT_EQ(moment->utc, g.utc) << g.text;
    EXPECT_EQ(moment->offset, g.offset) << g.text;
  }
  // Besides wrong forms, this holds dates that do not exist, such as February 29 in 2025, and a
  // second of 60. The years 9999 and 1000 are well formed, but a 64-bit count of nanoseconds from
  // 1970 reaches only about 292 years either way.
  for (const char* bad : {"", "2026-12-24", "2026-12-24T10:00Z", "2026-12-24T10:00:00", "2026-12-24t10:00:00Z",
                          "2026-12-24T10:00:00z", "2026-13-01T00:00:00Z", "2025-02-29T00:00:00Z",
                          "2026-12-24T24:00:00Z", "2026-12-24T10:60:00Z", "2026-12-24T10:00:60Z",
                          "2026-12-24T10:00:00+24:00", "2026-12-24T10:00:00+0200", "2026-12-24T10:00:00.Z",
                          "2026-12-24T10:00:00.1234567890Z", "2026-12-24T10:00:00Zjunk", "+2026-12-24T10:00:00Z",
                          "9999-12-31T23:59:59Z", "1000-01-01T00:00:00Z", "2026-1-24T10:00:00Z"})
    EXPECT_FALSE(IsoMoment::Parse(bad)) << bad;
}

TEST(RunnerOptions, HelpIsAnOptionAndBadCommandLinesStopWithTheUsage) {
  RunnerOptions options;
  std::string error;
  const char* help[] = {"playhouse", "--frames", "5", "--help"};
  // Asking for help is not an error: Parse succeeds and sets a flag, even after other options.
  ASSERT_TRUE(RunnerOptions::Parse(4, help, options, error)) << error;
  EXPECT_TRUE(options.help);

  testing::internal::CaptureStdout();
  RunnerOptions asked;
  // Help ends the program with 0 and goes to standard output. The temporary vector lives until the
  // call has returned.
  EXPECT_EQ(0, RunnerOptions::ReadCommandLine(2, std::vector<const char*>{"playhouse", "-h"}.data(), asked));
  // Position 0 means that the output starts with the usage line.
  EXPECT_EQ(0u, testing::internal::GetCapturedStdout().find("usage: playhouse [--frames N]"));

  testing::internal::CaptureStderr();
  RunnerOptions wrong;
  // A bad line gives 2, with the reason first and the usage after it, both on standard error.
  EXPECT_EQ(2, RunnerOptions::ReadCommandLine(2, std::vector<const char*>{"playhouse", "--fullscreen"}.data(), wrong));
  EXPECT_EQ(0u, testing::internal::GetCapturedStderr().find("unknown option --fullscreen\nusage: playhouse "));

  RunnerOptions fine;
  // No exit code means that the caller should go on with the parsed options.
  EXPECT_EQ(std::nullopt, RunnerOptions::ReadCommandLine(3, std::vector<const char*>{"p", "--seed", "-7"}.data(), fine));
  EXPECT_EQ(fine.seed, -7);
}

}  // namespace
}  // namespace Engine
