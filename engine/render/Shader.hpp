#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// Shader property names as ids.
class Shader {
 public:
  // The id of a property name: the same name gives the same id for the whole process, on any thread.
  static int32_t PropertyToID(std::string_view name);
  // The name an id was made from; empty for an id PropertyToID never gave.
  static std::string PropertyName(int32_t id);
};

}  // namespace Engine
