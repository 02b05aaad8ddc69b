/*
 * Hands out the analytics binding under its interface type. The pointer is cached per engine
 * context, so after the first call the binding is not asked again.
 */
#include "External/Services/Bindings/Runtime/Analytics.hpp"

#include "External/Services/Bindings/Runtime/Analytics.AnalyticsBinding.hpp"
#include "engine/context/PerEngine.hpp"

namespace Quillon::Services::Bindings::Analytics {

const std::shared_ptr<IAnalytics>& instance() {
  static Engine::PerEngine<std::shared_ptr<IAnalytics>> instance;
  std::shared_ptr<IAnalytics>& held = instance.Get();
  if (!held) held = AnalyticsBinding::instance();
  return held;
}

}  // namespace Quillon::Services::Bindings::Analytics
