/*
 * Passes fade requests and frame ticks to one current fade object, and swaps that object on each
 * fade in.
 */
#include "External/Services/Fader/Runtime/Fader.hpp"

#include "support/Exceptions.hpp"

void Fader::FadeIn(std::shared_ptr<FaderObjectBase> fadeObject, std::function<void()> action) {
  if (!fadeObject) throw Support::ArgumentNullException("fadeObject");
  if (m_Fader) m_Fader->Destroy();
  m_Fader = std::move(fadeObject);
  // This second reference keeps the object alive through both calls, even if one of them makes
  // another object current.
  const std::shared_ptr<FaderObjectBase> current = m_Fader;
  current->StartOut(Engine::Handle<Engine::Transform>(transform()), uiCamera_);
  current->FadeIn(std::move(action));
}

void Fader::FadeOut(std::function<void()> action) {
  if (const std::shared_ptr<FaderObjectBase> current = m_Fader) current->FadeOut(std::move(action));
}

void Fader::Update() {
  // Held for the call: the fade's action may make another object current.
  if (const std::shared_ptr<FaderObjectBase> current = m_Fader) current->Update();
}
