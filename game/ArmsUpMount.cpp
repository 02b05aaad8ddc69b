/*
 * Overlays manual settings on the base mount: the base Start runs first, so the manual scale and
 * rotation overwrite whatever it stored, and ApplyMountVisual hands the base a pose whose signs
 * depend on the hand.
 */
#include "game/ArmsUpMount.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "game/CharacterTrigger.hpp"

void ArmsUpMount::Start() {
  MountRefactor::Start();
  if (m_UseManualInitScale) m_InitScale = m_ManualInitScale;
  if (m_UseManualInitRotation) m_InitRotation = m_ManualInitRotation;
}

void ArmsUpMount::ApplyMountVisual(CharacterTrigger* trigger) {
  // With m_Position (1, 2, 3), the mirrored left hand gets (−1, −2, −3) and another hand (1, −2,
  // −3); a null trigger counts as not mirrored.
  Engine::Vector3 s = m_Scale, p = m_Position;
  bool mirrored = m_UseMirroring && trigger && trigger->gameObject()->name() == kLeftHand;
  if (mirrored)
    ApplyPose(trigger, m_Rotation, {-s.x, -s.y, s.z}, {-p.x, -p.y, -p.z});
  else
    ApplyPose(trigger, m_Rotation, {s.x, -s.y, s.z}, {p.x, -p.y, -p.z});
}

void ArmsUpMount::VisitFields(Engine::FieldVisitor& v) {
  MountRefactor::VisitFields(v);
  v("m_UseMirroring", m_UseMirroring);
  v("m_UseManualInitScale", m_UseManualInitScale);
  v("m_ManualInitScale", m_ManualInitScale);
  v("m_UseManualInitRotation", m_UseManualInitRotation);
  v("m_ManualInitRotation", m_ManualInitRotation);
}
