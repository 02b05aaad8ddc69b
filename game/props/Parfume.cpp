/*
 * Sprays while the bottle is held: pressing starts the particles and sound, each stay casts a ray
 * for a character, and releasing stops both effects. m_LastTarget remembers who was hit, so the
 * expression is not restarted on every call. It is cleared when the ray hits nothing or, with
 * m_Loop, by a delayed routine, after which the next stay can play the expression again.
 */
#include "game/props/Parfume.hpp"

#include "External/Services/Utils/Runtime/Misc.Particles.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Color.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "game/Character.hpp"
#include "support/Finally.hpp"
#include "support/ToText.hpp"

void Parfume::Start() {
  ArmsUpMount::Start();
  if (Engine::Transform* flow = transform()->Find("Particle_flow"))
    m_Particle = flow->GetComponent<Engine::ParticleSystem>();
  if (!m_Audio) m_Audio = GetComponent<Engine::AudioSource>();
}

void Parfume::ActionDown(Engine::Vector3 mousePosition) {
  ArmsUpMount::ActionDown(mousePosition);
  if (m_Particle) Misc::EnableEmission(*m_Particle, true);
  if (m_Audio) m_Audio->Play();
}

void Parfume::ActionStay(Engine::Vector3 mousePosition) {
  Spray();
  ArmsUpMount::ActionStay(mousePosition);
}

void Parfume::ActionUp(Engine::Vector3 mousePosition) {
  ArmsUpMount::ActionUp(mousePosition);
  if (m_Particle) Misc::EnableEmission(*m_Particle, false);
  if (m_Audio) m_Audio->Stop();
}

void Parfume::Spray() {
  Engine::Vector3 from = transform()->position();
  // The ray runs toward positive x in world space, whatever the bottle's rotation.
  Engine::RaycastHit2D hit = Engine::Physics2D::Raycast({from.x, from.y}, {1, 0}, kReach, m_CharacterLayer);
  if (!hit) {
    m_LastTarget = nullptr;
    return;
  }
  // Releasing does not clear the target, so without m_Loop a new press on the same character plays
  // nothing until the ray has missed once.
  if (m_LastTarget) return;
  auto* character = hit.collider()->GetComponent<Character>();
  m_LastTarget = character;
  // A hit without a Character leaves the target null, so the next stay looks again.
  if (!character) return;
  character->PlayFacialExpression(m_SprayEmotion, Engine::Color(0, 0, 0, 0));
  Engine::Console::Log("play");
  if (!m_Loop) return;
  Engine::Console::Log("loop");
  StartLoop();
}

void Parfume::StartLoop() {
  // One routine waits at a time, since a second would clear the target again too early; an
  // inactive object cannot run routines.
  if (!loopPending_ && gameObject()->activeInHierarchy()) StartRoutine(LoopEmotion(kLoopSeconds));
}

Engine::Routine Parfume::LoopEmotion(float delay) {
  loopPending_ = true;
  // Runs also when the routine is destroyed during the wait; otherwise loopPending_ would stay
  // true and block later loops.
  Support::Finally done([this] { loopPending_ = false; });
  Engine::Console::Log(Support::Text(delay));
  co_yield Engine::WaitForSeconds(delay);
  Engine::Console::Log("end anim");
  m_LastTarget = nullptr;
}

void Parfume::VisitFields(Engine::FieldVisitor& v) {
  ArmsUpMount::VisitFields(v);
  v("m_SprayEmotion", m_SprayEmotion);
  v("m_Loop", m_Loop);
  v("m_CharacterLayer", m_CharacterLayer);
  v("m_LastTarget", m_LastTarget);
  v("m_Particle", m_Particle);
  v("m_Audio", m_Audio);
}
