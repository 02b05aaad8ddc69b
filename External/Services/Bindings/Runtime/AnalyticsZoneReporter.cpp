/*
 * Turns zone changes into time measurements: a zone becoming active starts the timer under its
 * name, and one becoming inactive stops it.
 */
#include "External/Services/Bindings/Runtime/AnalyticsZoneReporter.hpp"

#include "External/Services/Bindings/Runtime/Analytics.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Quillon::Services::Utils::Components {

void AnalyticsZoneReporter::Awake() {
  // The lambda captures nothing and looks the facade up on each report, so it does not depend on
  // this component.
  subscription_ = _zoneManager->zoneActivationChanged.Subscribe([](const ZoneManager::Report& report) {
    const auto& [zone, active] = report;
    Bindings::Analytics::instance()->LogEventTimeSpent(zone->zoneName(), active);
  });
}

void AnalyticsZoneReporter::VisitFields(Engine::FieldVisitor& v) {
  Engine::Behaviour::VisitFields(v);
  v.Field("_zoneManager", _zoneManager);
}

}  // namespace Quillon::Services::Utils::Components
