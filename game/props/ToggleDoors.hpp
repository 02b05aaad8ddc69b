#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/InteractableObject.hpp"

class TweenRotation;

// Cupboard doors that swing open or shut at each touch: a touch turns them between no rotation and
// m_OpenRotation with their rotation tween and a door sound. Main thread only.
class ToggleDoors : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ToggleDoors";

  // Euler degrees.
  Engine::Vector3 m_OpenRotation;
  // True at start: the doors stand at no rotation.
  bool m_IsOpened = true;
  // Its own rotation tween; taken from the object when unset.
  Engine::Handle<TweenRotation> m_OpenTween;

  void Start() override;
  // m_IsOpened flips, ToggleDoor with it, then the closest Click event; not the base down.
  void ActionDown(Engine::Vector3 mousePosition) override;
  // Open: from m_OpenRotation to none with Doors1; else from none to m_OpenRotation with Doors2.
  void ToggleDoor(bool open);

  void VisitFields(Engine::FieldVisitor& v) override;
};
