/*
 * Keeps the ball's spin, colour, lights and sound in step with one flag, all through Toggle. Start
 * uses the same path as a tap, only without the sound, so the initial state needs no code of its
 * own.
 */
#include "game/props/DiscoBallClick.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/GameEffects.hpp"
#include "game/Rotate.hpp"

void DiscoBallClick::Start() {
  // Toggle inverts the flag, so true here ends as false; a value loaded through VisitFields is
  // overwritten.
  m_Enabled = true;
  OrderedObject::Start();
  Toggle(false);
}

void DiscoBallClick::ActionClick(Engine::Vector3 mousePosition) {
  InteractableObject::ActionClick(mousePosition);
  Toggle(true);
}

void DiscoBallClick::Toggle(bool withSound) {
  m_Enabled = !m_Enabled;
  if (m_Light) {
    // The spin is inverted from its own state, not set from m_Enabled, so the two agree only if
    // Rotate is enabled when Start runs.
    if (auto* spin = m_Light->GetComponent<Rotate>()) spin->set_enabled(!spin->enabled());
    auto* renderer = m_Light->GetComponent<Engine::MeshRenderer>();
    if (Engine::Material* look = renderer ? renderer->material() : nullptr)
      look->set_color(m_Enabled ? m_EnabledColor : m_DisabledColor);
    Engine::Transform* light = m_Light->transform();
    for (int32_t i = 0; i < light->childCount(); ++i) light->GetChild(i)->gameObject()->SetActive(m_Enabled);
  }
  if (withSound) PlayGameSound(m_Enabled ? SoundType::DiscoOn : SoundType::DiscoOff);
}

void DiscoBallClick::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_EnabledColor", m_EnabledColor);
  v("m_DisabledColor", m_DisabledColor);
  v("m_Enabled", m_Enabled);
  v("m_Light", m_Light);
}
