#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"

// Rewinds every property tween of its object whenever it is disabled (the object switched off, or
// this component): each is set back to the start of its direction, applied there and enabled again,
// so that it plays from its beginning the next time the object is on. No state.
class ResetTween : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ResetTween";

  void OnDisable() override;
};
