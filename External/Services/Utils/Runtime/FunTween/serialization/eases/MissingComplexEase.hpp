#pragma once

#include "External/Services/Utils/Runtime/FunTween/Ease.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases::detail {

// What a complex stored ease without its complex object resolves to: logs one error, gives linear.
Ease MissingComplexEase();

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases::detail
