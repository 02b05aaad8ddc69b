/*
 * Freezes the default clip at a fraction by holding its state's speed at 0 and writing the time by
 * hand on every SetF.
 */
#include "External/Services/Utils/Runtime/OptiMomentFactorAnimation.hpp"

#include "External/Services/Utils/Runtime/OptiAnimationSteps.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Quillon::Services::Utils {

void OptiMomentFactorAnimation::VisitFields(Engine::FieldVisitor& v) {
  OptiAnimationBase::VisitFields(v);
  v.Field("m_Animation", m_Animation);
  v.Field("m_F", m_F);
  v.Field("m_LengthMul", m_LengthMul);
}

void OptiMomentFactorAnimation::Awake() {
  OptiAnimationSteps::DefaultClipState(m_Animation)->set_speed(0);
  m_Animation->set_enabled(false);
}

void OptiMomentFactorAnimation::OnEnable() { SetF(m_F); }

void OptiMomentFactorAnimation::SetF(float f) {
  // Drops the disable still waiting from an earlier call, so that one cannot outlive the new pose
  // request.
  StopAllRoutines();
  m_F = f;
  m_Animation->set_enabled(true);
  m_Animation->Play();
  auto state = OptiAnimationSteps::DefaultClipState(m_Animation);
  // For a 2 s clip, f = 0.5 and a factor of 0.999 this is 0.999 s.
  state->set_time(m_LengthMul * state->length() * f);
  StartRoutine(OptiAnimationSteps::DisableAtEndOfFrame(m_Animation));
}

}  // namespace Quillon::Services::Utils
