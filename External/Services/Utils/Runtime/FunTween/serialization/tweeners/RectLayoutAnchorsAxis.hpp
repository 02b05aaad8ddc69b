#pragma once

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerVector2.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Added name: the stored tweener of the anchors' component on one axis as (lower, upper), which
// RectLayoutAnchorsX and …Y derive from, adding only their stored type name. Writes the lower
// anchor, then the upper.
template <float Engine::Vector2::*axis>
class RectLayoutAnchorsAxis : public SerializedTweenerVector2<Engine::RectTransform> {
 public:
  Engine::Color editorColor() const override { return cAnchors; }
  Engine::Vector2 get() const override {
    return Engine::Vector2(_target->anchorMin().*axis, _target->anchorMax().*axis);
  }
  void set(const Engine::Vector2& value) override {
    auto lower = _target->anchorMin();
    lower.*axis = value.x;
    _target->set_anchorMin(lower);
    auto upper = _target->anchorMax();
    upper.*axis = value.y;
    _target->set_anchorMax(upper);
  }
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
