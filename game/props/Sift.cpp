/*
 * Casts a ray below the pour on each held step and sprinkles the cone it meets. m_SiftAdded and
 * m_LastHit carry the state of a pass from one step to the next.
 */
#include "game/props/Sift.hpp"

#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "game/props/IceCream.hpp"

void Sift::ActionStay(Engine::Vector3 mousePosition) {
  Tomato::ActionStay(mousePosition);
  Engine::ParticleSystem* pour = m_Particles.get();
  Engine::Vector3 from = (pour ? pour->transform() : transform())->position();
  // With the pour at y 2.0 the ray runs from 1.75 down to 1.25.
  Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(Engine::Vector2(from.x, from.y - kRayDrop), Engine::Vector2::down,
                                                        kRayLength, m_MaskWater.value);
  if (!hit) return;
  auto* cone = hit.collider()->GetComponent<IceCream>();
  if (cone && !m_SiftAdded) {
    cone->AddSift(m_Color);
    m_LastHit = cone;
    m_SiftAdded = true;
  }
  // Moving straight from one cone to another only clears the flag here; the new cone is sprinkled
  // on the next step.
  if (cone != m_LastHit.get()) m_SiftAdded = false;
}

void Sift::VisitFields(Engine::FieldVisitor& v) {
  Tomato::VisitFields(v);
  v("m_Color", m_Color);
  v("m_MaskWater", m_MaskWater);
}
