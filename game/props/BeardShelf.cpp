/*
 * Tracks which beard lies on one place and reports changes to the shelves' controller. Entering
 * the trigger only registers an Up event; the release itself fills the place, and leaving removes
 * the event.
 */
#include "game/props/BeardShelf.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "game/BeardMount.hpp"
#include "game/props/BeardShelves.hpp"

void BeardShelf::OnTriggerEnter2D(Engine::Collider2D* other) {
  auto* beard = other ? other->GetComponent<BeardMount>() : nullptr;
  if (!beard) return;
  Engine::Handle<BeardShelf> self(this);
  Engine::Handle<Engine::GameObject> lying(beard->gameObject());
  beard->AddEvent(
      ActionType::Up, gameObject(),
      [self, lying] {
        if (!self || !lying) return;
        self->currentBeard = lying;
        if (self->m_ShelvesController) self->m_ShelvesController->SetShelfBusy(self->transform(), true);
      },
      kEventDistance);
}

void BeardShelf::OnTriggerExit2D(Engine::Collider2D* other) {
  auto* beard = other ? other->GetComponent<BeardMount>() : nullptr;
  if (!beard) return;
  beard->RemoveEvent(ActionType::Up, gameObject());
  // Another beard that is merely carried across doesn't free the place.
  if (currentBeard.get() != beard->gameObject()) return;
  // Cleared before the controller is told, because SetShelfBusy may at once lay a waiting beard
  // here and set currentBeard; clearing afterwards would lose it.
  currentBeard = nullptr;
  if (m_ShelvesController) m_ShelvesController->SetShelfBusy(transform(), false);
}

void BeardShelf::VisitFields(Engine::FieldVisitor& v) {
  v("m_ShelvesController", m_ShelvesController);
  v("currentBeard", currentBeard);
}
