#pragma once
#include "External/Services/Utils/Runtime/FetchType.hpp"
#include "External/Services/Utils/Runtime/InstanceComponent.hpp"
#include "engine/core/Routine.hpp"
#include "support/Delegate.hpp"
#include "support/Event.hpp"

// A scene-wide manager that runs its fetch routine at start and, once the subclass has set m_Status to
// Fetched, runs on the next frame step the callbacks that other code registered to wait for it. The
// status only moves forward: NotFetched, Fetched (set by the subclass), Finished (set by the step that
// calls OnFetched). A fetch that never reports Fetched leaves the callbacks waiting for ever.
template <class T>
class FetchInstanceComponent : public InstanceComponent<T> {
 public:
  // Starts the routine Fetch() gives on this component.
  void Start() override { this->StartRoutine(Fetch()); }

  // The fetch routine. The base waits one frame and ends without touching m_Status; subclasses set
  // m_Status to Fetched when their data is ready.
  virtual Engine::Routine Fetch() { co_yield nullptr; }

  // Runs the registered callbacks in registration order; one that throws stops the later ones.
  virtual void OnFetched() { m_Delegates.Invoke(); }

  // When m_Status is Fetched: sets Finished, then calls OnFetched.
  void Update() override {
    if (m_Status != FetchType::Fetched) return;
    m_Status = FetchType::Finished;
    OnFetched();
  }

  // An empty callback is ignored. Once the fetch is done (Fetched or Finished) the callback runs at
  // once and is not kept; before, it waits in m_Delegates for OnFetched.
  void RegisterRunAfterFetch(const Support::Delegate<void()>& d) {
    if (!d) return;
    if (m_Status != FetchType::NotFetched)
      d();
    else
      m_Delegates.Add(d);
  }

 protected:
  FetchType m_Status = FetchType::NotFetched;
  // Kept after OnFetched; later registrations no longer go here.
  Support::Event<> m_Delegates;
};
