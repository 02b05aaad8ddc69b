/*
 * StartOut sets the speed and makes the cover before it hands over to the base class; SetAlpha
 * then recolours the copy, and EndOfFader and Destroy share one teardown.
 */
#include "game/GameFader.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/scenes/Resources.hpp"

void GameFader::StartOut(const Engine::Handle<Engine::Transform>& destination,
                         const Quillon::Services::Functional::Option<Engine::Handle<Engine::Camera>>& uiCamera) {
  m_Speed = kSpeed;
  if (auto* cover = Engine::Resources::Load<Engine::GameObject>(kTemplate))
    m_Object = Engine::Instantiate(cover, destination.get());
  else
    Log::Error("GameFader: there is no template \"GameFader\"");
  FaderObjectBase::StartOut(destination, uiCamera);
}

void GameFader::SetAlpha(float a) {
  if (!m_Object) return;
  // The tint replaces whatever colour a sprite had: an opacity of 0.25 gives (1, 1, 1, 0.25).
  for (Engine::SpriteRenderer* sprite : m_Object->GetComponentsInChildren<Engine::SpriteRenderer>())
    sprite->set_color(Engine::Color(1, 1, 1, a));
}

void GameFader::EndOfFader() { Destroy(); }

void GameFader::Destroy() {
  if (!m_Object) return;
  Engine::Object::Destroy(m_Object.get());
  // Cleared at once, so a later SetAlpha or Destroy returns early.
  m_Object = nullptr;
}
