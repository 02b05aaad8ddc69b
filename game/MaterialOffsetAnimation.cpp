/*
 * Captures the material's starting offset once, then adds speed times frame time to it on each
 * update.
 */
#include "game/MaterialOffsetAnimation.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"

void MaterialOffsetAnimation::Start() {
  auto* renderer = GetComponent<Engine::Renderer>();
  if (!renderer || !renderer->sharedMaterial()) return;
  m_Material = renderer->material();
  offset = m_Material->mainTextureOffset();
}

void MaterialOffsetAnimation::Update() {
  if (!m_Material) return;
  offset += Engine::Vector2(m_XSpeed, m_YSpeed) * Engine::Time::deltaTime();
  // Only the written value wraps, while offset keeps the running sum: 2.25 is written as 0.25 and
  // −1.25 as −0.25.
  m_Material->set_mainTextureOffset({std::fmod(offset.x, 1.0f), std::fmod(offset.y, 1.0f)});
}

void MaterialOffsetAnimation::VisitFields(Engine::FieldVisitor& v) {
  v("m_XSpeed", m_XSpeed);
  v("m_YSpeed", m_YSpeed);
}
