/*
 * Checks the static Log facade through its two outlets: the entry written to the engine console
 * and the event raised for subscribers. The fixture hooks one recording delegate onto each of five
 * events, so a test logs something and then compares the captured entries with the strings in
 * `raised`. The error and key handlers also note how many console entries exist when they run,
 * which lets a plain string comparison check the order of console write and event. The last tests
 * cover handler lists, nested contexts and a worker thread, whose events wait until the
 * main-thread queue is drained.
 */
#include "External/Services/Utils/Runtime/Log.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/console/Console.hpp"
#include "engine/context/ScopedContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "support/Exceptions.hpp"
#include "tests/common/CapturedConsole.hpp"

namespace {

using Engine::ConsoleLevel;
using Support::ExceptionRef;

// A fresh engine context (so the events start empty) and a console that records its entries. Every
// event handler writes what it got into `raised`.
class LogTests : public testing::Test {
 protected:
  // Runs after the members are constructed, so `context_` is already current and the handlers land
  // on its events, not on those of an outer context.
  void SetUp() override {
    Log::infoEvent().Add(info_);
    Log::warningEvent().Add(warning_);
    Log::errorEvent().Add(error_);
    Log::exceptionEvent().Add(exception_);
    Log::setCustomKeyEvent().Add(customKey_);
  }
  std::vector<Engine::ConsoleEntry> entries() const { return capture_->entries(); }

  // The first member, so it is constructed before the capture and the delegates below and
  // destroyed after them.
  Engine::ScopedContext context_;
  TestCommon::CapturedConsole capture_;
  // One string per event, in the order raised. The five handlers share it, so the order between
  // different events can be checked as well.
  std::vector<std::string> raised;
  std::vector<ExceptionRef> exceptions;
  Support::Delegate<void(const std::string&)> info_ = [this](const std::string& m) { raised.push_back("info:" + m); };
  Support::Delegate<void(const std::string&)> warning_ = [this](const std::string& m) {
    raised.push_back("warning:" + m);
  };
  // The entry count is taken while the handler runs: "error:e after 1 entries" means the console
  // was written before the event was raised.
  Support::Delegate<void(const std::string&)> error_ = [this](const std::string& m) {
    raised.push_back("error:" + m + " after " + std::to_string(capture_->entries().size()) + " entries");
  };
  // Keeps the reference as well as its text, so a test can compare it with the exception it passed
  // in.
  Support::Delegate<void(const ExceptionRef&)> exception_ = [this](const ExceptionRef& e) {
    exceptions.push_back(e);
    raised.push_back("exception:" + e.ToString());
  };
  // Here a count of 0 shows that the key event comes before the console entry of the same call.
  Support::Delegate<void(const Log::CustomKey&)> customKey_ = [this](const Log::CustomKey& k) {
    raised.push_back("key:" + k.key + "=" + k.value + " after " + std::to_string(capture_->entries().size()) +
                     " entries");
  };
};

// One row of the table below: the call to make, the level and text expected in the console, and
// the full list of expected events, which is empty for Debug.
struct LevelCase {
  const char* name;
  std::function<void()> call;
  ConsoleLevel level;
  std::string consoleText;
  std::vector<std::string> raised;
};

TEST_F(LogTests, EveryLevelWritesTheConsoleAndAllButDebugRaiseTheirEventWithTheBareMessage) {
  // Declared before the table because the Exception row captures it by reference.
  auto thrown = ExceptionRef::Make<Support::InvalidOperationException>("bad");
  const std::vector<LevelCase> cases = {
      {"Debug text", [] { Log::Debug("d"); }, ConsoleLevel::Log, "d", {}},
      {"Debug value", [] { Log::Debug(1.5f); }, ConsoleLevel::Log, "1.5", {}},
      {"Debug context", [] { Log::Debug("dc", nullptr); }, ConsoleLevel::Log, "dc", {}},
      {"Info", [] { Log::Info("i"); }, ConsoleLevel::Log, "i", {"info:i"}},
      {"Warning", [] { Log::Warning("w"); }, ConsoleLevel::Warning, "w", {"warning:w"}},
      {"Warning context", [] { Log::Warning("wc", nullptr); }, ConsoleLevel::Warning, "wc", {"warning:wc"}},
      {"Error", [] { Log::Error("e"); }, ConsoleLevel::Error, "e", {"error:e after 1 entries"}},
      {"Error context", [] { Log::Error("ec", nullptr); }, ConsoleLevel::Error, "ec", {"error:ec after 1 entries"}},
      {"Exception",
       [&] { Log::Exception(thrown); },
       ConsoleLevel::Exception,
       "System.InvalidOperationException: bad",
       {"exception:System.InvalidOperationException: bad"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both records start empty for each row. Otherwise the second row would already find two
    // entries, and the number inside the error strings would grow from row to row.
    capture_->Clear();
    raised.clear();
    c.call();
    auto written = entries();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].level, c.level);
    EXPECT_EQ(written[0].message, c.consoleText);
    EXPECT_EQ(written[0].context, "");
    // Compares the whole list, so a row also fails if a second event is raised besides the
    // expected one.
    EXPECT_EQ(raised, c.raised);
  }
  // `exceptions` is not cleared in the loop, so a size of one covers the whole table: no row but
  // the Exception one raised that event.
  ASSERT_EQ(exceptions.size(), 1u);
  EXPECT_EQ(exceptions[0], thrown);
}

// The console names a context by object name and type, as in "Hat (GameObject)", while the
// subscribers get just the message.
TEST_F(LogTests, TheContextObjectReachesTheConsoleOnly) {
  auto world = Engine::World::Create();
  std::vector<std::string> warnings;
  Log::warningEvent().Add([&](const std::string& m) { warnings.push_back(m); });
  Engine::Handle<Engine::GameObject> hat = Engine::GameObject::Create("Hat");

  Log::Warning("w", hat);
  Log::Debug("d", hat);
  // The handle outlives its object. Logging with it must still write the entry, only without a
  // context.
  Engine::Object::DestroyImmediate(hat.get());
  Log::Error("e", hat);

  auto written = entries();
  ASSERT_EQ(written.size(), 3u);
  EXPECT_EQ(written[0].context, "Hat (GameObject)");
  EXPECT_EQ(written[1].context, "Hat (GameObject)");
  EXPECT_EQ(written[2].context, "") << "a destroyed object names nothing";
  EXPECT_EQ(warnings, (std::vector<std::string>{"w"}));
}

TEST_F(LogTests, KeyedErrorSetsTheKeyFirstAndAppendsTheContextToTheConsoleTextOnly) {
  // The expected course is the key event with no entry yet, then the console entry with the
  // context appended, then the error event with the bare "A" and one entry present.
  Log::Error("A", "k", "v");
  auto written = entries();
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].level, ConsoleLevel::Error);
  EXPECT_EQ(written[0].message, "A. Context=[k, v]");
  EXPECT_EQ(raised, (std::vector<std::string>{"key:k=v after 0 entries", "error:A after 1 entries"}));
}

TEST_F(LogTests, KeyedExceptionWritesAWrapperButRaisesTheCallersException) {
  auto thrown = ExceptionRef::Make<Support::ArgumentException>("no", "p");
  // The wrapper's own message holds just the key and value. The caller's exception becomes its
  // inner one, so the console text reads outer ---> inner.
  Log::Exception(thrown, "k", "v");

  auto written = entries();
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].level, ConsoleLevel::Exception);
  const auto* wrapper = written[0].exception.As<Support::Exception>();
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(wrapper->Message(), "Context=[k, v]");
  EXPECT_EQ(wrapper->InnerException(), thrown);
  EXPECT_EQ(written[0].message, "System.Exception: Context=[k, v] ---> System.ArgumentException: no (Parameter 'p')");

  ASSERT_EQ(exceptions.size(), 1u);
  EXPECT_EQ(exceptions[0], thrown);
  // The key handler ran first and saw no entry, so the key is set before both the console write
  // and the exception event.
  EXPECT_EQ(raised.front(), "key:k=v after 0 entries");
}

TEST_F(LogTests, SetCustomKeyOnlyRaisesItsEvent) {
  // An empty key and value are passed on, not dropped, which leaves the bare "key:=" in the
  // recorded string.
  Log::SetCustomKey("", "");
  EXPECT_TRUE(entries().empty());
  EXPECT_EQ(raised, (std::vector<std::string>{"key:= after 0 entries"}));
}

TEST_F(LogTests, LogTDispatchesByLevel) {
  const std::vector<std::pair<LogT, std::string>> cases = {
      {LogT::Debug, ""},
      {LogT::Info, "info:m"},
      {LogT::Warning, "warning:m"},
      {LogT::Error, "error:m after 1 entries"},
      {LogT::Exception, "exception:System.Exception: m"},
  };
  for (const auto& [level, event] : cases) {
    SCOPED_TRACE(Support::Text(level));
    capture_->Clear();
    raised.clear();
    Log::LogT("m", level);
    EXPECT_EQ(entries().size(), 1u);
    // An empty expected string stands for no event: Debug writes its entry but raises nothing.
    EXPECT_EQ(raised, event.empty() ? std::vector<std::string>{} : std::vector<std::string>{event});
  }
  // At the Exception level there is only a text to start from, so the raised exception is a new
  // one that carries it as message and has no inner exception.
  ASSERT_EQ(exceptions.size(), 1u);
  EXPECT_EQ(exceptions[0].As<Support::Exception>()->Message(), "m");
  EXPECT_FALSE(exceptions[0].As<Support::Exception>()->InnerException());
}

TEST_F(LogTests, LogTOutsideTheLevelsThrowsAndWritesNothing) {
  try {
    // The cast makes a value that no level matches. It must be rejected before anything is
    // written, as the two checks after the catch show.
    Log::LogT("m", static_cast<LogT>(5));
    FAIL() << "expected an exhaustive-match failure";
  } catch (const Support::ExhaustiveMatchException& e) {
    EXPECT_EQ(e.Message(), "Non-exhaustive switch expression failed to match its input. Unmatched value was 5.");
  }
  EXPECT_TRUE(entries().empty());
  EXPECT_TRUE(raised.empty());
}

TEST_F(LogTests, AHandlerAddedTwiceRunsTwiceAndRemovalTakesOneOccurrence) {
  int calls = 0;
  Support::Delegate<void(const std::string&)> counter = [&](const std::string&) { ++calls; };
  Log::errorEvent().Add(counter);
  Log::errorEvent().Add(counter);
  Log::Error("x");
  EXPECT_EQ(calls, 2);
  Log::errorEvent().Remove(counter);
  Log::Error("x");
  EXPECT_EQ(calls, 3);
  // The first of these removals takes the last occurrence. The second finds nothing left and must
  // pass quietly, so the count stays at 3.
  Log::errorEvent().Remove(counter);
  Log::errorEvent().Remove(counter);
  Log::Error("x");
  EXPECT_EQ(calls, 3);
}

TEST_F(LogTests, AThrowingHandlerReachesTheCallerAfterTheConsoleEntry) {
  // Drops the fixture's handler, so the throwing one runs first. `later` staying 0 then shows that
  // an exception ends the run through the remaining handlers.
  Log::warningEvent().Clear();
  int later = 0;
  Log::warningEvent().Add([](const std::string&) { throw Support::InvalidOperationException("handler"); });
  Log::warningEvent().Add([&](const std::string&) { ++later; });
  EXPECT_THROW(Log::Warning("w"), Support::InvalidOperationException);
  EXPECT_EQ(entries().size(), 1u);
  EXPECT_EQ(later, 0);

  Log::setCustomKeyEvent().Add([](const Log::CustomKey&) { throw Support::InvalidOperationException("key"); });
  EXPECT_THROW(Log::Error("e", "k", "v"), Support::InvalidOperationException);
  EXPECT_EQ(entries().size(), 1u) << "a failing key handler stops the keyed error before its console entry";
}

TEST_F(LogTests, EachEngineContextStartsWithoutHandlers) {
  {
    // While `inner` lives, errorEvent() means its list. After the block the outer list is back
    // with its single handler, untouched by the one added inside.
    Engine::ScopedContext inner;
    EXPECT_EQ(Log::errorEvent().Count(), 0);
    Log::errorEvent().Add([](const std::string&) {});
  }
  EXPECT_EQ(Log::errorEvent().Count(), 1) << "the outer context's own handler";
}

TEST_F(LogTests, AnotherThreadWritesTheConsoleAtOnceAndRaisesOnTheMainThread) {
  std::thread worker([] {
    Log::Error("from worker", "k", "v");
    Log::Info("later");
  });
  // Joining first means that the worker has finished before the entries and `raised` are read
  // here.
  worker.join();
  auto written = entries();
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0].message, "from worker. Context=[k, v]");
  EXPECT_TRUE(raised.empty());

  Engine::Context::Current().mainThreadQueue()->Drain();
  // The handlers run only inside Drain, when both entries exist, so key and error both read "after
  // 2 entries" where a call on the main thread would give 0 and 1. The order of the calls is kept.
  EXPECT_EQ(raised,
            (std::vector<std::string>{"key:k=v after 2 entries", "error:from worker after 2 entries", "info:later"}));
}

}  // namespace
