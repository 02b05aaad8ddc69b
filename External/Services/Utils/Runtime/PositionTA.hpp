#pragma once

#include "External/Services/Utils/Runtime/TweenAdaptivePositionEntity.hpp"

namespace Quillon::Services::Utils {

// Moves the world position. Runs no finish callback of its own; the runner's still runs.
class PositionTA : public detail::TweenAdaptivePositionEntity<PositionTA> {
 public:
  void Update() override;
};

}  // namespace Quillon::Services::Utils
