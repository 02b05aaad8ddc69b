#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "game/InteractableObject.hpp"

class Cash;
class GravityObject;
namespace Engine {
class Transform;
}

// The register's drawer: a tap toggles the register; while open, a note released over it flies to
// "Reference" and stays there until it is picked up again, which scales it back and frees it. Main
// thread only.
class CashDrawer : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "CashDrawer";
  static constexpr float kMoveSeconds = 0.3f;

  // Mirrors the register.
  bool m_IsOpened = false;
  // "Reference": where notes go.
  Engine::Handle<Engine::Transform> m_TargetPosition;
  // Set by the register at its start.
  Engine::Handle<Cash> m_Cash;

  // Finds "Reference", then the ordered object's start.
  void Start() override;
  // The base click, then the register's.
  void ActionClick(Engine::Vector3 mousePosition) override;
  // While open, a note in reach is put away when released here.
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  void OnTriggerExit2D(Engine::Collider2D* other) override;
  // g flies to "Reference" (0.3 s), lies under the drawer and the coins sound.
  void MoveToDrawer(Engine::GameObject* g);
  // g scales back to unit size (0.3 s) and leaves the drawer for the scene's top level.
  void MoveOutOfDrawer(Engine::GameObject* g);

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  // The note's gravity object while the drawer is open; null for anything else.
  GravityObject* NoteInReach(Engine::Collider2D* other) const;
};
