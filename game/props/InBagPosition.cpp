/*
 * Exposes the position and rotation to the field visitor under their member names.
 */
#include "game/props/InBagPosition.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"

void InBagPosition::VisitFields(Engine::FieldVisitor& v) {
  v("m_Position", m_Position);
  v("m_Rotation", m_Rotation);
}
