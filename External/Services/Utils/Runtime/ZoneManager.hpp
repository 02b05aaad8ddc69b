#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Subject.hpp"
#include "External/Services/Utils/Runtime/WorldPosition2D.hpp"
#include "External/Services/Utils/Runtime/Zone.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/YieldInstruction.hpp"

namespace Quillon::Services::Utils::Components {

// Reports, once a second of game time from its start, which zones the target entered (true) and left
// (false). Within one check every leaving report comes before the entering ones, each group in zone list
// order. The target is required, and a zone is removed before it is destroyed. Main thread only.
class ZoneManager final : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils.Components", typeName = "ZoneManager";
  using Report = std::pair<Engine::Handle<Zone>, bool>;

  Functional::Subject<Report> zoneActivationChanged;

  void set_target(Engine::Handle<Engine::Transform> target) { _target = target; }
  // Appends and re-sorts; a zone already listed changes nothing. Counted from the next check on.
  void AddZone(Zone& zone);
  // Removes the zone when listed.
  void RemoveZone(Zone& zone);
  // Smallest rectangle area first; equal areas in no defined order.
  void SortZones();
  // The smallest listed zone holding the position that is active and enabled; none otherwise.
  Functional::Option<Zone*> FindZone(WorldPosition2D position) const;
  // The target's x and y, or zero without a target.
  Engine::Vector2 position_editor() const;
  const std::vector<Engine::Handle<Zone>>& zones() const { return _zones; }

  void Awake() override;
  void Start() override;
  // Every zone still active gets its leaving report.
  void OnDestroy() override;
  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  Engine::Routine CheckRoutine();
  void Check();
  bool Holds(const Zone& zone, Engine::Vector2 point) const;

  Engine::Handle<Engine::Transform> _target;
  std::vector<Engine::Handle<Zone>> _zones;
  float _gizmosWidth = 3;
  // Insertion-ordered sets, reused from check to check.
  std::vector<Engine::Handle<Zone>> activeZones;
  std::vector<Engine::Handle<Zone>> activeZonesTemp;
  Engine::WaitForSeconds wait{1.0f};
};

}  // namespace Quillon::Services::Utils::Components
