/*
 * Scales the turn by frame time, so a speed of 90 gives a quarter turn per second.
 */
#include "game/RotatingElement.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"

void RotatingElement::Update() { transform()->Rotate(0, 0, m_Speed * Engine::Time::deltaTime()); }

void RotatingElement::VisitFields(Engine::FieldVisitor& v) { v("m_Speed", m_Speed); }
