#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/context/MainThreadQueue.hpp"

namespace Engine {

// The lifetime that mutable engine and system state belongs to. A process-default context exists
// without any World; a World (or a test, through ScopedContext) begins its own, which stays current
// until it ends. Contexts nest: ending one makes the one before it current again.
//
// Ending a context runs its ended hooks (in registration order, while it is still current), closes
// its main-thread queue, makes the previous context current and then destroys its PerEngine slots
// in reverse creation order. A slot touched after that is created anew in the current context.
//
// The default context's main thread is the program's main thread (the one that ran static
// initialisation), whichever thread first asks for the context. Other threads reach a context only
// through PostToMainThread and IsMainThread, which hold an owned reference to the current queue and
// never touch a context the main thread may be ending.
class Context {
 public:
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  // Ends the context if it has not ended yet.
  ~Context();

  // The current context; main thread only (a worker must not hold it: it may end at any time).
  static Context& Current() {
    Context* context = current_.load(std::memory_order_acquire);
    return context ? *context : Default();
  }
  static Context& Default();
  // Begins a fresh context on the calling thread, which becomes its main thread, and makes it current.
  static std::unique_ptr<Context> Begin();
  // The current context's queue, as an owned reference; safe from any thread.
  static std::shared_ptr<MainThreadQueue> CurrentQueue();
  // Whether the caller runs on the current context's main thread; safe from any thread.
  static bool OnMainThread();
  // The thread that ran static initialisation, or else the one that began the first context.
  static std::thread::id ProgramMainThread();
  // Throws InvalidOperationException: per-engine state was asked for off the main thread.
  [[noreturn]] static void RefuseOffMainThread();
  void End();

  // Registers fn to run when the current context ends. The default context never ends, so its hooks
  // never run.
  static void OnContextEnded(std::function<void()> fn);
  // True while a context is destroying its slots: code run from slot destructors can tell that the
  // state it would touch is going away.
  static bool isEnding() { return ending_ > 0; }

  // Unique per context and never reused, so a cached (generation, pointer) pair cannot go stale.
  uint64_t generation() const { return generation_; }
  bool ended() const { return ended_; }
  std::thread::id mainThreadId() const { return mainThreadId_; }
  const std::shared_ptr<MainThreadQueue>& mainThreadQueue() const { return queue_; }

  // PerEngine's storage; use PerEngine<T> rather than these.
  using SlotObject = std::unique_ptr<void, void (*)(void*)>;
  static uint32_t AllocateSlot();
  void* FindSlot(uint32_t slot) const { return slot < slots_.size() ? slots_[slot].object : nullptr; }
  void StoreSlot(uint32_t slot, SlotObject object);

 private:
  explicit Context(std::thread::id mainThread);
  // Makes this context the one workers see; under the publishing lock.
  void Publish() const;
  struct Slot {
    void* object = nullptr;
    void (*destroy)(void*) = nullptr;
  };
  void RunEndedHooks();
  void DestroySlots();

  static std::atomic<Context*> current_;
  static int ending_;

  uint64_t generation_;
  std::thread::id mainThreadId_;
  std::shared_ptr<MainThreadQueue> queue_;
  std::vector<std::function<void()>> endedHooks_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> creationOrder_;
  Context* previous_ = nullptr;  // the context that was current when this one began; null: the default
  bool ended_ = false;
};

}  // namespace Engine
