/*
 * Finds points on the standing line from the object's position. With no centre offset and width
 * 0.5, an object at (2, 1, 0) gives x 1.75, 2 and 2.25 for indices 0, 1 and 2.
 */
#include "game/ObjectBottom.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"

Engine::Vector3 ObjectBottom::GetPointByIndex(int32_t i) const {
  Engine::Vector3 center = transform()->position() + m_Center;
  Engine::Vector3 half(m_Width / 2.0f, 0, 0);
  switch (i) {
    case 0: return center - half;
    case 1: return center;
    case 2: return center + half;
    default: return Engine::Vector3::zero;
  }
}

void ObjectBottom::VisitFields(Engine::FieldVisitor& v) {
  v("m_Center", m_Center);
  v("m_Width", m_Width);
}
