#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Behaviour.hpp"

namespace Fablet::core::concurrent {

// One fixed-step delay (ASync::WithDelayFixedUpdate): counts timeLeft down by the fixed step length
// and, once it is within 1e-5 of zero, runs act and destroys itself. The action runs at most once,
// even when it throws.
class ASyncFixedUpdateHelperBehaviour final : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.concurrent",
                                    typeName = "ASyncFixedUpdateHelperBehaviour";

  float timeLeft = 0.0f;
  std::function<void()> act;  // nothing happens while it is empty

  void FixedUpdate() override;
};

}  // namespace Fablet::core::concurrent
