#pragma once
#include <functional>
#include <memory>

#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"
#include "packages/tweening/Tween.hpp"

namespace Tweening {

// A tween of a value reached through a getter and a setter, from what the getter returns at the
// first advance to an end value. With snapping every written value is rounded to whole numbers
// (per component). Made for float, Vector2 and Vector3 only.
template <class T>
class TweenerCore : public Tween {
 public:
  TweenerCore(std::function<T()> getter, std::function<void(T)> setter, T end, float duration);

  TweenerCore& SetSnapping(bool snapping);
  bool snapping() const { return snapping_; }
  T startValue() const { return start_; }
  T endValue() const { return end_; }

 protected:
  void Startup() override;
  void Apply(float p) override;

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
  bool snapping_ = false;
};

extern template class TweenerCore<float>;
extern template class TweenerCore<Engine::Vector2>;
extern template class TweenerCore<Engine::Vector3>;

}  // namespace Tweening
