#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEvent.hpp"
#include "engine/animation/AnimatorConditionMode.hpp"
#include "engine/animation/AnimatorControllerParameter.hpp"
#include "engine/core/Object.hpp"

namespace Engine {

struct AssetFile;

// The state machine an Animator runs: parameters in order, and layers of states with instant
// transitions and the events of each state's clip. An asset compared by identity, loaded from
// "*.controller.json":
//   {"parameters": [{"name": "Show", "type": "Trigger"}, {"name": "Speed", "type": "Float", "default": 1}],
//    "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "Idle",
//                "states": [{"name": "Idle", "length": 1, "loop": true, "speed": 1, "events": [...]}],
//                "transitions": [{"from": "Idle", "to": "Shown", "exitTime": 0.5,
//                                 "conditions": [{"parameter": "Show", "mode": "If"}]}]}]}
// A transition without "from" leaves any state. Defaults: the first state, length 1, speed 1, no
// loop, weight 1 on the first layer and 0 on the others.
class AnimatorController final : public Object {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "AnimatorController";

  struct Condition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int32_t parameter = 0;  // index into parameters()
    float threshold = 0;
  };
  struct Transition {
    static constexpr int32_t kAnyState = -1;
    int32_t from = kAnyState;  // a state index of the layer, or kAnyState
    int32_t to = 0;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 0;  // normalized time of the source state
  };
  struct State {
    std::string name;
    int32_t nameHash = 0;      // of the name
    int32_t fullPathHash = 0;  // of "Layer.State"
    float length = 1;          // seconds
    int64_t lengthNs = 0;      // the same in whole nanoseconds
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEvent> events;  // times in seconds of the state
  };
  struct Layer {
    std::string name;
    float defaultWeight = 0;
    int32_t defaultState = 0;
    std::vector<State> states;
    std::vector<Transition> transitions;  // any-state ones are tried first, then in list order
  };

  const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
  const std::vector<Layer>& layers() const { return layers_; }
  // -1 when absent.
  int32_t ParameterIndex(int32_t nameHash) const;
  int32_t StateIndex(int32_t layer, int32_t nameOrFullPathHash) const;

  const Support::Type& GetType() const override;

  // The controller of a manifest file; nothing, after a console error naming the file, when it is
  // broken (unknown parameter types, states or parameters named twice, a transition to a missing
  // state, a condition on a missing parameter or of the wrong mode for its type).
  static std::vector<std::shared_ptr<Object>> Load(const AssetFile& file);
  // The same from text, for controllers made in code; null after the console error.
  static std::shared_ptr<AnimatorController> Parse(const std::string& json, const std::string& source);

 private:
  std::vector<AnimatorControllerParameter> parameters_;
  std::vector<Layer> layers_;
};

}  // namespace Engine
