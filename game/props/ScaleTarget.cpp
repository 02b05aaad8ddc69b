/*
 * Moves the object's local scale a step nearer to its target on each update.
 */
#include "game/props/ScaleTarget.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"

void ScaleTarget::Update() {
  Engine::Transform* own = transform();
  // The frame time scales the step limit: speed 2 and a 0.02 s frame allow 0.04.
  own->set_localScale(Engine::Vector3::MoveTowards(own->localScale(), Engine::Vector3::one * m_Target,
                                                   m_Speed * Engine::Time::deltaTime()));
}

void ScaleTarget::VisitFields(Engine::FieldVisitor& v) {
  Engine::Behaviour::VisitFields(v);
  v("m_Target", m_Target);
  v("m_Speed", m_Speed);
}
