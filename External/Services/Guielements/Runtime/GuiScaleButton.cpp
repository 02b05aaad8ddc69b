/*
 * Gives press feedback by listening to the pointer events of an event trigger beside the button.
 * Start adds an entry for the press and one for the release, and both end in a scale tween on the
 * first child. The listeners are also kept in m_Triggers, so that OnDestroy can take them out of
 * the trigger.
 */
#include "External/Services/Guielements/Runtime/GuiScaleButton.hpp"

#include "External/Services/Utils/Runtime/LocalScaleTA.hpp"
#include "External/Services/Utils/Runtime/TweenAdaptive.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

using Quillon::Services::Utils::LocalScaleTA;
using Quillon::Services::Utils::TweenAdaptive;

namespace {
constexpr float kPressedScale = 0.8f;
constexpr float kScaleSeconds = 0.1f;
}  // namespace

void GuiScaleButton::Start() {
  Engine::Button::Start();
  // Outside a playing app trigger_ stays empty, so OnDestroy finds no entries to search.
  if (!Engine::Application::isPlaying()) return;
  trigger_ = GetComponent<Engine::EventTrigger>();
  if (!trigger_) return;
  AddEntry(Engine::EventTriggerType::PointerDown, kPressedScale);
  AddEntry(Engine::EventTriggerType::PointerUp, 1);
}

void GuiScaleButton::AddEntry(Engine::EventTriggerType type, float scale) {
  Engine::Handle<GuiScaleButton> self(this);
  Engine::EngineEvent<Engine::PointerEventData*>::Listener listener([self, scale](Engine::PointerEventData*) {
    if (self) self->ScaleFirstChild(scale);
  });
  Engine::EventTrigger::Entry entry;
  entry.eventID = type;
  // The callback is filled before the entry and the listener are moved away below.
  entry.callback.AddListener(listener);
  trigger_->triggers.push_back(std::move(entry));
  m_Triggers.push_back(std::move(listener));
}

void GuiScaleButton::ScaleFirstChild(float scale) {
  if (transform()->childCount() == 0) return;
  Engine::Transform* child = transform()->GetChild(0);
  TweenAdaptive& runner = *TweenAdaptive::Begin(Engine::Handle<Engine::Transform>(child));
  runner.New<LocalScaleTA>().Set({scale, scale, scale}, kScaleSeconds);
  runner.Go();
}

void GuiScaleButton::OnDestroy() {
  // The button does not record which entries are its own, so the search covers the whole trigger.
  // The entries stay; only the listeners are removed.
  if (trigger_)
    for (Engine::EventTrigger::Entry& entry : trigger_->triggers)
      for (const auto& listener : m_Triggers) entry.callback.RemoveListener(listener);
  m_Triggers.clear();
  Engine::Button::OnDestroy();
}
