/*
 * Blends the colour of a character's hair or beard towards m_Color while the spray is held.
 * ActionDown starts the particles and sound and resets the progress m_Delta, each ActionStay calls
 * ChangeColor to aim and tint, and ActionUp ends the effects. The tint stays on the sprites, so a
 * later press continues from the colour already reached.
 */
#include "game/props/HairSpray.hpp"

#include <algorithm>

#include "External/Services/Utils/Runtime/Misc.Particles.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace {

// The hair pieces a hit reaches: the beard itself, or the head's "Hair"; null for any other part.
Engine::Transform* Pieces(Engine::Transform& hit) {
  if (hit.name() == "BeardParent") return &hit;
  if (hit.name() == "HairTrigger" && hit.parent()) return hit.parent()->Find("Hair");
  return nullptr;
}

}  // namespace

void HairSpray::Start() {
  ArmsUpMount::Start();
  if (Engine::Transform* spray = transform()->Find("Particle_spray"))
    m_Particle = spray->GetComponent<Engine::ParticleSystem>();
  if (!m_SoundSource) m_SoundSource = GetComponent<Engine::AudioSource>();
}

void HairSpray::ActionDown(Engine::Vector3 mousePosition) {
  ArmsUpMount::ActionDown(mousePosition);
  if (m_Particle) Misc::EnableEmission(*m_Particle, true);
  // Every press begins its blend from zero, so the colour changes slowly at first again.
  m_Delta = 0;
  if (m_SoundSource) m_SoundSource->Play();
}

void HairSpray::ActionStay(Engine::Vector3 mousePosition) {
  ArmsUpMount::ActionStay(mousePosition);
  ChangeColor();
}

void HairSpray::ActionUp(Engine::Vector3 mousePosition) {
  ArmsUpMount::ActionUp(mousePosition);
  if (m_Particle) Misc::EnableEmission(*m_Particle, false);
  if (m_SoundSource) m_SoundSource->Stop();
}

void HairSpray::ChangeColor() {
  Engine::Vector3 from = transform()->position();
  // The ray starts kAimHeight above the spray's own position and runs along the world's x axis.
  Engine::RaycastHit2D hit =
      Engine::Physics2D::Raycast({from.x, from.y + kAimHeight}, {1, 0}, kReach, m_CharacterLayer);
  if (!hit) return;
  Engine::Transform* pieces = Pieces(*hit.transform());
  if (!pieces) return;
  for (int32_t i = 0; i < pieces->childCount(); ++i) {
    Engine::Transform* piece = pieces->GetChild(i);
    // Hidden styles are skipped and keep their own colour.
    if (!piece->gameObject()->activeSelf()) continue;
    if (auto* sprite = piece->GetComponent<Engine::SpriteRenderer>()) {
      // The blend starts from the colour the piece has now, not from its original one, so steps
      // add up: at a progress of 0.5, one call covers half of the remaining difference. The
      // progress may grow past 1, hence the clamp, and from 1 on the piece has exactly m_Color.
      Engine::Color color = Engine::Color::Lerp(sprite->color(), m_Color, std::clamp(m_Delta, 0.0f, 1.0f));
      sprite->set_color(color);
      // Child sprites take the piece's new colour directly, so they match it even if they differed
      // before; pieces tagged "Respawn" leave theirs alone.
      if (piece->gameObject()->tag() != "Respawn")
        for (int32_t c = 0; c < piece->childCount(); ++c)
          if (auto* child = piece->GetChild(c)->GetComponent<Engine::SpriteRenderer>()) child->set_color(color);
    }
    // Progress grows only when the ray has met hair or a beard, so aiming elsewhere during a press
    // holds it where it is.
    m_Delta += Engine::Time::deltaTime() / kBlendSlowness;
  }
}

void HairSpray::VisitFields(Engine::FieldVisitor& v) {
  ArmsUpMount::VisitFields(v);
  v("m_Color", m_Color);
  v("m_Delta", m_Delta);
  v("m_CharacterLayer", m_CharacterLayer);
  v("m_Particle", m_Particle);
  v("m_SoundSource", m_SoundSource);
}
