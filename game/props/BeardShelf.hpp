#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

class BeardShelves;
namespace Engine {
class Collider2D;
class GameObject;
}  // namespace Engine

// One place of the beard shelf: a beard released inside its trigger (within 1) lies here and makes
// the place busy; the beard it holds leaving the trigger frees it. Main thread only.
class BeardShelf : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "BeardShelf";

  static constexpr float kEventDistance = 1;

  Engine::Handle<BeardShelves> m_ShelvesController;
  // The beard lying on this place, or none.
  Engine::Handle<Engine::GameObject> currentBeard;

  // A beard (a BeardMount) entering registers an Up event keyed by the place.
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  // A beard leaving drops that event; the current beard leaving frees the place.
  void OnTriggerExit2D(Engine::Collider2D* other) override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
