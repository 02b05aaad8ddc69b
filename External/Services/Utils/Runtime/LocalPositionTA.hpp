#pragma once

#include "External/Services/Utils/Runtime/TweenAdaptivePositionEntity.hpp"

namespace Quillon::Services::Utils {

// Moves the local position; runs its own finish callback when the move completes.
class LocalPositionTA : public detail::TweenAdaptivePositionEntity<LocalPositionTA> {
 public:
  void Update() override;
};

}  // namespace Quillon::Services::Utils
