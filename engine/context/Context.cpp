#include "engine/context/Context.hpp"

#include <mutex>

#include "engine/console/Console.hpp"
#include "engine/context/MainThread.hpp"
#include "support/Exceptions.hpp"
#include "support/MainThread.hpp"

namespace Engine {
namespace {

std::atomic<uint64_t> nextGeneration{1};  // 0 is what an unresolved PerEngine holds
std::atomic<uint32_t> nextSlot{0};

// What other threads read about the current context. Never destroyed: workers may post during exit.
struct Published {
  std::mutex mutex;
  std::shared_ptr<MainThreadQueue> queue;
  std::atomic<std::thread::id> mainThread{};
};
Published& ThePublished() {
  static Published* published = new Published;
  return *published;
}

std::atomic<std::thread::id> programMainThread{};

void RecordProgramMainThread() {
  std::thread::id none{};
  programMainThread.compare_exchange_strong(none, std::this_thread::get_id());
}

// Static initialisation runs on the program's main thread.
[[maybe_unused]] const bool recordedAtStart = (RecordProgramMainThread(), true);

}  // namespace

std::atomic<Context*> Context::current_{nullptr};
int Context::ending_ = 0;

Context::Context(std::thread::id mainThread)
    : generation_(nextGeneration.fetch_add(1)), mainThreadId_(mainThread), queue_(std::make_shared<MainThreadQueue>()) {
  Support::SetMainThreadCheck(&IsMainThread);
}

Context::~Context() { End(); }

Context& Context::Default() {
  // Never destroyed: its state lives until the process exits, and static destructors may still use it.
  static Context* context = [] {
    auto* made = new Context(ProgramMainThread());
    std::lock_guard lock(ThePublished().mutex);
    if (!current_.load(std::memory_order_acquire)) made->Publish();
    return made;
  }();
  return *context;
}

std::unique_ptr<Context> Context::Begin() {
  RecordProgramMainThread();
  Default();  // made first, so that it is there to publish again when this one ends
  std::unique_ptr<Context> context(new Context(std::this_thread::get_id()));
  std::lock_guard lock(ThePublished().mutex);
  context->previous_ = current_.load(std::memory_order_acquire);
  current_.store(context.get(), std::memory_order_release);
  context->Publish();
  return context;
}

void Context::Publish() const {
  Published& published = ThePublished();
  published.queue = queue_;
  published.mainThread.store(mainThreadId_, std::memory_order_release);
}

std::shared_ptr<MainThreadQueue> Context::CurrentQueue() {
  Published& published = ThePublished();
  {
    std::lock_guard lock(published.mutex);
    if (published.queue) return published.queue;
  }
  Default();
  std::lock_guard lock(published.mutex);
  return published.queue;
}

bool Context::OnMainThread() {
  std::thread::id main = ThePublished().mainThread.load(std::memory_order_acquire);
  return (main == std::thread::id{} ? ProgramMainThread() : main) == std::this_thread::get_id();
}

std::thread::id Context::ProgramMainThread() {
  RecordProgramMainThread();
  return programMainThread.load();
}

void Context::RefuseOffMainThread() {
  throw Support::InvalidOperationException(
      "Per-engine state belongs to the main thread; other threads hand work over with PostToMainThread.");
}

void Context::End() {
  if (ended_) return;
  if (this == &Default()) throw Support::InvalidOperationException("The default engine context never ends.");
  ended_ = true;
  RunEndedHooks();  // still current, so hooks see this context's state
  queue_->Close();
  Context& fallback = Default();
  {
    std::lock_guard lock(ThePublished().mutex);
    if (current_.load(std::memory_order_acquire) == this) {
      current_.store(previous_, std::memory_order_release);
      (previous_ ? *previous_ : fallback).Publish();
    } else {  // a later context is still current: unlink this one from the chain below it
      for (Context* c = current_.load(std::memory_order_acquire); c; c = c->previous_)
        if (c->previous_ == this) {
          c->previous_ = previous_;
          break;
        }
    }
  }
  ++ending_;
  DestroySlots();
  --ending_;
}

void Context::OnContextEnded(std::function<void()> fn) {
  if (fn) Current().endedHooks_.push_back(std::move(fn));
}

void Context::RunEndedHooks() {
  // By index: a hook may register further hooks, which run in this same pass.
  for (size_t i = 0; i < endedHooks_.size(); ++i) {
    std::function<void()> hook = std::move(endedHooks_[i]);
    try {
      hook();
    } catch (...) {
      Console::Exception(Support::ExceptionRef::Current());
    }
  }
  endedHooks_.clear();
}

void Context::DestroySlots() {
  std::vector<Slot> slots;
  std::vector<uint32_t> order;
  slots.swap(slots_);
  order.swap(creationOrder_);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Slot& slot = slots[*it];
    slot.destroy(slot.object);
  }
}

uint32_t Context::AllocateSlot() { return nextSlot.fetch_add(1); }

void Context::StoreSlot(uint32_t slot, SlotObject object) {
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  creationOrder_.push_back(slot);
  void (*destroy)(void*) = object.get_deleter();
  slots_[slot] = {object.release(), destroy};
}

}  // namespace Engine
