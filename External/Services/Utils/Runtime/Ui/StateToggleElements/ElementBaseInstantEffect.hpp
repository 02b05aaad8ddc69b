#pragma once
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ElementBaseWithTarget.hpp"

namespace Quillon::Services::Utils::StateToggleElement {

// An element whose value switches to the destination just after a blend has begun.
template <class Target, class Value>
class ElementBaseInstantEffect : public ElementBaseWithTarget<Target, Value> {
 public:
  // `to` once the fraction is above 0.01, else `from`.
  Value Lerp(float percentage, const Value& from, const Value& to) override { return percentage > 0.01f ? to : from; }
  using ElementBase<Value>::Lerp;
};

}  // namespace Quillon::Services::Utils::StateToggleElement
