#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"

namespace Fablet::core::concurrent {

// Only a host for routines, so that they live and die with the scene object it sits on.
class ASyncHelperBehaviourEmpty final : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.concurrent", typeName = "ASyncHelperBehaviourEmpty";
};

}  // namespace Fablet::core::concurrent
