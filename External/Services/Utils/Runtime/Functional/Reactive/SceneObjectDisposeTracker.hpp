#pragma once
#include <memory>
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "engine/core/Behaviour.hpp"

namespace Fablet::core::reactive {

// A scene object's tracker (SceneObjectDisposeTrackerExts::AsDisposableTracker): everything tracked
// in it is disposed when the object is destroyed.
//
// The engine reports destruction only to components that have woken, and a component on an object
// that was never active has not. So the first Track on such a component plants an active child
// object, "SceneObjectDisposeTrackerHack", whose woken tracker carries the disposal: it is destroyed
// with the object. Items tracked once the object's destruction has run are disposed at once.
class SceneObjectDisposeTracker final : public Engine::Behaviour, public ITracker {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.reactive", typeName = "SceneObjectDisposeTracker";

  SceneObjectDisposeTracker();

  void Track(std::shared_ptr<Support::IDisposable> disposable) override;
  void Untrack(const std::shared_ptr<Support::IDisposable>& a) override;
  void SetCallerInfo(data::CallerData caller);
  // True once the component is sure that its destroy hook will run.
  bool disposeWillBeCalled() const { return disposeWillBeCalled_; }
  // Addition: the tracker as a shared ITracker, one object per component. It outlives the component:
  // what it gets after the object is gone is disposed at once.
  const std::shared_ptr<ITracker>& asTracker() const { return asTracker_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  class Ending;
  class View;

  std::shared_ptr<DisposableTracker> tracker;
  bool disposeWillBeCalled_ = false;
  std::shared_ptr<Ending> ending_;
  std::shared_ptr<ITracker> asTracker_;
};

}  // namespace Fablet::core::reactive
