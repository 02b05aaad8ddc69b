#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/AnimatorStateInfo.hpp"
#include "engine/animation/Playback.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

namespace Engine {

// Runs an AnimatorController: a store of the controller's parameters and, per layer, the state
// played and its time. Nothing is posed. In phase 7 each layer's time advances by the scaled delta
// time × speed × the state's speed, the clip events crossed in that step call their methods on this
// object by name, and then at most one transition per layer fires, consuming the triggers its
// conditions read. Play and CrossFade switch at once. Disabling or deactivating an animator brings it
// back to the controller's defaults (unless keepStateOnDisable is set), so what is sent to it while it
// is off, and what components enabled with it send in their OnEnable whatever their order, holds once
// it is enabled again; until then its state info still shows the states it was left in, as a disabled
// animator keeps its pose. Unknown parameters, states or a missing controller are console warnings
// and change nothing; getters then give false, 0 or 0.
class Animator final : public Behaviour, public IAdvancing {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Animator";
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  static int32_t StringToHash(std::string_view name);

  AnimatorController* runtimeAnimatorController() const { return controller_.get(); }
  // Rebinds: parameters and layers take the controller's defaults.
  void set_runtimeAnimatorController(AnimatorController* controller);
  float speed() const { return speed_; }
  void set_speed(float value) { speed_ = value; }
  bool keepStateOnDisable() const { return keepStateOnDisable_; }
  void set_keepStateOnDisable(bool value) { keepStateOnDisable_ = value; }

  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int32_t id, bool value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  // Also reads whether a trigger is set.
  bool GetBool(int32_t id) const;
  void SetInteger(std::string_view name, int32_t value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int32_t id, int32_t value);
  int32_t GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int32_t GetInteger(int32_t id) const;
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int32_t id, float value);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int32_t id) const;
  // A trigger stays set until a transition reads it or ResetTrigger clears it.
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int32_t id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int32_t id);
  // The controller's parameters in its order, with their default values; empty without a controller.
  std::vector<AnimatorControllerParameter> parameters() const;
  int32_t parameterCount() const { return static_cast<int32_t>(parameters().size()); }

  // 0 without a controller.
  int32_t layerCount() const;
  std::string GetLayerName(int32_t layer) const;
  // -1 when no layer has the name.
  int32_t GetLayerIndex(std::string_view layerName) const;
  float GetLayerWeight(int32_t layer) const;
  void SetLayerWeight(int32_t layer, float weight);
  bool HasState(int32_t layer, int32_t stateId) const;

  // Switches the layer (-1: the first layer with the state) to the state named or hashed ("State" or
  // "Layer.State") at the normalized time; kKeepTime keeps the time when the state plays already, else
  // starts it at 0.
  void Play(std::string_view stateName, int32_t layer = -1, float normalizedTime = kKeepTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
  }
  void Play(int32_t stateNameHash, int32_t layer = -1, float normalizedTime = kKeepTime);
  // An instant switch, as Play; the state starts at normalizedTimeOffset (0 when kKeepTime).
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int32_t layer = -1,
                 float normalizedTimeOffset = kKeepTime) {
    CrossFade(StringToHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset);
  }
  void CrossFade(int32_t stateNameHash, float normalizedTransitionDuration, int32_t layer = -1,
                 float normalizedTimeOffset = kKeepTime);
  // While disabled, the state it was left in. An invalid layer is a console error and gives the empty
  // info.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer) const;
  // False unless SetStateForTest said otherwise; any switch ends it.
  bool IsInTransition(int32_t layer) const;

  // Playback mode: phase 7 leaves the animator alone; Update still steps it.
  void StartPlayback() { inPlayback_ = true; }
  void StopPlayback() { inPlayback_ = false; }
  // An addition: whether StartPlayback holds.
  bool IsInPlayback() const { return inPlayback_; }
  // Steps by deltaTime × speed now, as phase 7 does.
  using Behaviour::Update;
  void Update(float deltaTime);
  // Parameters, states, times and weights back to the controller's defaults.
  void Rebind();

  // Test hook: puts the layer into the state at the normalized time, in a transition or not.
  // Throws ArgumentError for an unknown layer or state.
  void SetStateForTest(int32_t layer, std::string_view state, float normalizedTime, bool inTransition);

  void VisitFields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Advance(int64_t dtNs) override;

 private:
  struct Value {
    float f = 0;
    int32_t i = 0;
    bool b = false;
  };
  struct LayerState {
    int32_t state = 0;
    int64_t timeNs = 0;  // in the state (PlaybackTime.hpp)
    float weight = 0;
    bool inTransition = false;
  };

  // The controller is alive and values_ and layers_ are made from it.
  bool Bound() const;
  // The parameter's value slot, or null after a warning.
  Value* Slot(int32_t id, AnimatorControllerParameterType type, std::string_view operation);
  const Value* Slot(int32_t id, AnimatorControllerParameterType type) const;
  bool ValidLayer(int32_t layer) const;
  const AnimatorController::State& StateOf(int32_t layer) const;
  const AnimatorController::State& StateOf(int32_t layer, const std::vector<LayerState>& layers) const;
  // The layers it shows: those it was left in while disabled, else the running ones.
  const std::vector<LayerState>& Shown() const;
  void SwitchTo(int32_t layer, int32_t state, float normalizedTime);
  void Step(int64_t dtNs);
  void StepLayer(int32_t layer, int64_t dtNs);
  bool Holds(const AnimatorController::Condition& condition) const;
  bool TryTransitions(int32_t layer, float before, float now);
  void SwitchState(int32_t stateNameHash, int32_t layer, float normalizedTime, bool keepWhenPlaying,
                   std::string_view operation);

  Handle<AnimatorController> controller_;
  float speed_ = 1;
  bool keepStateOnDisable_ = false;
  bool inPlayback_ = false;
  std::vector<Value> values_;
  std::vector<LayerState> layers_;
  Handle<AnimatorController> bound_;  // the controller values_ and layers_ were made from
  std::vector<LayerState> shown_;     // disabled and reset: the layers as they were; else empty
};

}  // namespace Engine
