/*
 * Puts a distance test before the base snap and gives Hold its own hand-back, which ends in the
 * base Release.
 */
#include "game/SnapperHolderDistance.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Vector2.hpp"
#include "game/Snapper.hpp"

void SnapperHolderDistance::SnapDelegate(Snapper* go, bool withsound) {
  if (!go) return;
  Engine::Vector2 slot(transform()->position());
  // Depth is ignored and the limit itself is accepted: 3 across and 4 up counts as 5.
  if (Engine::Vector2::Distance(slot, Engine::Vector2(go->transform()->position())) > m_MinDistance) return;
  Engine::Handle<SnapperHolderDistance> self(this);
  Engine::Handle<Snapper> snapper(go);
  Hold(*go, withsound, [self, snapper] {
    if (!self || !snapper) return;
    snapper->EnableOrder(true);
    // Freed before Release, so OnReleased already sees m_HoldingObject false here.
    self->m_HoldingObject = false;
    self->Release(snapper.get());
  });
}

void SnapperHolderDistance::VisitFields(Engine::FieldVisitor& v) {
  SnapperHolder::VisitFields(v);
  v("m_MinDistance", m_MinDistance);
}
