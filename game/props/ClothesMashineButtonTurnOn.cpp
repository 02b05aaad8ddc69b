/*
 * Runs the clothes machine as a timed routine and prints the chosen logo on the garment in the
 * slot. Work starts Animate, which goes through the doors, the particles, CreateLogo and the
 * closing, with a wait between stages. The logo index is read from the display when CreateLogo
 * runs, so a change made shortly after the press still counts.
 */
#include "game/props/ClothesMashineButtonTurnOn.hpp"

#include <vector>

#include "engine/animation/Animator.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "game/ClothesMashineLogos.hpp"
#include "game/ClothesSnapper.hpp"
#include "game/GameEffects.hpp"
#include "game/SnapperHolder.hpp"

namespace {

constexpr float kDoorsDelay = 0.7f;
constexpr float kSparksDelay = 1;
constexpr float kPrintDelay = 0.2f;
constexpr float kSparksSeconds = 1.1f;
constexpr float kCloseDelay = 0.1f;

void Emit(const std::vector<Engine::Handle<Engine::ParticleSystem>>& emitters, bool on) {
  for (const auto& emitter : emitters)
    if (emitter) emitter->emission.enabled = on;
}

}  // namespace

void ClothesMashineButtonTurnOn::Start() {
  ClothesMashineButton::Start();
  if (Engine::Transform* slot = Sibling(kSlot)) m_Snapper = slot->GetComponent<SnapperHolder>();
}

void ClothesMashineButtonTurnOn::Work() {
  PlayGameSound(SoundType::ClothesMashine1);
  StartRoutine(Animate());
}

void ClothesMashineButtonTurnOn::PlayDoors(std::string_view state) const {
  Engine::Transform* doors = Sibling(kDoors);
  if (auto* animator = doors ? doors->GetComponent<Engine::Animator>() : nullptr) animator->Play(state);
}

Engine::Routine ClothesMashineButtonTurnOn::Animate() {
  // The button may be gone when a wait ends, so this handle is tested after each one, before a
  // member is used.
  Engine::Handle<ClothesMashineButtonTurnOn> self(this);
  std::vector<Engine::Handle<Engine::ParticleSystem>> emitters;
  // The emitters are collected once, so the same set is switched on and later off.
  for (std::string_view name : {"Particle", "Particle2"})
    if (Engine::Transform* emitter = Sibling(name)) emitters.emplace_back(emitter->GetComponent<Engine::ParticleSystem>());
  Engine::Transform* parent = transform()->parent();
  if (auto* machine = parent ? parent->GetComponent<Engine::Animator>() : nullptr) machine->SetTrigger("Animate");
  // Counted from the press, the doors open at 0.7 s, the particles start at 1.7 s, the logo is
  // printed at 1.9 s, the particles stop at 3.0 s and the doors close at 3.1 s.
  co_yield Engine::WaitForSeconds(kDoorsDelay);
  if (!self) co_return;
  PlayDoors("ClothesMashineDoorsOpen");
  co_yield Engine::WaitForSeconds(kSparksDelay);
  if (!self) co_return;
  Emit(emitters, true);
  co_yield Engine::WaitForSeconds(kPrintDelay);
  if (!self) co_return;
  CreateLogo();
  co_yield Engine::WaitForSeconds(kSparksSeconds);
  if (!self) co_return;
  Emit(emitters, false);
  co_yield Engine::WaitForSeconds(kCloseDelay);
  if (!self) co_return;
  PlayDoors("ClothesMashineDoors");
}

void ClothesMashineButtonTurnOn::CreateLogo() {
  // The slot can hold something other than a garment; the cast then gives null and nothing is
  // printed.
  auto* garment = m_Snapper ? dynamic_cast<ClothesSnapper*>(m_Snapper->m_SnapObject.get()) : nullptr;
  if (!garment || !garment->m_Parameters || !garment->m_Parameters->m_CanAddLogo || !m_Logos) return;
  Engine::Transform* positions = garment->transform()->Find(ClothesSnapper::kLogoPositions);
  if (!positions) return;
  const int32_t index = m_Logos->m_Index;
  // Every logo goes off first, so a new print replaces the old one. With four children, an index
  // of 4 or -1 leaves the garment with no logo shown.
  for (int32_t i = 0; i < positions->childCount(); ++i)
    if (positions->GetChild(i)->gameObject()->activeSelf()) positions->GetChild(i)->gameObject()->SetActive(false);
  if (index >= 0 && index < positions->childCount()) positions->GetChild(index)->gameObject()->SetActive(true);
  // Records the choice on the garment itself, where it no longer depends on the machine's display.
  if (auto* choice = positions->GetComponent<ClothesMashineLogos>()) choice->m_Index = index;
}

void ClothesMashineButtonTurnOn::VisitFields(Engine::FieldVisitor& v) {
  ClothesMashineButton::VisitFields(v);
  v("m_Snapper", m_Snapper);
}
