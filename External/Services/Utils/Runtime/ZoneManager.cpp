/*
 * Keeps a list of zones sorted by area and, from a routine begun in Start, compares the zones
 * holding the target now with those of the previous check. The differences go out through
 * zoneActivationChanged, and activeZones carries the result over to the next check. FindZone
 * applies the same test on demand and relies on the sort order to return the smallest match.
 */
#include "External/Services/Utils/Runtime/ZoneManager.hpp"

#include <algorithm>

#include "engine/data/FieldVisitor.hpp"

namespace Quillon::Services::Utils::Components {
namespace {
bool Listed(const std::vector<Engine::Handle<Zone>>& set, const Engine::Handle<Zone>& zone) {
  return std::find(set.begin(), set.end(), zone) != set.end();
}
float Area(const Zone& zone) {
  const Engine::Rect area = zone.rect();
  return area.width() * area.height();
}
}  // namespace

void ZoneManager::AddZone(Zone& zone) {
  if (Listed(_zones, &zone)) return;
  _zones.emplace_back(&zone);
  SortZones();
}

void ZoneManager::RemoveZone(Zone& zone) { std::erase(_zones, Engine::Handle<Zone>(&zone)); }

void ZoneManager::SortZones() {
  std::sort(_zones.begin(), _zones.end(), [](const Engine::Handle<Zone>& a, const Engine::Handle<Zone>& b) {
    // Dereferences the handles without a null test, so every listed zone must still exist when the
    // list is sorted. Areas are taken at that moment: a zone resized later keeps its place until
    // the next sort.
    return Area(*a) < Area(*b);
  });
}

bool ZoneManager::Holds(const Zone& zone, Engine::Vector2 point) const {
  return zone.isActiveAndEnabled() && zone.Contains(point);
}

Functional::Option<Zone*> ZoneManager::FindZone(WorldPosition2D position) const {
  for (const Engine::Handle<Zone>& zone : _zones)
    if (zone && Holds(*zone, position.toVector())) return Functional::Option<Zone*>::Some(&*zone);
  return Functional::None::_;
}

Engine::Vector2 ZoneManager::position_editor() const {
  if (!_target) return Engine::Vector2{0, 0};
  const Engine::Vector3 position = _target->position();
  return {position.x, position.y};
}

void ZoneManager::Awake() { SortZones(); }

void ZoneManager::Start() { StartRoutine(CheckRoutine()); }

Engine::Routine ZoneManager::CheckRoutine() {
  while (true) {
    // Checks before the first wait, so zones the target already stands in are reported without a
    // second's delay.
    Check();
    co_yield wait;
  }
}

void ZoneManager::Check() {
  activeZonesTemp.clear();
  const Engine::Vector3 position = _target->position();
  for (const Engine::Handle<Zone>& zone : _zones)
    if (zone && Holds(*zone, {position.x, position.y})) activeZonesTemp.push_back(zone);
  // Both loops compare against the previous activeZones, so it may be replaced only after them. If
  // A and B were active and now B and C are, A is reported false, then C true, and B is not
  // reported.
  for (const Engine::Handle<Zone>& zone : activeZones)
    if (!Listed(activeZonesTemp, zone)) zoneActivationChanged.Push({zone, false});
  for (const Engine::Handle<Zone>& zone : activeZonesTemp)
    if (!Listed(activeZones, zone)) zoneActivationChanged.Push({zone, true});
  activeZones.assign(activeZonesTemp.begin(), activeZonesTemp.end());
}

void ZoneManager::OnDestroy() {
  // A zone destroyed before the manager (a scene's teardown) has no leaving report left to give.
  for (const Engine::Handle<Zone>& zone : activeZones)
    if (zone) zoneActivationChanged.Push({zone, false});
}

void ZoneManager::VisitFields(Engine::FieldVisitor& v) {
  Engine::Behaviour::VisitFields(v);
  v.Field("_target", _target);
  v.Field("_zones", _zones);
  v.Field("_gizmosWidth", _gizmosWidth);
}

}  // namespace Quillon::Services::Utils::Components
