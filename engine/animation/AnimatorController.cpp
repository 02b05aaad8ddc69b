/*
 * Turns a controller manifest in JSON into an AnimatorController, and looks up its parameters and
 * states by hash. Load hands the file's text to Parse, which reads the parameters first and then
 * the layers; within a layer the states come before the default state and the transitions, because
 * names are resolved to indexes as they are read. One ManifestReader passes through all the Read
 * functions and takes their failures. Reading goes on after a failure, and Report at the end
 * decides whether Parse returns the controller or null.
 */
#include "engine/animation/AnimatorController.hpp"

#include <algorithm>

#include "engine/animation/AnimatorHash.hpp"
#include "engine/animation/ManifestReader.hpp"
#include "engine/animation/PlaybackTime.hpp"
#include "engine/scenes/AssetKinds.hpp"

namespace Engine {

namespace {

using Json = nlohmann::json;
using Controller = AnimatorController;

// Keeps the manifest's order, since conditions store indexes into this list.
std::vector<AnimatorControllerParameter> ReadParameters(ManifestReader& reader, const Json& manifest) {
  std::vector<AnimatorControllerParameter> parameters;
  const Json* list = reader.Array(manifest, "parameters");
  if (!list) return parameters;
  for (const Json& element : *list) {
    const Json* entry = reader.Object(element, "parameter");
    if (!entry) break;
    AnimatorControllerParameter p;
    p.name = reader.Text(*entry, "name");
    p.nameHash = AnimatorHash(p.name);
    p.type = reader.Enum(*entry, "type", AnimatorControllerParameterType::Float);
    if (p.name.empty()) reader.Fail("a parameter has no \"name\"");
    // Compares hashes, not names, because ParameterIndex finds a parameter by hash alone: two
    // different names with the same hash would leave the second unreachable, so they fail here
    // too.
    for (const auto& other : parameters)
      if (other.nameHash == p.nameHash) reader.Fail("the parameter \"" + p.name + "\" is named twice");
    switch (p.type) {
      case AnimatorControllerParameterType::Float: p.defaultFloat = reader.Float(*entry, "default", 0); break;
      case AnimatorControllerParameterType::Int: p.defaultInt = reader.Int(*entry, "default", 0); break;
      case AnimatorControllerParameterType::Bool: p.defaultBool = reader.Bool(*entry, "default", false); break;
      // A trigger has no default, so a "default" entry on one is not read.
      case AnimatorControllerParameterType::Trigger: break;
    }
    parameters.push_back(std::move(p));
  }
  return parameters;
}

// A trigger fits only If, and a float only Greater and Less, so floats are never tested for exact
// equality.
bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
  using T = AnimatorControllerParameterType;
  switch (mode) {
    case AnimatorConditionMode::If: return type == T::Bool || type == T::Trigger;
    case AnimatorConditionMode::IfNot: return type == T::Bool;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less: return type == T::Int || type == T::Float;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual: return type == T::Int;
  }
  // Reached only by a value outside the named modes.
  return false;
}

// Resolves the parameter name to its index, so the whole parameter list must be read before any
// condition.
Controller::Condition ReadCondition(ManifestReader& reader, const Json& entry,
                                    const std::vector<AnimatorControllerParameter>& parameters) {
  Controller::Condition c;
  std::string name = reader.Text(entry, "parameter");
  c.mode = reader.Enum(entry, "mode", AnimatorConditionMode::If);
  c.threshold = reader.Float(entry, "threshold", 0);
  c.parameter = -1;
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) c.parameter = static_cast<int32_t>(i);
  if (c.parameter < 0) {
    reader.Fail("a condition names the missing parameter \"" + name + "\"");
    // Leaves -1 behind so that the index is not negative while the rest of the manifest is read.
    c.parameter = 0;
  } else if (!ModeFits(c.mode, parameters[static_cast<size_t>(c.parameter)].type)) {
    reader.Fail("the condition mode " + Support::EnumName(c.mode) + " does not fit the parameter \"" + name + "\"");
  }
  return c;
}

Controller::State ReadState(ManifestReader& reader, const Json& entry, const std::string& layerName) {
  Controller::State s;
  s.name = reader.Text(entry, "name");
  if (s.name.empty()) reader.Fail("a state of the layer \"" + layerName + "\" has no \"name\"");
  s.nameHash = AnimatorHash(s.name);
  // The state "Idle" in the layer "Base Layer" is hashed as "Base Layer.Idle", so the layer's name
  // must be known before its states are read.
  s.fullPathHash = AnimatorHash(layerName + "." + s.name);
  s.length = reader.Float(entry, "length", 1, true);
  s.lengthNs = PlaybackNs(s.length);
  s.loop = reader.Bool(entry, "loop", false);
  s.speed = reader.Float(entry, "speed", 1);
  // Needs s.length, so the length is read first.
  s.events = AnimationEvent::ReadList(reader, entry, s.length);
  return s;
}

// Gives the first state with exactly this name, or -1, which callers must handle before using it
// as an index.
int32_t FindState(const Controller::Layer& layer, const std::string& name) {
  for (size_t i = 0; i < layer.states.size(); ++i)
    if (layer.states[i].name == name) return static_cast<int32_t>(i);
  return -1;
}

Controller::Transition ReadTransition(ManifestReader& reader, const Json& entry, const Controller::Layer& layer,
                                      const std::vector<AnimatorControllerParameter>& parameters) {
  Controller::Transition t;
  if (entry.contains("from")) {
    std::string from = reader.Text(entry, "from");
    t.from = FindState(layer, from);
    // FindState's -1 equals kAnyState, so without this failure a misspelt "from" would turn into a
    // transition that leaves any state.
    if (t.from < 0) reader.Fail("a transition leaves the missing state \"" + from + "\"");
  }
  std::string to = reader.Text(entry, "to");
  t.to = FindState(layer, to);
  if (t.to < 0) {
    reader.Fail("a transition goes to the missing state \"" + to + "\"");
    t.to = 0;
  }
  // Presence is kept apart from the value: an "exitTime" of 0 still counts as an exit time, while
  // a missing one also reads as 0.
  t.hasExitTime = entry.contains("exitTime");
  t.exitTime = reader.Float(entry, "exitTime", 0, true);
  if (const Json* list = reader.Array(entry, "conditions"))
    for (const Json& element : *list)
      if (const Json* condition = reader.Object(element, "condition"))
        t.conditions.push_back(ReadCondition(reader, *condition, parameters));
  // Such a transition would have nothing to wait for.
  if (t.conditions.empty() && !t.hasExitTime) reader.Fail("a transition to \"" + to + "\" has neither conditions nor an exit time");
  return t;
}

Controller::Layer ReadLayer(ManifestReader& reader, const Json& entry, bool first,
                            const std::vector<AnimatorControllerParameter>& parameters) {
  Controller::Layer layer;
  // Only the first layer may omit its name; a later one gets the empty name and fails on the next
  // line.
  layer.name = reader.Text(entry, "name", first ? "Base Layer" : "");
  if (layer.name.empty()) reader.Fail("a layer has no \"name\"");
  layer.defaultWeight = reader.Float(entry, "weight", first ? 1.0f : 0.0f, true);
  if (const Json* list = reader.Array(entry, "states"))
    for (const Json& element : *list)
      if (const Json* state = reader.Object(element, "state")) {
        Controller::State s = ReadState(reader, *state, layer.name);
        // Checked before the push, or the state would find itself.
        if (FindState(layer, s.name) >= 0) reader.Fail("the state \"" + s.name + "\" is named twice");
        layer.states.push_back(std::move(s));
      }
  if (layer.states.empty()) reader.Fail("the layer \"" + layer.name + "\" has no state");
  if (entry.contains("defaultState")) {
    std::string name = reader.Text(entry, "defaultState");
    layer.defaultState = FindState(layer, name);
    if (layer.defaultState < 0) {
      reader.Fail("the default state \"" + name + "\" is missing");
      layer.defaultState = 0;
    }
  }
  if (const Json* list = reader.Array(entry, "transitions"))
    for (const Json& element : *list)
      if (const Json* transition = reader.Object(element, "transition"))
        layer.transitions.push_back(ReadTransition(reader, *transition, layer, parameters));
  // Any-state transitions are tried first, each group in list order.
  std::stable_partition(layer.transitions.begin(), layer.transitions.end(),
                        [](const Controller::Transition& t) { return t.from == Controller::Transition::kAnyState; });
  // For example, Idle to A, any to B, A to Idle, any to C becomes any to B, any to C, Idle to A, A
  // to Idle. Transitions hold state indexes, and the states do not move, so the reordering leaves
  // them valid.
  return layer;
}

}  // namespace

int32_t AnimatorController::ParameterIndex(int32_t nameHash) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].nameHash == nameHash) return static_cast<int32_t>(i);
  return -1;
}

// Accepts the hash of either "Idle" or "Base Layer.Idle" and returns the lowest matching index. A
// layer out of range, -1 included, gives -1; it does not search all layers.
int32_t AnimatorController::StateIndex(int32_t layer, int32_t nameOrFullPathHash) const {
  if (layer < 0 || layer >= static_cast<int32_t>(layers_.size())) return -1;
  const auto& states = layers_[static_cast<size_t>(layer)].states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].nameHash == nameOrFullPathHash || states[i].fullPathHash == nameOrFullPathHash)
      return static_cast<int32_t>(i);
  return -1;
}

const Support::Type& AnimatorController::GetType() const { return Support::TypeOf<AnimatorController>(); }

std::shared_ptr<AnimatorController> AnimatorController::Parse(const std::string& json, const std::string& source) {
  ManifestReader reader(source);
  const Json* manifest = reader.Parse(json);
  auto controller = std::make_shared<AnimatorController>();
  if (manifest) {
    controller->parameters_ = ReadParameters(reader, *manifest);
    // The layers_.empty() argument below is true only until the first layer is pushed, which gives
    // that layer its default name and weight.
    if (const Json* list = reader.Array(*manifest, "layers"))
      for (const Json& element : *list)
        if (const Json* layer = reader.Object(element, "layer"))
          controller->layers_.push_back(
              ReadLayer(reader, *layer, controller->layers_.empty(), controller->parameters_));
  }
  // A failure anywhere discards the whole controller, so callers never get a partly read one.
  if (!reader.Report()) return nullptr;
  return controller;
}

std::vector<std::shared_ptr<Object>> AnimatorController::Load(const AssetFile& file) {
  std::shared_ptr<AnimatorController> controller = Parse(file.bytes, file.contentPath);
  // An empty list tells the caller that nothing was loaded.
  if (!controller) return {};
  controller->set_name(file.name);
  return {controller};
}

}  // namespace Engine
