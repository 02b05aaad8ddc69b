#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/IEnumerator.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RoutineHandle.hpp"

namespace Engine {

class Collider2D;

// A component that can be switched on and off, with the engine's hooks. Hooks are public virtuals and
// overrides must stay public: the component registry detects at compile time which per-frame hooks a
// type declares (FixedUpdate, Update, LateUpdate, OnGUI), and only those types sit in update lists.
class Behaviour : public Component {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Behaviour";

  bool enabled() const { return enabled_; }
  // Runs OnEnable/OnDisable only when isActiveAndEnabled changes.
  void set_enabled(bool value);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
  virtual void OnRectTransformDimensionsChange() {}
  virtual void OnTransformParentChanged() {}
  // Editor hooks: declared for the system's overrides, never called by the engine.
  virtual void Reset() {}
  virtual void OnDrawGizmos() {}
  virtual void OnDrawGizmosSelected() {}

  // The first step runs inside the call. On an object inactive in the hierarchy: a console error and
  // an empty handle.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(std::shared_ptr<IEnumerator> routine);
  // A routine method registered by name in the type's message table.
  RoutineHandle StartRoutine(std::string_view methodName, std::any value = {});
  void StopRoutine(const RoutineHandle& routine);
  // Stops every routine this behaviour started by that name.
  void StopRoutine(std::string_view methodName);
  void StopAllRoutines();

  // Delayed calls of a method registered by name, on scaled time, checked in the routine phase.
  // They run while this component exists, whether it is enabled or its object active.
  void Invoke(std::string_view methodName, float time);
  void InvokeRepeating(std::string_view methodName, float time, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view methodName);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view methodName) const;

 protected:
  Behaviour() = default;

 private:
  friend class Lifecycle;
  friend class RoutineScheduler;
  friend class DelayedCalls;

  RoutineHandle Launch(std::shared_ptr<IEnumerator> routine, std::string_view methodName);

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableSent_ = false;  // OnEnable delivered and not yet matched by OnDisable
  int32_t routineCount_ = 0;
  int32_t delayedCallCount_ = 0;
};

}  // namespace Engine
