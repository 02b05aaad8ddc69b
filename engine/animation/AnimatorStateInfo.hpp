#pragma once
#include <cstdint>
#include <string_view>

namespace Engine {

// What an animator layer plays at the moment of the query. A value type.
struct AnimatorStateInfo {
  int32_t fullPathHash = 0;   // of "Layer.State"
  int32_t shortNameHash = 0;  // of "State"
  float length = 0;           // seconds of the state
  // Time in the state over its length: the whole part counts the loops done.
  float normalizedTime = 0;
  float speed = 1;  // the state's speed
  float speedMultiplier = 1;
  bool loop = false;

  // The state's name or its "Layer.State" path.
  bool IsName(std::string_view name) const;
};

}  // namespace Engine
