/*
 * Checks when a component's destroy token is cancelled, relative to the OnDestroy hooks, to waits
 * that use the token and to coroutines that outlive the component. Object::Destroy only marks the
 * object, and the sweep at the end of the next Step carries it out, so the tests step before they
 * look; DestroyImmediate acts within the call. Hooks and callbacks write to one shared event log,
 * whose order is what most of the checks compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/AsyncErrors.hpp"
#include "engine/async/CancellationToken.hpp"
#include "engine/async/Waits.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Time.hpp"
#include "tests/engine/async/AsyncTest.hpp"

namespace Engine {
namespace {

using Testing::Resume;

// The log is a function-level static because hooks and coroutine frames write to it without
// holding a reference to the test. It therefore survives from one test to the next, and SetUp has
// to clear it.
std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

class Watched : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Watched";
  void OnDestroy() override { Events().push_back(name() + ".OnDestroy"); }
};

// Counts frames while its component lives; it holds a handle, never `this`, across suspensions.
class Ticker : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Ticker";
  int32_t ticks = 0;
  void Start() override { Tick(this).Forget(); }

  // Static, with a handle as parameter, because the coroutine frame can outlive the component; a
  // member coroutine would keep a raw `this` in its frame.
  static Task<void> Tick(Handle<Ticker> self) {
    while (true) {
      co_await Async::NextFrame();
      // This check has to come after the await and before the first use of `self`, since the
      // component may have been destroyed while the frame was suspended.
      if (!self.alive()) {
        Events().push_back("ticker gone");
        co_return;
      }
      ++self->ticks;
    }
  }
};

class DestroyCancellationToken : public Testing::AsyncTest {
 protected:
  void SetUp() override {
    AsyncTest::SetUp();
    Events().clear();
  }
};

TEST_F(DestroyCancellationToken, IsCancelledRightAfterOnDestroyAtTheSweep) {
  GameObject* parent = GameObject::Create("Parent");
  Watched* watched = parent->AddComponent<Watched>();
  GameObject* child = GameObject::Create("Child", parent->transform());
  Watched* childWatched = child->AddComponent<Watched>();
  Handle<Watched> handle = watched;
  watched->destroyCancellationToken().Register([&] {
    // The handle is still alive inside the callback, so cancellation comes after both OnDestroy
    // hooks but before the component's life ends.
    Events().push_back(std::string("Parent token, alive ") + (handle.alive() ? "yes" : "no"));
  });
  childWatched->destroyCancellationToken().Register([] { Events().push_back("Child token"); });
  // The token is copied out now so that its state can be read after the Step, without going
  // through the destroyed component.
  CancellationToken token = watched->destroyCancellationToken();

  Object::Destroy(parent);
  EXPECT_FALSE(token.IsCancellationRequested());  // pending until the end-of-frame sweep
  Step();
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_EQ(Events(), (std::vector<std::string>{"Parent.OnDestroy", "Child.OnDestroy", "Parent token, alive yes",
                                                "Child token"}));
}

TEST_F(DestroyCancellationToken, ADestroyedComponentsTokenIsCancelledAlready) {
  Watched* watched = GameObject::Create("W")->AddComponent<Watched>();
  Object::DestroyImmediate(watched);
  EXPECT_EQ(Events(), (std::vector<std::string>{"W.OnDestroy"}));
  // Made after the destroy: cancelled at once.
  Watched* other = GameObject::Create("X")->AddComponent<Watched>();
  // This token is taken while the component lives and must turn cancelled through the destroy; the
  // request on the last line is the one made afterwards.
  CancellationToken token = other->destroyCancellationToken();
  Object::DestroyImmediate(other->gameObject());
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_TRUE(other->destroyCancellationToken().IsCancellationRequested());
}

TEST_F(DestroyCancellationToken, AWaitOnItEndsAtItsNextCheckAfterTheDestroy) {
  Watched* watched = GameObject::Create("W")->AddComponent<Watched>();
  // Ten scaled seconds are far more than the three frames stepped here, so only the token can end
  // this wait. The sweep of frame 2 comes after that frame's Update, so the wait first sees the
  // cancellation in the Update of frame 3, which gives the entry {3, "Update"}.
  Task<void> wait = Async::Delay(10.0f, Async::Clock::Scaled, Async::Phase::Update, watched->destroyCancellationToken());
  std::vector<Resume> log;
  Testing::Mark(wait, &log).Forget();
  Step();
  Object::Destroy(watched);
  Step();  // swept at the end of frame 2
  EXPECT_FALSE(wait.IsCompleted());
  Step();
  EXPECT_TRUE(wait.IsCanceled());
  EXPECT_EQ(log, (std::vector<Resume>{{3, "Update"}}));
}

TEST_F(DestroyCancellationToken, ATaskTouchingAComponentChecksItAfterEachSuspension) {
  Ticker* ticker = GameObject::Create("T")->AddComponent<Ticker>();
  StepFrames(3);  // started in frame 1; ticks in frames 2 and 3
  EXPECT_EQ(ticker->ticks, 2);
  Object::Destroy(ticker->gameObject());
  Step();  // ticks once more, then the sweep ends it and frees its memory
  StepFrames(2);
  EXPECT_EQ(Events(), (std::vector<std::string>{"ticker gone"}));
}

}  // namespace
}  // namespace Engine
