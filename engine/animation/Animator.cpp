/*
 * Runs one state machine per layer over the data of a controller. Rebind copies the parameter
 * defaults into values_ and the start states into layers_, in the controller's order, so the
 * controller's indices fit both lists while Bound() holds. Each step moves a layer's time, sends
 * the events it crossed and then tries the transitions, whose conditions read the values set by
 * callers. After a disable that resets the layers, shown_ keeps the old ones for the methods that
 * report the current state.
 */
#include "engine/animation/Animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatorHash.hpp"
#include "engine/animation/PlaybackTime.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "support/Format.hpp"

namespace Engine {

namespace {

using Type = AnimatorControllerParameterType;

}  // namespace

int32_t Animator::StringToHash(std::string_view name) { return AnimatorHash(name); }

void Animator::VisitFields(FieldVisitor& v) {
  v("controller", controller_);
  v("speed", speed_);
  v("keepStateOnDisable", keepStateOnDisable_);
}

// Setting the same controller again also resets all parameters and layers.
void Animator::set_runtimeAnimatorController(AnimatorController* controller) {
  controller_ = controller;
  Rebind();
}

void Animator::Awake() { Rebind(); }

void Animator::OnEnable() {
  // Catches a controller_ that changed without the setter, such as through VisitFields. With the
  // same controller nothing is reset, so parameters set while disabled stay.
  if (bound_ != controller_) Rebind();
  shown_.clear();
  Playback::current().Join(Playback::Track::Animators, *this, *this);
}

void Animator::OnDisable() {
  Playback::current().Leave(*this);
  if (keepStateOnDisable_) return;
  // Reset now rather than when enabled again: components enabled with it, before or after it in
  // component order, send their parameters in their OnEnable, and those must stay. What it showed
  // stays readable until then, as a disabled animator leaves its pose.
  std::vector<LayerState> shown = layers_;
  // Rebind clears shown_, so the layers are copied before it and stored after it.
  Rebind();
  shown_ = std::move(shown);
}

// Each parameter gets one Value at its own index, with all three defaults filled in; its type
// decides which one is used. Without a controller both lists stay empty.
void Animator::Rebind() {
  bound_ = controller_;
  shown_.clear();
  values_.clear();
  layers_.clear();
  if (!controller_) return;
  for (const AnimatorControllerParameter& p : controller_->parameters())
    values_.push_back(Value{p.defaultFloat, p.defaultInt, p.defaultBool});
  for (const AnimatorController::Layer& layer : controller_->layers())
    layers_.push_back(LayerState{layer.defaultState, 0, layer.defaultWeight, false});
}

// False without a controller, and also when controller_ changed since the last Rebind: values_ and
// layers_ then still have the old sizes and must not be indexed with the new controller.
bool Animator::Bound() const { return controller_ && bound_ == controller_; }

// The lookup for writers: it warns and returns null when unbound, for an unknown hash or for
// another type, so SetFloat on an int parameter changes nothing. The pointer goes into values_ and
// is valid only until the next Rebind.
Animator::Value* Animator::Slot(int32_t id, Type type, std::string_view operation) {
  if (!Bound()) {
    Console::Warning(Support::Format("{0}: the animator has no controller.", operation), ToString());
    return nullptr;
  }
  int32_t index = controller_->ParameterIndex(id);
  if (index < 0) {
    Console::Warning(Support::Format("{0}: the parameter with hash {1} does not exist.", operation, id), ToString());
    return nullptr;
  }
  const AnimatorControllerParameter& p = controller_->parameters()[static_cast<size_t>(index)];
  if (p.type != type) {
    Console::Warning(Support::Format("{0}: the parameter \"{1}\" is a {2}.", operation, p.name, p.type), ToString());
    return nullptr;
  }
  return &values_[static_cast<size_t>(index)];
}

// The lookup for readers fails silently, and the getters then return false or 0.
const Animator::Value* Animator::Slot(int32_t id, Type type) const {
  if (!Bound()) return nullptr;
  int32_t index = controller_->ParameterIndex(id);
  if (index < 0 || controller_->parameters()[static_cast<size_t>(index)].type != type) return nullptr;
  return &values_[static_cast<size_t>(index)];
}

void Animator::SetBool(int32_t id, bool value) {
  if (Value* slot = Slot(id, Type::Bool, "SetBool")) slot->b = value;
}
bool Animator::GetBool(int32_t id) const {
  const Value* slot = Slot(id, Type::Bool);
  // A trigger can be read as a bool, though SetBool does not accept one.
  if (!slot) slot = Slot(id, Type::Trigger);
  return slot && slot->b;
}
void Animator::SetInteger(int32_t id, int32_t value) {
  if (Value* slot = Slot(id, Type::Int, "SetInteger")) slot->i = value;
}
int32_t Animator::GetInteger(int32_t id) const {
  const Value* slot = Slot(id, Type::Int);
  return slot ? slot->i : 0;
}
void Animator::SetFloat(int32_t id, float value) {
  if (Value* slot = Slot(id, Type::Float, "SetFloat")) slot->f = value;
}
float Animator::GetFloat(int32_t id) const {
  const Value* slot = Slot(id, Type::Float);
  return slot ? slot->f : 0.0f;
}
// The trigger stays set until a transition that tests it is taken, ResetTrigger clears it or
// Rebind restores the default. Setting it twice before that counts once.
void Animator::SetTrigger(int32_t id) {
  if (Value* slot = Slot(id, Type::Trigger, "SetTrigger")) slot->b = true;
}
void Animator::ResetTrigger(int32_t id) {
  if (Value* slot = Slot(id, Type::Trigger, "ResetTrigger")) slot->b = false;
}

std::vector<AnimatorControllerParameter> Animator::parameters() const {
  if (!Bound()) return {};
  return controller_->parameters();
}

int32_t Animator::layerCount() const { return Bound() ? static_cast<int32_t>(layers_.size()) : 0; }

// Covers the unbound case too, since layerCount() is then 0, so callers may use controller_ after
// this check alone.
bool Animator::ValidLayer(int32_t layer) const { return layer >= 0 && layer < layerCount(); }

std::string Animator::GetLayerName(int32_t layer) const {
  return ValidLayer(layer) ? controller_->layers()[static_cast<size_t>(layer)].name : std::string();
}

int32_t Animator::GetLayerIndex(std::string_view layerName) const {
  for (int32_t i = 0; i < layerCount(); ++i)
    if (controller_->layers()[static_cast<size_t>(i)].name == layerName) return i;
  return -1;
}

float Animator::GetLayerWeight(int32_t layer) const {
  return ValidLayer(layer) ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int32_t layer, float weight) {
  if (!ValidLayer(layer)) {
    Console::Error(Support::Format("SetLayerWeight: invalid layer index {0}.", layer), ToString());
    return;
  }
  layers_[static_cast<size_t>(layer)].weight = weight;
}

bool Animator::HasState(int32_t layer, int32_t stateId) const {
  return ValidLayer(layer) && controller_->StateIndex(layer, stateId) >= 0;
}

const AnimatorController::State& Animator::StateOf(int32_t layer) const { return StateOf(layer, layers_); }

const AnimatorController::State& Animator::StateOf(int32_t layer, const std::vector<LayerState>& layers) const {
  const LayerState& l = layers[static_cast<size_t>(layer)];
  return controller_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(l.state)];
}

const std::vector<Animator::LayerState>& Animator::Shown() const { return shown_.empty() ? layers_ : shown_; }

void Animator::SwitchTo(int32_t layer, int32_t state, float normalizedTime) {
  LayerState& l = layers_[static_cast<size_t>(layer)];
  // Must come before the time is worked out, because StateOf reads the length of the new state:
  // 0.5 in a state of 2 seconds becomes 1 second.
  l.state = state;
  l.timeNs = PlaybackNs(normalizedTime * StateOf(layer).length);
  l.inTransition = false;
}

void Animator::SwitchState(int32_t stateNameHash, int32_t layer, float normalizedTime, bool keepWhenPlaying,
                           std::string_view operation) {
  if (!Bound()) {
    Console::Warning(Support::Format("{0}: the animator has no controller.", operation), ToString());
    return;
  }
  // A negative layer searches all layers in order, and only the first one that has the state is
  // switched.
  int32_t first = layer < 0 ? 0 : layer, last = layer < 0 ? layerCount() - 1 : layer;
  if (layer >= layerCount()) {
    Console::Error(Support::Format("{0}: invalid layer index {1}.", operation, layer), ToString());
    return;
  }
  for (int32_t i = first; i <= last; ++i) {
    int32_t state = controller_->StateIndex(i, stateNameHash);
    if (state < 0) continue;
    // An infinite or NaN time means that none was given: Play then leaves a state that is already
    // current at its time, while CrossFade restarts it at 0.
    bool keep = std::isinf(normalizedTime) || std::isnan(normalizedTime);
    if (keep && keepWhenPlaying && layers_[static_cast<size_t>(i)].state == state)
      layers_[static_cast<size_t>(i)].inTransition = false;
    else
      SwitchTo(i, state, keep ? 0.0f : normalizedTime);
    return;
  }
  Console::Warning(Support::Format("{0}: the state with hash {1} could not be found.", operation, stateNameHash),
                   ToString());
}

void Animator::Play(int32_t stateNameHash, int32_t layer, float normalizedTime) {
  SwitchState(stateNameHash, layer, normalizedTime, true, "Play");
}

// Switches at once, without a blend; the duration is not used.
void Animator::CrossFade(int32_t stateNameHash, float /*normalizedTransitionDuration*/, int32_t layer,
                         float normalizedTimeOffset) {
  SwitchState(stateNameHash, layer, normalizedTimeOffset, false, "CrossFade");
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layer) const {
  if (!ValidLayer(layer)) {
    Console::Error(Support::Format("GetCurrentAnimatorStateInfo: invalid layer index {0}.", layer), ToString());
    return {};
  }
  const AnimatorController::State& state = StateOf(layer, Shown());
  // The time is not wrapped, so a looping state goes past 1: 3 seconds into a state of 2 seconds
  // gives 1.5.
  float normalized = PlaybackFraction(Shown()[static_cast<size_t>(layer)].timeNs, state.lengthNs);
  return AnimatorStateInfo{state.fullPathHash, state.nameHash, state.length, normalized, state.speed, 1.0f, state.loop};
}

bool Animator::IsInTransition(int32_t layer) const {
  return ValidLayer(layer) && Shown()[static_cast<size_t>(layer)].inTransition;
}

void Animator::SetStateForTest(int32_t layer, std::string_view state, float normalizedTime, bool inTransition) {
  if (!ValidLayer(layer)) throw ArgumentError("The animator has no such layer.", "layer");
  int32_t index = controller_->StateIndex(layer, StringToHash(state));
  if (index < 0) throw ArgumentError("The layer has no state \"" + std::string(state) + "\".", "state");
  SwitchTo(layer, index, normalizedTime);
  // Set last, because SwitchTo clears it.
  layers_[static_cast<size_t>(layer)].inTransition = inTransition;
}

void Animator::Advance(int64_t dtNs) {
  // While inPlayback_ is set the regular steps are ignored, and Update is what still moves the
  // time.
  if (!inPlayback_) Step(dtNs);
}

void Animator::Update(float deltaTime) { Step(PlaybackNs(deltaTime)); }

void Animator::Step(int64_t dtNs) {
  // Both conditions are asked again for each layer, since an event sent by the previous one may
  // have rebound or destroyed the animator.
  for (int32_t layer = 0; layer < layerCount() && alive(); ++layer) StepLayer(layer, dtNs);
}

void Animator::StepLayer(int32_t layer, int64_t dtNs) {
  const AnimatorController::State& state = StateOf(layer);
  // The layer is looked up by index each time instead of through a reference, because a receiver
  // of an event may cause a Rebind, which refills layers_.
  int32_t stateIndex = layers_[static_cast<size_t>(layer)].state;
  int64_t before = layers_[static_cast<size_t>(layer)].timeNs;
  int64_t now = before + ScaleNs(dtNs, speed_ * state.speed);
  layers_[static_cast<size_t>(layer)].timeNs = now;
  SendCrossedEvents(state.events, PlaybackSeconds(before), PlaybackSeconds(now), state.length, state.loop,
                    *gameObject());
  // An event may have switched the state, rebound the animator or disabled it.
  if (!ValidLayer(layer) || layers_[static_cast<size_t>(layer)].state != stateIndex ||
      layers_[static_cast<size_t>(layer)].timeNs != now)
    return;
  // Both times are fractions of this state's length, so they have a meaning only while the state
  // and time set above are still current.
  TryTransitions(layer, PlaybackFraction(before, state.lengthNs), PlaybackFraction(now, state.lengthNs));
}

bool Animator::Holds(const AnimatorController::Condition& condition) const {
  const Value& value = values_[static_cast<size_t>(condition.parameter)];
  bool isInt = controller_->parameters()[static_cast<size_t>(condition.parameter)].type == Type::Int;
  // Greater and Less work on ints and floats alike. Ints are compared as floats, which is exact up
  // to 16777216.
  float number = isInt ? static_cast<float>(value.i) : value.f;
  switch (condition.mode) {
    case AnimatorConditionMode::If: return value.b;
    case AnimatorConditionMode::IfNot: return !value.b;
    case AnimatorConditionMode::Greater: return number > condition.threshold;
    case AnimatorConditionMode::Less: return number < condition.threshold;
    case AnimatorConditionMode::Equals: return static_cast<float>(value.i) == condition.threshold;
    case AnimatorConditionMode::NotEqual: return static_cast<float>(value.i) != condition.threshold;
  }
  return false;
}

// Takes at most one transition per call, the first in the controller's order that is ready, so
// that order is the priority.
bool Animator::TryTransitions(int32_t layer, float before, float now) {
  const AnimatorController::Layer& data = controller_->layers()[static_cast<size_t>(layer)];
  const LayerState& current = layers_[static_cast<size_t>(layer)];
  bool loop = data.states[static_cast<size_t>(current.state)].loop;
  for (const AnimatorController::Transition& t : data.transitions) {
    if (t.from != AnimatorController::Transition::kAnyState && t.from != current.state) continue;
    // A looping state reaches an exit time below 1 once per loop, in the step that covers it; otherwise
    // the exit time holds from the step that reaches it on.
    if (t.hasExitTime) {
      bool reached;
      if (loop && t.exitTime < 1) {
        // The first point exitTime + k (k ≥ 0) at or after `before` lies inside this step.
        float k = std::max(0.0f, std::ceil(before - t.exitTime));
        // With exit time 0.75 and a step from 1.6 to 1.8, k is 1 and 1.75 lies inside. In the next
        // step, from 1.8 to 2.0, k is 2 and 2.75 does not. A point exactly at `now` is left to the
        // next step, which starts there, so it counts once.
        reached = t.exitTime + k < now;
      } else {
        reached = now >= t.exitTime;
      }
      if (!reached) continue;
    }
    // A transition without conditions holds at once, or as soon as its exit time is reached.
    bool holds = true;
    for (const AnimatorController::Condition& c : t.conditions) holds = holds && Holds(c);
    if (!holds) continue;
    // Triggers are used up only when the transition is taken, so a failed attempt leaves them set.
    // The values are shared by all layers, so a later layer no longer sees a trigger used here.
    for (const AnimatorController::Condition& c : t.conditions)
      if (controller_->parameters()[static_cast<size_t>(c.parameter)].type == Type::Trigger)
        values_[static_cast<size_t>(c.parameter)].b = false;
    // The new state starts at 0 and moves from the next step on; what the old state ran past its
    // exit time is dropped.
    SwitchTo(layer, t.to, 0.0f);
    return true;
  }
  return false;
}

}  // namespace Engine
