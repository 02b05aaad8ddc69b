#pragma once
#include <memory>
#include <string_view>

#include "External/Services/Utils/Runtime/ZoneManager.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "support/IDisposable.hpp"

namespace Quillon::Services::Utils::Components {

// Measures the time spent in zones: from its creation on, every zone the zone manager's target enters
// or leaves starts or stops the measurement of the zone's name in the analytics facade. The zone
// manager is required when the component wakes.
class AnalyticsZoneReporter final : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils.Components",
                                    typeName = "AnalyticsZoneReporter";

  void set_zoneManager(Engine::Handle<ZoneManager> zoneManager) { _zoneManager = zoneManager; }

  void Awake() override;
  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  Engine::Handle<ZoneManager> _zoneManager;
  // Kept for good: the reports follow the zone manager for its whole life.
  std::shared_ptr<Support::IDisposable> subscription_;
};

}  // namespace Quillon::Services::Utils::Components
