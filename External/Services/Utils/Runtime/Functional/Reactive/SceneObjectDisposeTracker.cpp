/*
 * Ties the disposal of tracked items to a scene object's destruction. Track either stores an item
 * in the DisposableTracker or, once the end has run, disposes it on the spot. The component and
 * the child it may plant share one Ending, so either destroy hook empties the same tracker and
 * sets the same flag. View offers this behaviour through a shared pointer that stays usable after
 * the component is gone.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/SceneObjectDisposeTracker.hpp"

#include <exception>
#include <utility>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "support/ExceptionRef.hpp"
#include "support/Exceptions.hpp"

namespace Fablet::core::reactive {

namespace {

// An item that arrives after the object's destruction has nobody left to dispose it later.
void DisposeNow(const std::shared_ptr<Support::IDisposable>& disposable) {
  try {
    // The null check sits inside the try, so whatever it throws is logged like a failing Dispose
    // and does not reach the code that called Track.
    Support::NotNull(disposable)->Dispose();
  } catch (const std::exception&) {
    Log::Exception(Support::ExceptionRef::Current());
  } catch (...) {
    Log::Exception(Support::ExceptionRef::Make<Support::Exception>("Unknown exception"));
  }
}

}  // namespace

// Disposes the component's tracker, from its own destroy hook or from the planted child's, and
// remembers that it did.
class SceneObjectDisposeTracker::Ending final : public virtual Support::IDisposable {
 public:
  explicit Ending(std::shared_ptr<DisposableTracker> tracker) : tracker_(std::move(tracker)) {}
  void Dispose() override {
    // Set before the tracker is disposed: an item tracked by one of the disposals then running is
    // disposed at once and does not enter a table being emptied.
    ended = true;
    tracker_->Dispose();
  }
  bool ended = false;

 private:
  std::shared_ptr<DisposableTracker> tracker_;
};

class SceneObjectDisposeTracker::View final : public ITracker {
 public:
  View(Engine::Handle<SceneObjectDisposeTracker> owner, std::shared_ptr<DisposableTracker> tracker)
      : owner_(std::move(owner)), tracker_(std::move(tracker)) {}
  void Track(std::shared_ptr<Support::IDisposable> disposable) override {
    if (SceneObjectDisposeTracker* owner = owner_.get())
      owner->Track(std::move(disposable));
    else
      DisposeNow(disposable);
  }
  void Untrack(const std::shared_ptr<Support::IDisposable>& a) override { tracker_->Untrack(a); }

 private:
  Engine::Handle<SceneObjectDisposeTracker> owner_;
  std::shared_ptr<DisposableTracker> tracker_;
};

// The tracker is declared before ending_ and asTracker_, so it exists when both are built from it.
SceneObjectDisposeTracker::SceneObjectDisposeTracker()
    : tracker(DisposableTracker::New(
          data::CallerData{"tracker", "./External/Services/Utils/Runtime/Functional/Reactive/SceneObjectDisposeTracker", 10})),
      ending_(std::make_shared<Ending>(tracker)),
      asTracker_(std::make_shared<View>(Engine::Handle<SceneObjectDisposeTracker>(this), tracker)) {}

void SceneObjectDisposeTracker::Track(std::shared_ptr<Support::IDisposable> disposable) {
  if (ending_->ended) {
    DisposeNow(disposable);
    return;
  }
  if (!disposeWillBeCalled_) {
    // Active at the scene root, so its tracker wakes inside AddComponent; moving it under the
    // never-woken object does not undo that.
    Engine::GameObject* hack = Engine::GameObject::Create("SceneObjectDisposeTrackerHack");
    auto* child = hack->AddComponent<SceneObjectDisposeTracker>();
    hack->transform()->SetParent(transform());
    child->tracker->SetCallerInfo(data::CallerData{tracker->callerMemberName(), tracker->callerFilePath(),
                                                   tracker->callerLineNumber()});
    // The child's Awake has already set its own disposeWillBeCalled_ inside AddComponent, so this
    // call stores the Ending and plants no further child.
    child->Track(ending_);
    disposeWillBeCalled_ = true;
  }
  tracker->Track(std::move(disposable));
}

void SceneObjectDisposeTracker::Untrack(const std::shared_ptr<Support::IDisposable>& a) { tracker->Untrack(a); }

void SceneObjectDisposeTracker::SetCallerInfo(data::CallerData caller) { tracker->SetCallerInfo(caller); }

void SceneObjectDisposeTracker::Awake() { disposeWillBeCalled_ = true; }

void SceneObjectDisposeTracker::OnDestroy() { ending_->Dispose(); }

}  // namespace Fablet::core::reactive
