#include "engine/async/TaskRuntime.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.hpp"
#include "engine/async/Tasks.hpp"
#include "engine/async/Timeout.hpp"
#include "engine/async/Waits.hpp"
#include "engine/async/WhenAll.hpp"
#include "engine/async/CancellationToken.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace Engine {
namespace {

// Counts the frames' locals still alive.
struct Local {
  explicit Local(int32_t* alive) : alive(alive) { ++*alive; }
  Local(const Local&) = delete;
  ~Local() { --*alive; }
  int32_t* alive;
};

Task<void> WaitsForever(Task<void> wait, int32_t* alive, bool* resumed) {
  Local local(alive);
  co_await wait;
  *resumed = true;
}

Task<int32_t> Faults(Task<void> wait) {
  co_await wait;
  throw std::runtime_error("late");
}

// The World goes away in the middle of each test.
class WorldTeardown : public ::testing::Test {
 protected:
  std::unique_ptr<World> world = World::Create();
  int32_t alive = 0;
  bool resumed = false;
};

TEST_F(WorldTeardown, FramesStillSuspendedAreDestroyedNotResumed) {
  WaitsForever(Async::Delay(100.0f), &alive, &resumed);
  // A chain waiting on a source nobody holds any more: the frames and the source's state only
  // reference each other.
  {
    TaskCompletionSource<void> dropped;
    WaitsForever(WaitsForever(dropped.Task(), &alive, &resumed), &alive, &resumed);
  }
  // Combinators over tasks that never complete.
  TaskCompletionSource<int32_t> never;
  Async::WhenAll(std::vector<Task<int32_t>>{never.Task()});
  Async::WithTimeout(never.Task(), 100.0f);
  world->Step(0.02f);
  EXPECT_EQ(alive, 3);
  world.reset();
  EXPECT_EQ(alive, 0);
  EXPECT_FALSE(resumed);
}

TEST_F(WorldTeardown, TasksKeptBeyondTheWorldStayUsable) {
  int32_t reports = 0;
  Tasks::SetUnobservedExceptionHandler([&](const Support::ExceptionRef&) { ++reports; });
  TaskCompletionSource<int32_t> source;
  Task<void> waiting = WaitsForever(Async::Yield(), &alive, &resumed);
  TaskCompletionSource<void> gate;
  Task<int32_t> faulted = Faults(gate.Task());
  gate.SetResult();
  world.reset();
  EXPECT_EQ(waiting.status(), TaskStatus::Pending);
  // Completing a source after its World went resumes nothing and does not crash.
  EXPECT_TRUE(source.TrySetResult(1));
  EXPECT_EQ(source.Task().Result(), 1);
  faulted = {};  // unobserved, but its engine is gone: no report
  EXPECT_EQ(reports, 0);
}

class Plain : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Plain";
};

TEST_F(WorldTeardown, DestroyTokensAreNotCancelled) {
  // The World ends every life without hooks; token callbacks are hooks too.
  bool cancelled = false;
  GameObject::Create("P")->AddComponent<Plain>()->destroyCancellationToken().Register([&] { cancelled = true; });
  world.reset();
  EXPECT_FALSE(cancelled);
}

}  // namespace
}  // namespace Engine
