#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/AdvancedComponent.hpp"

namespace Quillon::Services::Utils {

// Base of the components that keep a legacy animation component switched on only while it moves.
class OptiAnimationBase : public AdvancedComponent {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "OptiAnimationBase";
};

}  // namespace Quillon::Services::Utils
