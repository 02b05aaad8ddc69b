/*
 * Passes the component's one field, its price, to the field visitor.
 */
#include "game/PriceObject.hpp"

#include "engine/data/FieldVisitor.hpp"

void PriceObject::VisitFields(Engine::FieldVisitor& v) { v("m_Price", m_Price); }
