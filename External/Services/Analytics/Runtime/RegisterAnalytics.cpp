/*
 * Makes the analytics manager, the remote-config initializer and the zone reporter known to a
 * component registry. The zone reporter's name carries its namespace, while the other two are
 * registered under the bare class name.
 */
#include "External/Services/Analytics/Runtime/RegisterAnalytics.hpp"

#include "External/Services/Analytics/Runtime/AnalyticsManager.hpp"
#include "External/Services/Analytics/Runtime/InitRemoteConfig.hpp"
#include "External/Services/Bindings/Runtime/AnalyticsZoneReporter.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterAnalyticsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<AnalyticsManager>("AnalyticsManager");
  registry.Register<InitRemoteConfig>("InitRemoteConfig");
  registry.Register<Quillon::Services::Utils::Components::AnalyticsZoneReporter>(
      "Quillon.Services.Utils.Components.AnalyticsZoneReporter");
}
