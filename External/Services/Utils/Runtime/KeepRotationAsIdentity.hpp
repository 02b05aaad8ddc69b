#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/TransformKeeper.hpp"

namespace Quillon::Services::Utils {

// Keeps the world rotation at the identity, every frame.
class KeepRotationAsIdentity final : public TransformKeeper {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "KeepRotationAsIdentity";

  void Update() override;
};

}  // namespace Quillon::Services::Utils
