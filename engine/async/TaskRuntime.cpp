#include "engine/async/TaskRuntime.hpp"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <thread>

#include "engine/console/Console.hpp"
#include "engine/context/Context.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/Clocks.hpp"
#include "engine/core/Contain.hpp"
#include "engine/core/World.hpp"
#include "engine/threads/ThreadPool.hpp"
#include "support/Exceptions.hpp"
#include "support/MainThread.hpp"
#include "support/SmallBlocks.hpp"

namespace Engine::detail {
namespace {

PerEngine<TaskRuntime> runtimes;

FramePoint FramePointOf(Async::Phase phase) {
  switch (phase) {
    case Async::Phase::TimeUpdate: return FramePoint::TimeUpdate;
    case Async::Phase::Initialization: return FramePoint::Initialization;
    case Async::Phase::EarlyUpdate: return FramePoint::EarlyUpdate;
    case Async::Phase::FixedUpdate: return FramePoint::FixedUpdate;
    case Async::Phase::Update: return FramePoint::Update;
    case Async::Phase::LateUpdate: return FramePoint::LateUpdate;
    case Async::Phase::PostLateUpdate: return FramePoint::PostLateUpdate;
  }
  throw Support::ExhaustiveMatchException(std::to_string(static_cast<int32_t>(phase)));
}

}  // namespace

TaskRuntime& TaskRuntime::Current() {
  // Kept per thread by context generation, which is never reused; only the main thread fills it, since
  // the per-engine slot refuses every other thread.
  thread_local TaskRuntime* cached = nullptr;
  thread_local uint64_t cachedGeneration = 0;
  const uint64_t generation = Context::Current().generation();
  if (cached && cachedGeneration == generation) return *cached;
  cached = &runtimes.Get();
  cachedGeneration = generation;
  return *cached;
}

TaskRuntime::TaskRuntime() : link_(std::make_shared<RuntimeLink>()), world_(World::currentOrNull()) {
  link_->runtime = this;
  frames_.prev = frames_.next = &frames_;
  if (!world_) return;
  pool_ = world_->sharedThreadPool();
  for (int32_t i = 0; i < Async::kPhaseCount; ++i) {
    auto phase = static_cast<Async::Phase>(i);
    framePointIds_.push_back(world_->AddFramePoint(FramePointOf(phase), [this, phase] { RunPhase(phase); }));
  }
  if (world_->config().deterministic)
    framePointIds_.push_back(world_->AddFramePoint(FramePoint::WaitForWorkers, [this] { WaitForWorkers(); }));
}

TaskRuntime::~TaskRuntime() {
  tearingDown_ = true;
  // A World going away is no longer current; one that stays (a nested context ended) keeps running.
  if (world_ && World::currentOrNull() == world_)
    for (int32_t id : framePointIds_) world_->RemoveFramePoint(id);
  pool_.reset();
  poolJobs_.clear();
  for (WaitList& waits : waits_) {
    PhaseWaiter* waiter = std::exchange(waits.head, nullptr);
    waits.tail = nullptr;
    while (waiter) {
      PhaseWaiter* next = std::exchange(waiter->next_, nullptr);
      std::shared_ptr<void> dropped = std::move(waiter->block_);  // the waiter may go with it
      waiter = next;
    }
  }
  // Suspended frames: destroyed, never resumed. Their awaiters were unlinked above or are frames too.
  while (frames_.next != &frames_) {
    FrameNode* node = frames_.next;
    RemoveFrame(*node);
    node->frame.destroy();
  }
  link_->runtime = nullptr;
}

void TaskRuntime::AddFrame(FrameNode& node) {
  node.prev = frames_.prev;
  node.next = &frames_;
  frames_.prev->next = &node;
  frames_.prev = &node;
}

void TaskRuntime::RemoveFrame(FrameNode& node) {
  if (!node.next) return;
  node.prev->next = node.next;
  node.next->prev = node.prev;
  node.prev = node.next = nullptr;
}

World& TaskRuntime::world() const {
  if (!world_) throw Support::InvalidOperationException("Frame waits need a World; none was current.");
  return *world_;
}

const Clocks& TaskRuntime::clocks() const { return world().clocks(); }

namespace {

// A poll given as a callable; its block comes from the small-block pool.
class PolledWaiter final : public PhaseWaiter {
 public:
  explicit PolledWaiter(std::function<bool()> poll) : poll_(std::move(poll)) {}
  bool Run() override { return poll_(); }

 private:
  std::function<bool()> poll_;
};

}  // namespace

void TaskRuntime::Schedule(Async::Phase phase, std::function<bool()> poll) {
  auto waiter = std::allocate_shared<PolledWaiter>(Support::SmallBlockAllocator<PolledWaiter>(), std::move(poll));
  PolledWaiter& listed = *waiter;
  Schedule(phase, listed, std::move(waiter));
}

void TaskRuntime::Schedule(Async::Phase phase, PhaseWaiter& waiter, std::shared_ptr<void> block) {
  SUPPORT_ASSERT_MAIN_THREAD();
  if (tearingDown_) return;
  world();
  waiter.block_ = std::move(block);
  WaitList& waits = waits_[static_cast<size_t>(phase)];
  (waits.tail ? waits.tail->next_ : waits.head) = &waiter;
  waits.tail = &waiter;
}

void TaskRuntime::RunPhase(Async::Phase phase) {
  WaitList& waits = waits_[static_cast<size_t>(phase)];
  if (!waits.head) return;
  const int32_t frame = world_->clocks().frameCount();
  // Waits added while the phase runs are linked behind this one and wait for its next occurrence.
  PhaseWaiter* const last = waits.tail;
  PhaseWaiter* kept = nullptr;  // the last waiter left in the list
  PhaseWaiter* waiter = waits.head;
  while (true) {
    bool done = false;
    if (frame >= waiter->dueFrame_) Contain(nullptr, [&] { done = waiter->Run(); });
    const bool wasLast = waiter == last;
    PhaseWaiter* next = waiter->next_;  // read after the run, which may have linked waits behind it
    if (done) {
      (kept ? kept->next_ : waits.head) = next;
      if (waits.tail == waiter) waits.tail = kept;
      waiter->next_ = nullptr;
      std::shared_ptr<void> ended = std::move(waiter->block_);  // the waiter may go with it
    } else {
      kept = waiter;
    }
    if (wasLast) return;
    waiter = next;
  }
}

void TaskRuntime::SetUnobservedHandler(std::function<void(const Support::ExceptionRef&)> handler) {
  unobservedHandler_ = std::move(handler);
}

void TaskRuntime::ReportUnobserved(const Support::ExceptionRef& error) {
  if (!unobservedHandler_) {
    Console::Exception(error);
    return;
  }
  auto handler = unobservedHandler_;  // the handler may replace itself
  Contain(nullptr, [&] { handler(error); });
}

void TaskRuntime::RunOnPool(std::function<void()> work, std::function<void()> completion) {
  StartOnPool(
      [work = std::move(work)](std::function<void()> finish) {
        work();
        finish();
      },
      std::move(completion));
}

void TaskRuntime::StartOnPool(std::function<void(std::function<void()> finish)> start,
                              std::function<void()> completion) {
  SUPPORT_ASSERT_MAIN_THREAD();
  if (!pool_) pool_ = std::make_shared<ThreadPool>(2);
  auto finished = std::make_shared<std::atomic<bool>>(false);
  poolJobs_.emplace(++lastPoolJob_, PoolJob{std::move(completion), finished});
  // The queue closes before this runtime goes, so a delivery posted later is dropped, not run.
  std::shared_ptr<MainThreadQueue> queue = Context::Current().mainThreadQueue();
  std::function<void()> finish = [this, queue, finished] {
    if (finished->exchange(true, std::memory_order_acq_rel)) return;
    queue->Post([this] { DeliverFinishedPoolJobs(); });
  };
  pool_->Post([start = std::move(start), finish = std::move(finish)] { start(finish); });
}

void TaskRuntime::DeliverFinishedPoolJobs() {
  // In start order, whichever worker finished first, so runs stay the same on any machine.
  for (auto it = poolJobs_.begin(); it != poolJobs_.end();) {
    if (!it->second.finished->load(std::memory_order_acquire)) {
      ++it;
      continue;
    }
    std::function<void()> completion = std::move(it->second.completion);
    it = poolJobs_.erase(it);
    completion();
  }
}

void TaskRuntime::WaitForWorkers() {
  if (pool_) pool_->WaitForPosted();
}

}  // namespace Engine::detail
