#pragma once
#include <exception>
#include <utility>

#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ElementBase.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Quillon::Services::Utils::StateToggleElement {

namespace detail {
// A target reference that is empty or names a destroyed object; a stored record is never missing.
template <class Target>
bool IsMissingTarget(const Target&) {
  return false;
}
template <class T>
bool IsMissingTarget(const Engine::Handle<T>& target) {
  return !target.alive();
}
}  // namespace detail

// An element bound to one stored target: Update writes the blended value into it, Current reads it.
template <class Target, class Value>
class ElementBaseWithTarget : public ElementBase<Value> {
 public:
  // Writes Lerp(percentage, toIndex) into the target. Throws ArgumentOutOfRangeException for an
  // index without a value and the engine's missing-reference error for a missing target.
  void Update(float percentage, int32_t toIndex) override {
    Value value = this->Lerp(percentage, toIndex);
    Apply(_target, value);
  }
  // The default of Value for a missing target or when reading it fails.
  Value Current() const override {
    if (detail::IsMissingTarget(_target)) return Value{};
    try {
      return Extract(_target);
    } catch (const std::exception&) {
      return Value{};
    }
  }
  // Writes the value into the target.
  virtual void Apply(const Target& target, const Value& value) = 0;
  // Reads the target's present value.
  virtual Value Extract(const Target& target) const = 0;

  // Editing aids: reads Current, writes straight into the target.
  Value CurrentEditor() const { return Current(); }
  void set_CurrentEditor(const Value& value) { Apply(_target, value); }

  void VisitFields(Engine::FieldVisitor& v) {
    ElementBase<Value>::VisitFields(v);
    v("_target", _target);
  }

 protected:
  Target _target{};
};

}  // namespace Quillon::Services::Utils::StateToggleElement
