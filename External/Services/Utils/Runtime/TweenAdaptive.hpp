#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "External/Services/Utils/Runtime/TweenAdaptiveEntityBase.hpp"

namespace Quillon::Services::Utils {

// Moves, turns or scales its own object towards targets, re-reading the object every frame so that a
// new command re-targets a running move from where the object is. Holds at most one entity per kind
// (made by New, reused for every later command, never removed). Each late frame, while enabled: the
// start delays count down (late frames, then seconds, then fixed steps, which only the fixed-step
// phase counts), then the first-frame hooks after Go, the entities' steps and the callbacks run;
// once every entity is complete the runner stops itself and then runs its finish callback. An entity
// callback that makes an entity of a new kind fails the walk with InvalidOperationException; the
// runner's own callbacks run outside the walks and may give new commands. A frame allocates nothing.
class TweenAdaptive : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "TweenAdaptive";

  // The object's runner, added when it has none; a running one is left as it is.
  static TweenAdaptive* Begin(const Engine::Handle<Engine::Transform>& transform);
  static TweenAdaptive* Begin(const Engine::Handle<Engine::GameObject>& gameObject);

  // The entity whose run-time type is exactly M; made, parented and reset when there is none.
  template <class M>
  M& New() {
    for (const auto& entity : m_Entities) {
      const TweenAdaptiveEntityBase& held = *entity;
      if (typeid(held) == typeid(M)) return static_cast<M&>(*entity);
    }
    auto created = std::make_shared<M>();
    created->SetParent(this);
    created->Reset();
    m_Entities.push_back(created);
    ++entitiesVersion_;
    return *created;
  }

  TweenAdaptive& Delay(float seconds);
  TweenAdaptive& DelayUpdateFrames(int32_t frames);
  TweenAdaptive& DelayFixedUpdateFrames(int32_t steps);
  // Each replaces an earlier callback of its kind.
  TweenAdaptive& StartMethod(std::function<void()> method);
  TweenAdaptive& UpdateMethod(std::function<void()> method);
  TweenAdaptive& FinishMethod(std::function<void()> method);
  // Enables the runner; the next active frame is a first frame for every entity.
  TweenAdaptive& Go();
  // Reset, then disabled; no finish callback runs.
  TweenAdaptive& Stop();
  // Resets every entity (they stay), the delays, the callbacks and the first-frame flag.
  void Reset() override;

  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  // Calls step on every entity in list order; throws when a step adds an entity.
  template <class Step>
  void ForEachEntity(Step step);
  bool AllCompleted();

  float m_Delay = 0;
  int32_t m_DelayUpdateFrames = 0;
  int32_t m_DelayFixedUpdateFrames = 0;
  std::function<void()> m_FinishMethod;
  std::function<void()> m_StartMethod;
  std::function<void()> m_UpdateMethod;
  bool m_FirstFrameAfterGo = false;
  std::vector<std::shared_ptr<TweenAdaptiveEntityBase>> m_Entities;
  uint32_t entitiesVersion_ = 0;
};

}  // namespace Quillon::Services::Utils
