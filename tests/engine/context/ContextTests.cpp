/*
 * Checks that per-engine state follows the current context: a PerEngine slot resolves against
 * whichever context is current when it is touched, is made on first touch and is destroyed when
 * that context ends. The slots themselves are shared by the tests, but the values behind them
 * belong to a context, so tests open contexts of their own to get fresh ones. DestroyLog is a
 * plain static outside every context, which lets destructors report into it during teardown.
 */
#include "engine/context/Context.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/console/CaptureSink.hpp"
#include "engine/console/Console.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/context/ScopedContext.hpp"
#include "support/Exceptions.hpp"

namespace Engine {
namespace {

struct Counter {
  int value = 0;
};
PerEngine<Counter> counter;

std::vector<std::string>& DestroyLog() {
  static std::vector<std::string> log;
  return log;
}

struct First {
  ~First() { DestroyLog().push_back("First"); }
};
struct Second {
  ~Second() { DestroyLog().push_back(Context::isEnding() ? "Second while ending" : "Second"); }
};
PerEngine<First> first;
PerEngine<Second> second;

// Touches another slot from its destructor, after its own context stopped being current.
struct Late {
  ~Late() { counter->value = 99; }
};
PerEngine<Late> late;

TEST(Context, DefaultContextServesStateWithoutAnyWorld) {
  Context& context = Context::Current();
  EXPECT_EQ(&Context::Default(), &context);
  counter->value = 5;
  EXPECT_EQ(5, counter.Get().value);
  EXPECT_EQ(&counter.Get(), &*counter);
  // Only contexts that were begun can be ended; the default one refuses with an exception.
  EXPECT_THROW(Context::Default().End(), Support::InvalidOperationException);
}

TEST(Context, AFreshContextStartsCleanAndTheOuterStateComesBack) {
  counter->value = 7;
  // The address is kept along with the value, because getting the same object back shows the outer
  // slot was set aside and not rebuilt.
  Counter* outer = &counter.Get();
  {
    ScopedContext scope;
    EXPECT_EQ(&scope.context(), &Context::Current());
    EXPECT_NE(Context::Default().generation(), scope.context().generation());
    // exists() asks without creating; the read below it is what makes the fresh Counter.
    EXPECT_FALSE(counter.exists());
    EXPECT_EQ(0, counter->value);
    counter->value = 3;
    EXPECT_TRUE(counter.exists());
  }
  EXPECT_EQ(outer, &counter.Get());
  EXPECT_EQ(7, counter->value);
}

TEST(Context, SlotsAreDestroyedInReverseCreationOrderWhenTheContextEnds) {
  DestroyLog().clear();
  {
    ScopedContext scope;
    // Touched against declaration order, so the expected result can only come from creation order:
    // second is made first and dies last.
    second.Get();
    first.Get();
    EXPECT_TRUE(DestroyLog().empty());
  }
  EXPECT_EQ((std::vector<std::string>{"First", "Second while ending"}), DestroyLog());
  EXPECT_FALSE(Context::isEnding());
}

TEST(Context, ASlotTouchedAfterItsContextEndedIsMadeInTheCurrentOne) {
  ScopedContext outer;
  counter->value = 1;
  {
    ScopedContext inner;
    // late is made before the inner counter, so the inner counter is already destroyed when ~Late
    // runs. Its write turns the outer 1 into 99.
    late.Get();
    counter->value = 2;
  }
  EXPECT_EQ(99, counter->value);  // Late's destructor reached the outer context's counter
}

TEST(Context, NestedContextsUnwindToWhatWasCurrentBefore) {
  Context& before = Context::Current();
  auto a = Context::Begin();
  auto b = Context::Begin();
  counter->value = 42;
  a->End();  // not the current one: b stays current
  EXPECT_EQ(b.get(), &Context::Current());
  EXPECT_EQ(42, counter->value);
  // a has already ended, so ending b must skip it and land on the context before both.
  b->End();
  EXPECT_EQ(&before, &Context::Current());
  EXPECT_TRUE(a->ended());
  b.reset();  // ending twice is harmless
}

TEST(Context, EndedHooksRunInOrderWhileTheContextIsStillCurrent) {
  auto sink = std::make_shared<CaptureSink>();
  auto savedSinks = Console::sinks();
  Console::SetSinks({sink});
  std::vector<std::string> calls;
  {
    ScopedContext scope;
    counter->value = 11;
    Context::OnContextEnded([&] { calls.push_back("a saw " + std::to_string(counter->value)); });
    Context::OnContextEnded([] { throw std::runtime_error("hook failed"); });
    Context::OnContextEnded([&] {
      calls.push_back("c");
      // A hook added while the hooks run still gets its turn in the same ending.
      Context::OnContextEnded([&] { calls.push_back("added by c"); });
    });
  }
  Console::SetSinks(savedSinks);
  EXPECT_EQ((std::vector<std::string>{"a saw 11", "c", "added by c"}), calls);
  EXPECT_TRUE(sink->Contains(ConsoleLevel::Exception, "hook failed"));
}

TEST(Context, EndingClosesTheMainThreadQueue) {
  // The use count shows whether a closure is still stored: each posted copy adds one.
  auto flag = std::make_shared<int>(0);
  std::shared_ptr<MainThreadQueue> queue;
  {
    ScopedContext scope;
    queue = scope.context().mainThreadQueue();
    queue->Post([flag] { *flag = 1; });
  }
  EXPECT_TRUE(queue->closed());
  EXPECT_EQ(1, flag.use_count());  // the pending work was dropped, not run
  queue->Post([flag] { *flag = 2; });
  EXPECT_EQ(0, queue->Drain());
  EXPECT_EQ(0, *flag);
}

}  // namespace
}  // namespace Engine
