/*
 * Keeps one flag, m_HoldingObject on the holder's slot, in step with the mounting of a piece:
 * applying the mount sets it, resetting clears it, and CanAddToTarget refuses a holder on which it
 * is set. The slot is reached through m_CurrentMount each time.
 */
#include "game/props/JeweleryMountOnly.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "game/GameEffects.hpp"
#include "game/SnapperHolder.hpp"

namespace {

// Null when no mount is set or the mount has no slot; the callers then change no flag.
SnapperHolder* HolderOf(const Engine::Handle<Engine::GameObject>& mount) {
  Engine::GameObject* target = mount.get();
  return target ? target->GetComponent<SnapperHolder>() : nullptr;
}

}  // namespace

void JeweleryMountOnly::Start() {
  MountOnly::Start();
  // Marks the slot of a preset piece as taken, so that another piece is refused there.
  if (m_CurrentMount) ApplyMountVisual(false);
}

bool JeweleryMountOnly::CanAddToTarget(Engine::GameObject* g) {
  if (!g || !m_Pressed || m_IsMounted || g->name() != m_TargetName) return false;
  if (std::any_of(m_Targets.begin(), m_Targets.end(), [g](const auto& target) { return target.get() == g; }))
    return false;
  const auto* holder = g->GetComponent<SnapperHolder>();
  return !holder || !holder->m_HoldingObject;
}

void JeweleryMountOnly::ApplyMountVisual(bool withsound) {
  MountOnly::ApplyMountVisual(withsound);
  if (withsound) PlayGameSound(SoundType::WearClothes);
  if (SnapperHolder* holder = HolderOf(m_CurrentMount)) holder->m_HoldingObject = true;
}

void JeweleryMountOnly::ResetVisual() {
  MountOnly::ResetVisual();
  // Needs m_CurrentMount still set after the base reset, or the slot would stay marked as taken.
  if (SnapperHolder* holder = HolderOf(m_CurrentMount)) holder->m_HoldingObject = false;
}

void JeweleryMountOnly::VisitFields(Engine::FieldVisitor& v) {
  MountOnly::VisitFields(v);
  v("m_TargetName", m_TargetName);
  v("m_CurrentMount", m_CurrentMount);
}
