/*
 * Checks a timing scope that can write a start line when built and writes a finish line with the
 * elapsed milliseconds when disposed. The lines go to a custom action if one is given, otherwise
 * through Log::Info. Tests gather them with Collect and read the time back with Milliseconds,
 * comparing against lower bounds because a real sleep may overrun. The fixture at the end ties the
 * wall clock to frames, so whole lines can be compared exactly.
 */
#include "External/Services/Utils/Runtime/LogTimeScope.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/StringBuilderPool.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/console/Console.hpp"
#include "engine/context/ScopedContext.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"
#include "support/Parse.hpp"
#include "support/ToText.hpp"
#include "tests/common/CapturedConsole.hpp"

namespace {

using namespace std::chrono_literals;

class LogTimeScopeTests : public testing::Test {
 protected:
  // The action captures the fixture, so it must not be called after the test object is gone. The
  // scopes here are locals of the test bodies and end earlier.
  std::function<void(const std::string&)> Collect() {
    return [this](const std::string& line) { lines.push_back(line); };
  }
  // The milliseconds of a finish line that reads prefix + number + suffix.
  static float Milliseconds(const std::string& line, const std::string& prefix, const std::string& suffix) {
    // Stays -1 for a line that does not fit, so a caller's check for at least 0 fails too.
    float ms = -1;
    // The strict size check leaves at least one character for the number. It also keeps the
    // unsigned length passed to substr from wrapping, and prefix and suffix from overlapping.
    bool framed = line.size() > prefix.size() + suffix.size() && line.starts_with(prefix) && line.ends_with(suffix);
    EXPECT_TRUE(framed) << line;
    if (!framed) return ms;
    EXPECT_TRUE(Support::TryParseSingle(line.substr(prefix.size(), line.size() - prefix.size() - suffix.size()), ms))
        << line;
    return ms;
  }

  Engine::ScopedContext context_;
  TestCommon::CapturedConsole capture_;
  std::vector<std::string> lines;
};

TEST_F(LogTimeScopeTests, WithLogStartBothLinesGoToTheCustomActionOnly) {
  std::vector<std::string> infos;
  Log::infoEvent().Add([&](const std::string& m) { infos.push_back(m); });

  LogTimeScope scope("T", true, Collect());
  ASSERT_EQ(lines, (std::vector<std::string>{"--- STARTING `T` ---"}));
  scope.Dispose();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_GE(Milliseconds(lines[1], "--- FINISHING `T` took ", "ms ---"), 0.0f);
  EXPECT_TRUE(capture_->entries().empty());
  // A custom action replaces Log::Info, so neither the console nor the info event sees the lines.
  EXPECT_TRUE(infos.empty());
}

TEST_F(LogTimeScopeTests, TheTimeIsWrittenInTheDefaultFloatText) {
  LogTimeScope scope("T", false, Collect());
  // Long enough to pass the five milliseconds below which a scope without a start line writes
  // nothing.
  std::this_thread::sleep_for(6ms);
  scope.Dispose();
  ASSERT_EQ(lines.size(), 1u);
  const std::string prefix = "`T` took ", suffix = "ms";
  float ms = Milliseconds(lines[0], prefix, suffix);
  std::string number = lines[0].substr(prefix.size(), lines[0].size() - prefix.size() - suffix.size());
  // A round trip: the text is parsed to a float and formatted again, and must come out with the
  // same characters.
  EXPECT_EQ(number, Support::Text(ms));
  std::string digits;
  // Counts significant digits by skipping the point and leading zeros: "20.21469" gives 7, and
  // "0.05" would give 1.
  for (char c : number)
    if (c >= '0' && c <= '9' && (c != '0' || !digits.empty())) digits += c;
  EXPECT_LE(digits.size(), 7u) << number;  // "20.21469", never "20.214687"
}

TEST_F(LogTimeScopeTests, WithoutACustomActionLinesGoThroughLogInfo) {
  std::vector<std::string> infos;
  Log::infoEvent().Add([&](const std::string& m) { infos.push_back(m); });
  LogTimeScope scope("Services.Awake", true);
  scope.Dispose();
  ASSERT_EQ(infos.size(), 2u);
  EXPECT_EQ(infos[0], "--- STARTING `Services.Awake` ---");
  EXPECT_EQ(capture_->Count(Engine::ConsoleLevel::Log), 2);
  EXPECT_EQ(capture_->entries()[1].message, infos[1]);
}

TEST_F(LogTimeScopeTests, WithoutLogStartOnlyABlockOverFiveMillisecondsIsReported) {
  // Read before the scope is built and again after it is disposed, so a machine slow enough to
  // stretch the empty block to five milliseconds skips the check and does not fail it.
  auto started = std::chrono::steady_clock::now();
  LogTimeScope quick("Q", false, Collect());
  quick.Dispose();
  bool reallyQuick = std::chrono::steady_clock::now() - started < 5ms;
  if (reallyQuick) {
    EXPECT_TRUE(lines.empty());
  }

  // On a slow run `quick` may have left a line, which would spoil the count of one below.
  lines.clear();
  LogTimeScope slow("S", false, Collect());
  std::this_thread::sleep_for(20ms);
  slow.Dispose();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_GE(Milliseconds(lines[0], "`S` took ", "ms"), 20.0f);
}

TEST_F(LogTimeScopeTests, DisposingTwiceWritesTheFinishLineTwiceWithTheLaterTime) {
  LogTimeScope scope("T", true, Collect());
  // Copying writes no start line but keeps the start time and the action. So there are three lines
  // in all, and both finish times count from the same start.
  LogTimeScope copy = scope;
  scope.Dispose();
  std::this_thread::sleep_for(2ms);
  copy.Dispose();
  ASSERT_EQ(lines.size(), 3u);
  const std::string prefix = "--- FINISHING `T` took ", suffix = "ms ---";
  EXPECT_GT(Milliseconds(lines[2], prefix, suffix), Milliseconds(lines[1], prefix, suffix));
}

TEST_F(LogTimeScopeTests, AThrowingActionStillReturnsThePooledBuilder) {
  const std::string* used = nullptr;
  LogTimeScope scope("T", true, [&](const std::string& line) {
    if (line.starts_with("--- FINISHING")) {
      // Only the address is kept, for the comparison below; the text is not read through it later.
      used = &line;
      throw Support::InvalidOperationException("sink");
    }
  });
  EXPECT_THROW(scope.Dispose(), Support::InvalidOperationException);
  std::shared_ptr<std::string> sb;
  // Had the throw kept the builder out of the pool, Get would have to hand out another string
  // here.
  auto handle = Quillon::Services::Collections::StringBuilderPool::Get(sb);
  EXPECT_EQ(sb.get(), used) << "the scope's builder is idle again";
  handle.Dispose();
}

TEST_F(LogTimeScopeTests, AnotherThreadTimesWithoutThePool) {
  std::thread worker([this] {
    LogTimeScope scope("W", true, Collect());
    scope.Dispose();
  });
  // Joining before `lines` is read keeps the two threads from using the vector at the same time.
  worker.join();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_GE(Milliseconds(lines[1], "--- FINISHING `W` took ", "ms ---"), 0.0f);
}

}  // namespace

namespace {

using namespace std::chrono_literals;

class PinnedClockLogTimeScopeTest : public Engine::Testing::WorldTest {};

// Time moves only with frames here. The 10 ms sleep steps no frame and reads 0ms, while three
// frames read 60ms, or 20 each. The 0ms line still appears because that scope asked for a start
// line, which lifts the five-millisecond limit.
TEST_F(PinnedClockLogTimeScopeTest, AScopeReadsTheWallClockSoAPinnedOneGivesTheSameTextEveryRun) {
  std::vector<std::string> lines;
  auto collect = [&lines](const std::string& line) { lines.push_back(line); };
  Engine::WallClock::PinToFrames(std::chrono::sys_days{std::chrono::year{2026} / 12 / 24});
  {
    LogTimeScope scope("Boot", true, collect);
    std::this_thread::sleep_for(10ms);
    scope.Dispose();
  }
  LogTimeScope framed("Frames", false, collect);
  StepFrames(3);
  framed.Dispose();
  EXPECT_EQ(lines, (std::vector<std::string>{"--- STARTING `Boot` ---", "--- FINISHING `Boot` took 0ms ---",
                                             "`Frames` took 60ms"}));
}

}  // namespace
