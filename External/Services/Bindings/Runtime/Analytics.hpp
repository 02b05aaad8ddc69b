#pragma once
#include <memory>

#include "External/Services/Bindings/Runtime/IAnalytics.hpp"

namespace Quillon::Services::Bindings::Analytics {

// The analytics entry point: the binding's instance, made on first read (which needs a World) and
// kept for the engine context. Main thread only.
const std::shared_ptr<IAnalytics>& instance();

}  // namespace Quillon::Services::Bindings::Analytics
