#pragma once
#include <cstdint>
#include <string>

#include "engine/animation/AnimatorControllerParameterType.hpp"

namespace Engine {

// One parameter of a controller: its name and hash, its type and its default value. A value type.
struct AnimatorControllerParameter {
  std::string name;
  int32_t nameHash = 0;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int32_t defaultInt = 0;
  bool defaultBool = false;
};

}  // namespace Engine
