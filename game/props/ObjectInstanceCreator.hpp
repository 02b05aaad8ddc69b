#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "game/InteractableObject.hpp"

class ObjectInstanceLimiter;

// A shelf item that leaves a copy of itself in place when it is first taken: the copy (same name, not
// draggable) waits on the shelf for the next touch, the taken item is counted by its shelf's limiter
// and falls when released. Main thread only.
class ObjectInstanceCreator : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ObjectInstanceCreator";

  // The taken item's local rotation becomes the identity.
  bool m_ResetRotation = false;
  // Set once the item was taken (its copy stands on the shelf).
  bool m_Dublicated = false;
  // The shelf's limiter; found on the parent at the first take when unset.
  Engine::Handle<ObjectInstanceLimiter> m_Parent;

  // CreateInstance unless already taken, then the base down.
  void ActionDown(Engine::Vector3 mousePosition) override;
  // Leaves the copy on the shelf and counts this item as taken (overridden by the ice-cream creators).
  virtual void CreateInstance();

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  // The base creation: the copy left on the shelf, which it returns, and this item counted as taken.
  Engine::GameObject* LeaveCopy();
};
