#pragma once

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerFloat.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Added name: the stored tweener of both anchors' component on one axis together, which
// RectLayoutSimpleAnchorsX and …Y derive from, adding only their stored type name. Reads the lower
// anchor's; writes the lower anchor's, then the upper's.
template <float Engine::Vector2::*axis>
class RectLayoutSimpleAnchorsAxis : public SerializedTweenerFloat<Engine::RectTransform> {
 public:
  Engine::Color editorColor() const override { return cAnchors; }
  float get() const override { return _target->anchorMin().*axis; }
  void set(const float& value) override {
    auto lower = _target->anchorMin();
    lower.*axis = value;
    _target->set_anchorMin(lower);
    auto upper = _target->anchorMax();
    upper.*axis = value;
    _target->set_anchorMax(upper);
  }
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
