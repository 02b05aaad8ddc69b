#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"

// Marks the keyboard's key collider; it has no behaviour.
class SynthesizerCollider : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "SynthesizerCollider";
};
