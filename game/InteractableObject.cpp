/*
 * Each touch action checks m_CanInteract and passes its own map to RunClosestEvent, which filters
 * the targets by reach, picks the nearest and runs a copy of its callback. Registration goes
 * through EventsOf, which redirects to the first component's maps, while the actions read the maps
 * of the component they are called on. Both paths prune destroyed targets before using a map,
 * because the later steps dereference the keys. The pressed flag is shared by writing it to the
 * sibling components, but m_PressedTime stays with the component that got the down.
 */
#include "game/InteractableObject.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics3d/Physics.hpp"
#include "engine/physics3d/RaycastHit.hpp"
#include "support/Exceptions.hpp"

namespace {

constexpr float kZeroDirectionDistance = 0.00001f;

// Must run before keys are dereferenced: GetClosestEvent calls transform() on each target it
// measures, and a dead handle would give it null.
void PruneDeadKeys(InteractableObject::EventMap& map) {
  std::erase_if(map, [](const auto& entry) { return !entry.first; });
}

// The iterator it returns holds only until the map next changes; end() means g has no entry.
auto FindKey(InteractableObject::EventMap& map, Engine::GameObject* g) {
  return std::find_if(map.begin(), map.end(), [g](const auto& entry) { return entry.first.get() == g; });
}

}  // namespace

InteractableObject& InteractableObject::FirstInteractable() {
  InteractableObject* first = GetComponent<InteractableObject>();
  return first ? *first : *this;
}

// The reference points into the first component, so it must not be kept beyond that component's
// life.
InteractableObject::EventMap& InteractableObject::EventsOf(ActionType type) {
  InteractableObject& first = FirstInteractable();
  switch (type) {
    case ActionType::Down: return first.m_ExtraDownEvent;
    case ActionType::Up: return first.m_ExtraUpEvent;
    case ActionType::Click: return first.m_ExtraClickEvent;
    case ActionType::Hold: return first.m_ExtraHoldEvent;
  }
  // Reached only with a value outside the four kinds.
  throw Support::ExhaustiveMatchException(Support::EnumName(type));
}

void InteractableObject::ActionDown(Engine::Vector3 /*mousePosition*/) {
  if (!m_CanInteract) return;
  SetPressed(true);
  m_PressedTime = Engine::Time::time();
  RunClosestEvent(m_ExtraDownEvent, true, false);
}

// The click is judged before m_PressedTime is cleared, and its event runs before the Up event. A
// down at 10.0 s released at 10.4 s gives 0.4, below 0.5, so both run; released at 10.5 s, only
// the Up event does.
void InteractableObject::ActionUp(Engine::Vector3 mousePosition) {
  if (!m_CanInteract) return;
  SetPressed(false);
  if (Engine::Time::time() - m_PressedTime < kClickSeconds) ActionClick(mousePosition);
  m_PressedTime = 0;
  RunClosestEvent(m_ExtraUpEvent, false, true);
}

void InteractableObject::ActionStay(Engine::Vector3 /*mousePosition*/) {
  if (m_CanInteract) RunClosestEvent(m_ExtraHoldEvent, false, false);
}

void InteractableObject::ActionClick(Engine::Vector3 /*mousePosition*/) {
  if (m_CanInteract) RunClosestEvent(m_ExtraClickEvent, false, false);
}

// Holding the action by value lets the callback remove its own entry or clear the map while it
// runs.
void InteractableObject::RunClosestEvent(EventMap& events, bool ignoreDistance, bool useRaycast) {
  ActionDelegate action = GetClosestEvent(events, ignoreDistance, useRaycast);
  if (action) action();
}

// A second call for the same g and kind is dropped, even with a new action or distance; call
// RemoveEvent first to replace an entry.
void InteractableObject::AddEvent(ActionType type, Engine::GameObject* g, ActionDelegate del, float distance) {
  EventMap& map = EventsOf(type);
  PruneDeadKeys(map);
  if (FindKey(map, g) != map.end()) return;
  map.emplace_back(Engine::Handle<Engine::GameObject>(g), ActionAndDistance{std::move(del), distance});
}

void InteractableObject::RemoveEvent(ActionType type, Engine::GameObject* g) {
  EventMap& map = EventsOf(type);
  PruneDeadKeys(map);
  if (auto found = FindKey(map, g); found != map.end()) map.erase(found);
}

void InteractableObject::RemoveAllEvents(ActionType type) { EventsOf(type).clear(); }

void InteractableObject::RemoveAllEvents() {
  for (ActionType type : {ActionType::Down, ActionType::Up, ActionType::Click, ActionType::Hold}) RemoveAllEvents(type);
}

bool InteractableObject::IsKeyExists(ActionType type, Engine::GameObject* g) {
  EventMap& map = EventsOf(type);
  PruneDeadKeys(map);
  return FindKey(map, g) != map.end();
}

void InteractableObject::EnableInteraction(bool value) {
  for (InteractableObject* interactable : GetComponents<InteractableObject>()) interactable->m_CanInteract = value;
  for (Engine::Collider2D* collider : GetComponents<Engine::Collider2D>()) collider->set_enabled(value);
}

void InteractableObject::SetPressed(bool value) {
  // Setting flags calls nothing back, so one kept list serves every call.
  thread_local std::vector<InteractableObject*> interactables;
  gameObject()->GetComponents(interactables);
  for (InteractableObject* interactable : interactables) interactable->m_Pressed = value;
}

// Reach is measured in 2D and the winner is chosen in 3D. With a reach of 3, a target 2.9 away in
// x and y qualifies whatever its z, and one exactly 3 away does not.
ActionDelegate InteractableObject::GetClosestEvent(EventMap& dic, bool ignoreDistance, bool useRaycast) {
  PruneDeadKeys(dic);
  if (dic.empty()) return {};
  Engine::Vector2 here(transform()->position());
  std::vector<Engine::GameObject*> candidates;
  for (const auto& [target, event] : dic)
    if (ignoreDistance ||
        Engine::Vector2::Distance(here, Engine::Vector2(target->transform()->position())) < event.m_Distance)
      candidates.push_back(target.get());
  Engine::GameObject* winner = GetClosestSceneObject(dic, candidates, useRaycast);
  if (!winner) return {};
  return FindKey(dic, winner)->second.m_Action;
}

// A blocked target leaves best untouched, so a farther visible one can still win: blocked at 2 and
// visible at 5 gives the one at 5.
Engine::GameObject* InteractableObject::GetClosestSceneObject(const EventMap& /*dic*/,
                                                              const std::vector<Engine::GameObject*>& closeTargets,
                                                              bool useRaycast) {
  Engine::Vector3 here = transform()->position();
  float best = std::numeric_limits<float>::max();
  Engine::GameObject* winner = nullptr;
  for (Engine::GameObject* target : closeTargets) {
    Engine::Transform* targetTransform = target->transform();
    float d = Engine::Vector3::Distance(here, targetTransform->position());
    if (!(d < best)) continue;
    if (useRaycast) {
      Engine::Vector3 direction =
          d <= kZeroDirectionDistance ? Engine::Vector3::zero : (targetTransform->position() - here).normalized();
      Engine::RaycastHit hit;
      // The ray is only d long, so colliders behind the target do not count, and a ray that hits
      // nothing leaves the target eligible.
      if (Engine::Physics::Raycast(here, direction, hit, d) && hit.transform() != targetTransform) continue;
    }
    best = d;
    winner = target;
  }
  return winner;
}

// The pressed state and the event maps are not visited; they are filled at run time.
void InteractableObject::VisitFields(Engine::FieldVisitor& v) {
  OrderedObject::VisitFields(v);
  v("m_CanInteract", m_CanInteract);
  v("m_AutoDestructExtraEvent", m_AutoDestructExtraEvent);
}
