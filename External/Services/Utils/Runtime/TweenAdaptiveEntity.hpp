#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "External/Services/Utils/Runtime/TweenAdaptiveEntityBase.hpp"
#include "engine/maths/Vector3.hpp"

namespace Quillon::Services::Utils {

// The shared state of the concrete entities (T is the entity itself, so chains keep its type): the
// entity-level delays (stored only), the ease (SmoothOut drains the time budget at that rate,
// SmoothIn restarts from rest and reaches full speed at that rate) and the entity's own callbacks.
template <class T>
class TweenAdaptiveEntity : public TweenAdaptiveEntityBase {
 public:
  T& Delay(float value) {
    m_Delay = value;
    return Self();
  }
  T& DelayUpdateFrames(float value) {
    m_DelayUpdateFrames = value;
    return Self();
  }
  T& DelayFixedUpdateFrames(float value) {
    m_DelayFixedUpdateFrames = value;
    return Self();
  }
  T& StartMethod(std::function<void()> method) {
    m_StartMethod = std::move(method);
    return Self();
  }
  T& UpdateMethod(std::function<void()> method) {
    m_UpdateMethod = std::move(method);
    return Self();
  }
  T& FinishMethod(std::function<void()> method) {
    m_FinishMethod = std::move(method);
    return Self();
  }
  T& SmoothOut(float f) {
    m_SmoothOut = f;
    return Self();
  }
  T& SmoothIn(float f) {
    m_SmoothIn = f;
    m_SmoothMul = 0;
    return Self();
  }

  void RunStartMethod() override {
    if (m_StartMethod) m_StartMethod();
  }
  void RunUpdateMethod() override {
    if (m_UpdateMethod) m_UpdateMethod();
  }
  std::function<void()> GetFinishMethod() override { return m_FinishMethod; }

  // The ease-in step: the multiplier grows by frame time × SmoothIn × 0.1 up to 1.
  void Update() override {
    if (m_SmoothMul < 1) m_SmoothMul = std::clamp(m_SmoothMul + FrameTime() * m_SmoothIn * 0.1f, 0.0f, 1.0f);
  }

  // One step of current towards target using up timeLeft; true (and current = target, timeLeft 0)
  // once the budget is spent or current is within 0.003.
  bool MoveVector3(Engine::Vector3& current, Engine::Vector3 target, float& timeLeft, float delta) const {
    if (timeLeft <= 0.0001f || Engine::Vector3::Distance(current, target) < 0.003f) {
      current = target;
      timeLeft = 0;
      return true;
    }
    const float f = std::min(delta / timeLeft, 1.0f) * m_SmoothMul * m_SmoothMul;
    current = current + (target - current) * f;
    timeLeft -= std::max(m_SmoothOut * delta * m_SmoothMul, 0.0001f);
    return false;
  }

  // One frame of current towards target, ignoring the ease; on completion timeLeft keeps its value.
  bool MoveFloat(float& current, float target, float& timeLeft) const {
    if (timeLeft <= 0.0001f || std::abs(current - target) < 0.0001f) {
      current = target;
      return true;
    }
    const float dt = FrameTime();
    current += (target - current) * std::min(dt / timeLeft, 1.0f);
    timeLeft -= dt;
    return false;
  }

  void Reset() override {
    m_Delay = 0;
    m_DelayFixedUpdateFrames = 0;
    m_DelayUpdateFrames = 0;
    m_SmoothOut = 1;
    m_SmoothIn = 0;
    m_SmoothMul = 1;
    m_FinishMethod = nullptr;
    m_StartMethod = nullptr;
    m_UpdateMethod = nullptr;
  }

 protected:
  void RunFinishMethod() const {
    if (m_FinishMethod) m_FinishMethod();
  }

  float m_Delay = 0;
  float m_DelayFixedUpdateFrames = 0;
  float m_DelayUpdateFrames = 0;
  float m_SmoothOut = 1;
  float m_SmoothIn = 0;
  float m_SmoothMul = 1;
  std::function<void()> m_FinishMethod;
  std::function<void()> m_StartMethod;
  std::function<void()> m_UpdateMethod;

 private:
  T& Self() { return static_cast<T&>(*this); }
};

}  // namespace Quillon::Services::Utils
