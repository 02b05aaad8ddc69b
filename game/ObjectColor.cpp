/*
 * Passes the colour to a field visitor under its member name.
 */
#include "game/ObjectColor.hpp"

#include "engine/data/FieldVisitor.hpp"

void ObjectColor::VisitFields(Engine::FieldVisitor& v) { v("m_Color", m_Color); }
