/*
 * Turns an object from one local rotation to another and can call a function at the end. The
 * shorter Begin takes the object's current angles as the start and forwards to the longer one,
 * which fills in the tween; OnUpdate then blends the two ends.
 */
#include "External/Services/Moreapps/Runtime/TweenLocalRotationMoreApps.hpp"

#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/maths/Quaternion.hpp"

TweenLocalRotationMoreApps* TweenLocalRotationMoreApps::Begin(Engine::GameObject* go, float duration,
                                                              Engine::Vector3 rotation,
                                                              std::function<void()> onFinished) {
  // Tested here because the next line uses go before PropertyTween::Begin receives it.
  if (go == nullptr) return nullptr;
  return Begin(go, duration, go->transform()->eulerAngles(), rotation, std::move(onFinished));
}

TweenLocalRotationMoreApps* TweenLocalRotationMoreApps::Begin(Engine::GameObject* go, float duration,
                                                              Engine::Vector3 start, Engine::Vector3 end,
                                                              std::function<void()> onFinished) {
  TweenLocalRotationMoreApps* tween = PropertyTween::Begin<TweenLocalRotationMoreApps>(go, duration);
  if (tween == nullptr) return nullptr;
  tween->m_From = start;
  tween->m_To = end;
  // An empty function is not added, since calling one throws.
  if (onFinished) tween->onFinished.AddListener(Engine::EngineEvent<>::Listener(std::move(onFinished)));
  tween->m_Transform = Engine::Handle<Engine::Transform>(go->transform());
  return tween;
}

void TweenLocalRotationMoreApps::OnUpdate(float factor, bool /*isFinished*/) {
  // A tween that was not started through Begin has no transform yet and takes its own object's.
  if (!m_Transform) m_Transform = Engine::Handle<Engine::Transform>(transform());
  // The angles become orientations before they are blended, so the axes are not blended one by
  // one; 0 and 360 degrees are the same orientation.
  m_Transform->set_localRotation(
      Engine::Quaternion::Slerp(Engine::Quaternion::Euler(m_From), Engine::Quaternion::Euler(m_To), factor));
}

void TweenLocalRotationMoreApps::VisitFields(Engine::FieldVisitor& v) {
  // m_Transform is not visited, as OnUpdate finds it again.
  PropertyTween::VisitFields(v);
  v("m_From", m_From);
  v("m_To", m_To);
}
