#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/TransformKeeper.hpp"

namespace Quillon::Services::Utils {

// Keeps the world (lossy) scale at one, every frame.
class KeepScaleIdentity final : public TransformKeeper {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "KeepScaleIdentity";

  void Update() override;
};

}  // namespace Quillon::Services::Utils
