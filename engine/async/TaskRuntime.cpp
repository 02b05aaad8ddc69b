#include "engine/async/TaskRuntime.hpp"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <thread>

#include "engine/async/ThreadPool.hpp"
#include "engine/console/Console.hpp"
#include "engine/context/Context.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/Contain.hpp"
#include "engine/core/World.hpp"
#include "support/Exceptions.hpp"
#include "support/MainThread.hpp"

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

// Enough to overlap a few blocking jobs; deterministic mode makes the count invisible to the results.
int32_t PoolSize() {
  return std::clamp(static_cast<int32_t>(std::thread::hardware_concurrency() / 2), 2, 4);
}

}  // namespace

TaskRuntime& TaskRuntime::Current() { return runtimes.Get(); }

TaskRuntime::TaskRuntime() : link_(std::make_shared<RuntimeLink>()), world_(World::currentOrNull()) {
  link_->runtime = this;
  frames_.prev = frames_.next = &frames_;
  if (!world_) return;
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
  for (auto& waits : waits_) {
    std::vector<Wait> dropped = std::move(waits);
    waits.clear();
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

void TaskRuntime::Schedule(Async::Phase phase, std::function<bool()> poll) {
  Schedule(phase, std::move(poll), nullptr);
}

void TaskRuntime::Schedule(Async::Phase phase, std::function<bool()> poll, std::shared_ptr<void> owner) {
  SUPPORT_ASSERT_MAIN_THREAD();
  if (tearingDown_) return;
  world();
  waits_[static_cast<size_t>(phase)].push_back({std::move(poll), std::move(owner)});
}

void TaskRuntime::RunPhase(Async::Phase phase) {
  const auto index = static_cast<size_t>(phase);
  auto& waits = waits_[index];
  if (waits.empty()) return;
  // waits takes the spare vector and collects the polls added while the phase runs.
  std::vector<Wait> due = std::move(spareWaits_[index]);
  due.clear();
  due.swap(waits);
  size_t kept = 0;
  for (size_t i = 0; i < due.size(); ++i) {
    bool done = true;
    Contain(nullptr, [&] { done = due[i].poll(); });
    if (done) continue;
    if (kept != i) due[kept] = std::move(due[i]);
    ++kept;
  }
  due.erase(due.begin() + static_cast<std::ptrdiff_t>(kept), due.end());
  // Added while the phase ran: after the waits that were already there.
  due.insert(due.end(), std::make_move_iterator(waits.begin()), std::make_move_iterator(waits.end()));
  waits.swap(due);
  due.clear();
  spareWaits_[index] = std::move(due);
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
  SUPPORT_ASSERT_MAIN_THREAD();
  if (!pool_) pool_ = std::make_unique<ThreadPool>(PoolSize());
  auto finished = std::make_shared<std::atomic<bool>>(false);
  poolJobs_.emplace(++lastPoolJob_, PoolJob{std::move(completion), finished});
  // The queue closes before this runtime goes, so a delivery posted later is dropped, not run.
  std::shared_ptr<MainThreadQueue> queue = Context::Current().mainThreadQueue();
  pool_->Post([this, queue, finished, work = std::move(work)] {
    work();
    finished->store(true, std::memory_order_release);
    queue->Post([this] { DeliverFinishedPoolJobs(); });
  });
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
