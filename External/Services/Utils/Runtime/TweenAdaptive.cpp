/*
 * Runs the entities of one object through a delayed start, per-frame steps and a shared finish.
 * The chained setters only store delays and callbacks, Go arms the first-frame flag, and
 * LateUpdate does the work once the delays have run out. Completion goes through Stop, which wipes
 * that configuration but keeps the entities for the next use.
 */
#include "External/Services/Utils/Runtime/TweenAdaptive.hpp"

#include <utility>

#include "engine/core/Time.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Utils {

TweenAdaptive* TweenAdaptive::Begin(const Engine::Handle<Engine::Transform>& transform) {
  return Begin(Engine::Handle<Engine::GameObject>(transform->gameObject()));
}

TweenAdaptive* TweenAdaptive::Begin(const Engine::Handle<Engine::GameObject>& gameObject) {
  if (auto* existing = gameObject->GetComponent<TweenAdaptive>()) return existing;
  return gameObject->AddComponent<TweenAdaptive>();
}

TweenAdaptive& TweenAdaptive::Delay(float seconds) {
  m_Delay = seconds;
  return *this;
}

TweenAdaptive& TweenAdaptive::DelayUpdateFrames(int32_t frames) {
  m_DelayUpdateFrames = frames;
  return *this;
}

TweenAdaptive& TweenAdaptive::DelayFixedUpdateFrames(int32_t steps) {
  m_DelayFixedUpdateFrames = steps;
  return *this;
}

TweenAdaptive& TweenAdaptive::StartMethod(std::function<void()> method) {
  m_StartMethod = std::move(method);
  return *this;
}

TweenAdaptive& TweenAdaptive::UpdateMethod(std::function<void()> method) {
  m_UpdateMethod = std::move(method);
  return *this;
}

TweenAdaptive& TweenAdaptive::FinishMethod(std::function<void()> method) {
  m_FinishMethod = std::move(method);
  return *this;
}

TweenAdaptive& TweenAdaptive::Go() {
  set_enabled(true);
  m_FirstFrameAfterGo = true;
  return *this;
}

TweenAdaptive& TweenAdaptive::Stop() {
  Reset();
  set_enabled(false);
  return *this;
}

void TweenAdaptive::Reset() {
  ForEachEntity([](TweenAdaptiveEntityBase& entity) { entity.Reset(); });
  m_Delay = 0;
  m_DelayUpdateFrames = 0;
  m_DelayFixedUpdateFrames = 0;
  m_FinishMethod = nullptr;
  m_StartMethod = nullptr;
  m_UpdateMethod = nullptr;
  m_FirstFrameAfterGo = false;
}

void TweenAdaptive::FixedUpdate() {
  // This count runs down alongside the other two delays instead of waiting for them, so the waits
  // overlap.
  if (m_DelayFixedUpdateFrames > 0) --m_DelayFixedUpdateFrames;
}

void TweenAdaptive::LateUpdate() {
  if (m_DelayUpdateFrames >= 1) {
    --m_DelayUpdateFrames;
    return;
  }
  // The frame that uses up the delay still returns: 0.05 s at 0.02 s per frame skips three frames,
  // and work starts on the fourth.
  if (m_Delay > 0) {
    m_Delay -= Engine::Time::deltaTime();
    return;
  }
  if (m_DelayFixedUpdateFrames > 0) return;

  if (m_FirstFrameAfterGo) {
    m_FirstFrameAfterGo = false;
    // Entities prepare themselves before any start callback runs, and the runner's callback comes
    // before theirs.
    ForEachEntity([](TweenAdaptiveEntityBase& entity) { entity.OnFirstFrameAfterGo(); });
    if (m_StartMethod) m_StartMethod();
    ForEachEntity([](TweenAdaptiveEntityBase& entity) { entity.RunStartMethod(); });
  }
  ForEachEntity([](TweenAdaptiveEntityBase& entity) { entity.Update(); });
  if (m_UpdateMethod) m_UpdateMethod();
  ForEachEntity([](TweenAdaptiveEntityBase& entity) { entity.RunUpdateMethod(); });

  if (!AllCompleted()) return;
  // Taken out before Stop, whose Reset would clear it. Calling it after Stop lets the callback set
  // up and start a new run without that being wiped.
  std::function<void()> finish = std::move(m_FinishMethod);
  Stop();
  if (finish) finish();
}

template <class Step>
void TweenAdaptive::ForEachEntity(Step step) {
  // Walking by index and holding a shared_ptr copy keeps the current entity valid if step makes
  // the list grow. The version is compared after each step, so an addition during the last one
  // also throws.
  const uint32_t version = entitiesVersion_;
  for (size_t i = 0; i < m_Entities.size(); ++i) {
    std::shared_ptr<TweenAdaptiveEntityBase> entity = m_Entities[i];  // the list may grow under the call
    step(*entity);
    if (entitiesVersion_ != version)
      throw Support::InvalidOperationException("Collection was modified; enumeration operation may not execute.");
  }
}

bool TweenAdaptive::AllCompleted() {
  bool all = true;
  // After the first incomplete entity the rest are no longer asked. An empty list counts as
  // complete, so a runner without entities finishes on its first active frame.
  ForEachEntity([&all](TweenAdaptiveEntityBase& entity) {
    if (all) all = entity.IsCompleted();
  });
  return all;
}

}  // namespace Quillon::Services::Utils
