/*
 * Links an entity to its runner: SetParent must come before Next or transform, which both go
 * through m_Parent, and TweenAdaptive::New calls it before the entity's first Reset.
 */
#include "External/Services/Utils/Runtime/TweenAdaptiveEntityBase.hpp"

#include "External/Services/Utils/Runtime/TweenAdaptive.hpp"
#include "engine/core/Time.hpp"

namespace Quillon::Services::Utils {

void TweenAdaptiveEntityBase::SetParent(TweenAdaptive* parent) { m_Parent = parent; }

TweenAdaptive& TweenAdaptiveEntityBase::Next() const { return *m_Parent; }

Engine::Transform& TweenAdaptiveEntityBase::transform() const { return *m_Parent->transform(); }

float TweenAdaptiveEntityBase::FrameTime() { return Engine::Time::deltaTime(); }

}  // namespace Quillon::Services::Utils
