#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CustomWait.hpp"
#include "support/Delegate.hpp"

namespace Engine {

// Work that completes at a later frame begin: a scene load or unload, a resource request. Held as a
// shared handle; yielded from a routine, it waits until isDone().
class AsyncOperation : public CustomWait {
 public:
  using Handler = Support::Delegate<void(AsyncOperation&)>;

  // `completed`: handlers run once, when the operation completes, in the order added; one added
  // after completion runs at once. Exceptions of a handler are logged and do not stop the others.
  class CompletedEvent {
   public:
    void Add(Handler handler);
    // Takes out the last registration of this delegate.
    void Remove(const Handler& handler);

   private:
    friend class AsyncOperation;
    explicit CompletedEvent(AsyncOperation& owner) : owner_(owner) {}
    AsyncOperation& owner_;
    std::vector<Handler> handlers_;
  };

  AsyncOperation() : completed(*this) {}
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;

  bool isDone() const { return isDone_; }
  // 0 until the work is done (0.9 while a finished load waits for activation), then 1.
  float progress() const { return progress_; }
  // A load whose activation is not allowed stops at progress 0.9 and holds back later loads.
  bool allowSceneActivation() const { return allowSceneActivation_; }
  void set_allowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
  // Why the operation failed; empty when it succeeded or is still running.
  const std::string& error() const { return error_; }

  bool keepWaiting() const override { return !isDone_; }

  CompletedEvent completed;

  // For the engine's producers.
  void SetProgress(float progress) { progress_ = progress; }
  // Marks the operation done (failed when the error is not empty) and runs the completed handlers.
  void Complete(std::string error = {}) {
    Finish(std::move(error));
    NotifyCompleted();
  }
  // The two halves of Complete, for producers that report between them (scene loads fire
  // sceneLoaded while isDone is already true).
  void Finish(std::string error = {});
  void NotifyCompleted();

 private:
  void Run(const Handler& handler);

  bool isDone_ = false;
  float progress_ = 0;
  bool allowSceneActivation_ = true;
  std::string error_;
};

}  // namespace Engine
