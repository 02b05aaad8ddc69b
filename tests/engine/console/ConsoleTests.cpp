/*
 * Checks that console messages reach the installed sinks with their level, context and exception.
 * The sinks belong to the whole process, so the fixture swaps in a capturing sink for each test
 * and puts the earlier ones back afterwards. Tests then log through the static Console functions
 * and read the captured entries, standard error or a log file. Sinks that log themselves and
 * logging from several threads are covered too.
 */
#include "engine/console/Console.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "engine/console/CaptureSink.hpp"
#include "engine/console/FileSink.hpp"
#include "support/Exceptions.hpp"

namespace Engine {
namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Taken before the swap, because SetSinks replaces the whole list and TearDown has to restore
    // it.
    saved_ = Console::sinks();
    Console::SetSinks({capture_});
  }
  void TearDown() override { Console::SetSinks(saved_); }

  std::shared_ptr<CaptureSink> capture_ = std::make_shared<CaptureSink>();
  std::vector<std::shared_ptr<IConsoleSink>> saved_;
};

TEST_F(ConsoleTest, ChannelsRecordLevelMessageAndContext) {
  Console::Log("plain");
  Console::Warning("careful", "Door (Prop)");
  Console::Error("broken", "Hand (Character)");
  auto entries = capture_->entries();
  ASSERT_EQ(3u, entries.size());
  EXPECT_EQ(ConsoleLevel::Log, entries[0].level);
  EXPECT_EQ("plain", entries[0].message);
  EXPECT_EQ("", entries[0].context);
  EXPECT_EQ(ConsoleLevel::Warning, entries[1].level);
  EXPECT_EQ("Door (Prop)", entries[1].context);
  // The context and its colon appear only when there is a context, as the plain entry below shows.
  EXPECT_EQ("[Error] Hand (Character): broken", entries[2].ToString());
  EXPECT_EQ("[Log] plain", entries[0].ToString());
  EXPECT_EQ(1, capture_->Count(ConsoleLevel::Error));
  // Matches part of a message, and only at the given level: "care" is found in "careful" as a
  // warning but not as an error.
  EXPECT_TRUE(capture_->Contains(ConsoleLevel::Warning, "care"));
  EXPECT_FALSE(capture_->Contains(ConsoleLevel::Error, "care"));
  capture_->Clear();
  EXPECT_TRUE(capture_->entries().empty());
}

TEST_F(ConsoleTest, ExceptionEntriesCarryTheExceptionAndItsText) {
  try {
    // Really thrown, since ExceptionRef::Current picks up the exception being handled. The entry's
    // text joins outer and inner exception with an arrow, while the entry still gives access to
    // the typed object.
    throw Support::InvalidOperationException("bad state",
                                             Support::ExceptionRef::Make<Support::FormatException>("inner"));
  } catch (...) {
    Console::Exception(Support::ExceptionRef::Current(), "Player (Character)");
  }
  auto entries = capture_->entries();
  ASSERT_EQ(1u, entries.size());
  EXPECT_EQ(ConsoleLevel::Exception, entries[0].level);
  EXPECT_EQ("System.InvalidOperationException: bad state ---> System.FormatException: inner", entries[0].message);
  EXPECT_EQ("Player (Character)", entries[0].context);
  ASSERT_NE(nullptr, entries[0].exception.As<Support::InvalidOperationException>());
  EXPECT_EQ("bad state", entries[0].exception.As<Support::InvalidOperationException>()->Message());
}

TEST_F(ConsoleTest, SinksAreAddedAndRemovedByIdentity) {
  auto second = std::make_shared<CaptureSink>();
  Console::AddSink(second);
  Console::Log("both");
  // Takes the same pointer that was added, so the fixture's sink stays although it is of the same
  // type.
  Console::RemoveSink(second);
  Console::Log("first only");
  EXPECT_EQ(2u, capture_->entries().size());
  EXPECT_EQ(1u, second->entries().size());
  EXPECT_EQ(1u, Console::sinks().size());
}

// A sink that logs from inside Write must not deadlock the console.
class EchoingSink final : public IConsoleSink {
 public:
  void Write(const ConsoleEntry& entry) override {
    ++writes;
    // Reacts to one message only, so a console that did send the nested entry back here would end
    // at two writes and not recurse without end.
    if (entry.message == "first") Console::Log("nested");
  }
  int writes = 0;
};

TEST_F(ConsoleTest, ASinkThatLogsDoesNotDeadlock) {
  auto echoing = std::make_shared<EchoingSink>();
  Console::SetSinks({echoing, capture_});
  testing::internal::CaptureStderr();
  Console::Log("first");
  std::string err = testing::internal::GetCapturedStderr();
  // The nested entry bypasses the sinks and goes to standard error, so both sinks have seen only
  // "first".
  EXPECT_EQ(1, echoing->writes);
  EXPECT_NE(std::string::npos, err.find("[Log] nested"));
  EXPECT_EQ(1u, capture_->entries().size());
}

TEST_F(ConsoleTest, LoggingFromManyThreadsKeepsEveryEntryWhole) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 250; ++i) Console::Warning("thread " + std::to_string(t) + " line " + std::to_string(i));
    });
  for (auto& thread : threads) thread.join();
  auto entries = capture_->entries();
  ASSERT_EQ(1000u, entries.size());
  int nextLine[4] = {0, 0, 0, 0};
  for (const auto& entry : entries) {
    // "thread " is seven characters long, so index 7 holds the thread's digit; this works while
    // there are at most ten threads. Threads may interleave freely, but the lines of each one must
    // arrive in order, which nextLine tracks per thread.
    int t = entry.message[7] - '0';
    EXPECT_EQ("thread " + std::to_string(t) + " line " + std::to_string(nextLine[t]++), entry.message);
  }
}

TEST_F(ConsoleTest, StandardErrorIsTheStartingSink) {
  Console::SetSinks({Console::standardError()});
  testing::internal::CaptureStderr();
  Console::Error("to stderr", "Box (Thing)");
  EXPECT_EQ("[Error] Box (Thing): to stderr\n", testing::internal::GetCapturedStderr());
}

TEST_F(ConsoleTest, FileSinkWritesLinesAndAnUnopenableFileIsAnError) {
  // The process id in the name keeps test runs going on at the same time out of each other's file.
  auto path = std::filesystem::temp_directory_path() / ("console-sink-" + std::to_string(::getpid()) + ".log");
  {
    auto file = FileSink::Open(path.string());
    ASSERT_NE(nullptr, file);
    Console::AddSink(file);
    Console::Log("one");
    Console::Exception(Support::ExceptionRef::Make<Support::TimeoutException>());
    // Removing the sink and leaving the block gives up the references held here before the file is
    // read.
    Console::RemoveSink(file);
  }
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ("[Log] one\n[Exception] System.TimeoutException: The operation has timed out.\n", text.str());
  // Passing true appends, so the line written earlier must still be there beside the new one.
  auto appended = FileSink::Open(path.string(), true);
  ASSERT_NE(nullptr, appended);
  appended->Write({ConsoleLevel::Warning, "two", "", {}});
  appended.reset();
  std::ifstream again(path);
  std::stringstream all;
  all << again.rdbuf();
  EXPECT_NE(std::string::npos, all.str().find("[Log] one\n"));
  EXPECT_NE(std::string::npos, all.str().find("[Warning] two\n"));
  std::filesystem::remove(path);

  capture_->Clear();
  // The folder does not exist, so opening gives null and logs an error through the console instead
  // of throwing.
  EXPECT_EQ(nullptr, FileSink::Open((path.parent_path() / "no-such-folder" / "x.log").string()));
  EXPECT_TRUE(capture_->Contains(ConsoleLevel::Error, "cannot open the log file"));
}

}  // namespace
}  // namespace Engine
