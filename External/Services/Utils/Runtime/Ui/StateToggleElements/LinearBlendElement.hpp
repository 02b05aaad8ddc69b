#pragma once
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ElementBaseWithTarget.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Color.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/maths/Vector4.hpp"

namespace Quillon::Services::Utils::StateToggleElement {

namespace detail {
// from + (to − from) × t with t the percentage clamped to [0, 1], per component.
inline float LinearBlend(float percentage, float from, float to) { return Engine::Mathf::Lerp(from, to, percentage); }
inline Engine::Vector2 LinearBlend(float percentage, Engine::Vector2 from, Engine::Vector2 to) {
  return Engine::Vector2::Lerp(from, to, percentage);
}
inline Engine::Vector3 LinearBlend(float percentage, Engine::Vector3 from, Engine::Vector3 to) {
  return Engine::Vector3::Lerp(from, to, percentage);
}
inline Engine::Vector4 LinearBlend(float percentage, Engine::Vector4 from, Engine::Vector4 to) {
  return Engine::Vector4::Lerp(from, to, percentage);
}
inline Engine::Color LinearBlend(float percentage, Engine::Color from, Engine::Color to) {
  return Engine::Color::Lerp(from, to, percentage);
}
}  // namespace detail

// An addition shared by the linearly blended kinds: an element over one engine object that blends
// its value linearly and names that object as its target.
template <class Target, class Value>
class LinearBlendElement : public ElementBaseWithTarget<Engine::Handle<Target>, Value> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return this->_target; }
  Value Lerp(float percentage, const Value& from, const Value& to) override {
    return detail::LinearBlend(percentage, from, to);
  }
  using ElementBase<Value>::Lerp;
};

}  // namespace Quillon::Services::Utils::StateToggleElement
