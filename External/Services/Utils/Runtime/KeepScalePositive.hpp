#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/TransformKeeper.hpp"

namespace Quillon::Services::Utils {

// Negates each local scale axis whose world scale is negative, every frame, so the object never shows
// mirrored.
class KeepScalePositive final : public TransformKeeper {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "KeepScalePositive";

  void Update() override;
};

}  // namespace Quillon::Services::Utils
