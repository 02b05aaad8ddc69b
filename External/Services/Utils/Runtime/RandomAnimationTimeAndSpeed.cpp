/*
 * Gives one named animation state a fresh speed and starting phase on every enable, with both
 * ranges and the state name read from stored fields.
 */
#include "External/Services/Utils/Runtime/RandomAnimationTimeAndSpeed.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/Misc.Random.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "support/Format.hpp"

namespace Quillon::Services::Utils {

void RandomAnimationTimeAndSpeed::VisitFields(Engine::FieldVisitor& v) {
  Behaviour::VisitFields(v);
  v.Field("m_AnimationName", m_AnimationName);
  v.Field("m_Animation", m_Animation);
  v.Field("m_RandomSpeed", m_RandomSpeed);
  v.Field("m_RandomOffset", m_RandomOffset);
}

void RandomAnimationTimeAndSpeed::OnEnable() {
  // The handle is tested before it is indexed, so a missing component and an unknown state name
  // both end as null and share one error path.
  auto state = m_Animation ? (*m_Animation)[m_AnimationName] : nullptr;
  if (!state) {
    Log::Error(Support::Format("RandomAnimationTimeAndSpeed: no animation state \"{0}\"", m_AnimationName),
               Engine::Handle<Engine::Object>(this));
    return;
  }
  state->set_speed(Misc::Random(m_RandomSpeed.x, m_RandomSpeed.y));
  state->set_normalizedTime(Misc::Random(m_RandomOffset.x, m_RandomOffset.y));
}

}  // namespace Quillon::Services::Utils
