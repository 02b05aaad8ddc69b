#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/ActionAndDistance.hpp"
#include "game/ActionDelegate.hpp"
#include "game/ActionType.hpp"
#include "game/OrderedObject.hpp"

// An ordered object that takes touches: touch input calls its down, stay and up actions with the
// touch position in screen pixels, and a release within 0.5 s of the down is also a click. Other
// objects register extra events on it, keyed by themselves and with a reach; each action runs the
// closest registered event of its kind (at most one). The extra events of a scene object live in its
// first InteractableObject, whatever component registers them, so the actions of the other components
// find none. Main thread only.
class InteractableObject : public OrderedObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "InteractableObject";

  // An extra-event map (an addition): the targets in registration order, each once. A target that is
  // destroyed drops out of the map at its next use.
  using EventMap = std::vector<std::pair<Engine::Handle<Engine::GameObject>, ActionAndDistance>>;

  static constexpr float kClickSeconds = 0.5f;

  // Set while a holder carries the object.
  bool m_IsHolding = false;
  // The touch actions and extra events run only while set.
  bool m_CanInteract = true;
  // From a down to the next up; the same in every InteractableObject of the scene object.
  bool m_Pressed = false;
  // Scaled game time of the last down; 0 after an up.
  float m_PressedTime = 0;
  EventMap m_ExtraDownEvent;
  EventMap m_ExtraUpEvent;
  EventMap m_ExtraClickEvent;
  EventMap m_ExtraHoldEvent;
  // Written by other components (snappers clear it); the events here never read it.
  bool m_AutoDestructExtraEvent = true;

  // While m_CanInteract: pressed, the click timer restarted, and the closest Down event run (every
  // target counts, however far).
  virtual void ActionDown(Engine::Vector3 mousePosition);
  // While m_CanInteract: released, ActionClick when the down was less than 0.5 s ago, then the closest
  // Up event within reach whose target the line of sight reaches.
  virtual void ActionUp(Engine::Vector3 mousePosition);
  // While m_CanInteract: the closest Hold event within reach.
  virtual void ActionStay(Engine::Vector3 mousePosition);
  // While m_CanInteract: the closest Click event within reach.
  virtual void ActionClick(Engine::Vector3 mousePosition);

  // Registers g's action of the kind, unless g has one already (the first registration stays until
  // it is removed).
  void AddEvent(ActionType type, Engine::GameObject* g, ActionDelegate del, float distance);
  void RemoveEvent(ActionType type, Engine::GameObject* g);
  void RemoveAllEvents(ActionType type);
  void RemoveAllEvents();
  bool IsKeyExists(ActionType type, Engine::GameObject* g);
  // Writes m_CanInteract into every InteractableObject of the scene object and enables or disables
  // its 2D colliders, so that a disabled object is neither touched nor overlapped.
  void EnableInteraction(bool value);
  // Writes m_Pressed into every InteractableObject of the scene object.
  void SetPressed(bool value);
  // The action of the closest target of the map (a copy), or the empty action: the candidates are the
  // targets strictly nearer (in x and y) than their reach, or all with ignoreDistance; the nearest in
  // 3D wins, the earlier on a tie. With useRaycast a candidate whose line of sight meets another
  // 3D collider first is skipped.
  ActionDelegate GetClosestEvent(EventMap& dic, bool ignoreDistance, bool useRaycast);
  // The winner among the candidates, in their order, as GetClosestEvent chooses it; null when none.
  Engine::GameObject* GetClosestSceneObject(const EventMap& dic, const std::vector<Engine::GameObject*>& closeTargets,
                                            bool useRaycast);

  // The map of the kind in the first InteractableObject of this scene object (an addition).
  EventMap& EventsOf(ActionType type);

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  InteractableObject& FirstInteractable();
  // The closest event of this component's map (only the first component's holds any), run after it
  // was copied.
  void RunClosestEvent(EventMap& events, bool ignoreDistance, bool useRaycast);
};
