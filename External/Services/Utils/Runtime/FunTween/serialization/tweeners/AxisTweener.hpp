#pragma once

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerFloat.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Added name: the stored tweener of one component of a target's vector property, which the named
// per-axis tweeners (LocalPositionX, AnchoredPositionY, …) derive from, adding only their stored
// type name. Property gives the target kind (Target), the vector (Vector), Get and Set (both throw on
// a missing target) and the editor colour (AxisTweenerProperties.hpp); axis is the component. A
// write reads the whole vector, changes that component and writes the vector back.
template <class Property, float Property::Vector::*axis>
class AxisTweener : public SerializedTweenerFloat<typename Property::Target> {
 public:
  Engine::Color editorColor() const override { return Property::editorColor; }
  float get() const override { return Property::Get(this->_target).*axis; }
  void set(const float& value) override {
    auto vector = Property::Get(this->_target);
    vector.*axis = value;
    Property::Set(this->_target, vector);
  }
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
