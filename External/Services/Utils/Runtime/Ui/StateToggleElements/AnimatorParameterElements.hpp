#pragma once
#include <cstdint>
#include <string>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/ICustomValidationServices.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ElementBaseWithTarget.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerParameter.hpp"
#include "engine/animation/AnimatorControllerParameterType.hpp"
#include "engine/core/Handle.hpp"
#include "support/Seq.hpp"

// The elements that switch an animator parameter: the destination once the fraction is above 0.01.
namespace Quillon::Services::Utils::StateToggleElement {

// The record both animator elements target (named here because a base cannot name a nested type of
// its class): an animator and one of its parameters by name. A stored value type. Every operation
// throws the engine's missing-reference error without an animator; a name the animator lacks is
// passed on unchecked.
struct AnimatorParameterIntTarget {
  Engine::Handle<Engine::Animator> animator;
  std::string parameterName;

  void SetInteger(int32_t value) const { animator->SetInteger(parameterName, value); }
  int32_t GetInteger() const { return animator->GetInteger(parameterName); }
  void SetBool(bool value) const { animator->SetBool(parameterName, value); }
  bool GetBool() const { return animator->GetBool(parameterName); }
  void SetFloat(float value) const { animator->SetFloat(parameterName, value); }
  float GetFloat() const { return animator->GetFloat(parameterName); }
  // Editing aid: always empty.
  Support::Seq<std::string> GetAnimations() const { return {}; }
  // The animator's first parameter, in its order, named exactly parameterName.
  Functional::Option<Engine::AnimatorControllerParameter> GetCurrentParameter() const;
  // At most one finding, looked up when the sequence is read: the parameter is missing
  // (TodoForRelease_MightNotFullyWork) or not of the type (Critical_BadSetup).
  Support::Seq<ValidationFinding> Validate(Engine::AnimatorControllerParameterType type) const;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("animator", self.animator);
    v("parameterName", self.parameterName);
  }
};

// An addition shared by the two animator kinds: their switch (the destination once the fraction is
// above 0.01) and the animator as their target.
template <class Value>
class AnimatorParameterElement : public ElementBaseWithTarget<AnimatorParameterIntTarget, Value>,
                                 public ICustomValidationServices {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return this->_target.animator; }
  Value Lerp(float percentage, const Value& from, const Value& to) override { return percentage > 0.01f ? to : from; }
  using ElementBase<Value>::Lerp;
};

// An animator's integer parameter.
class AnimatorParameterInt : public AnimatorParameterElement<int32_t> {
 public:
  using Target = AnimatorParameterIntTarget;

  void Apply(const Target& target, const int32_t& value) override { target.SetInteger(value); }
  int32_t Extract(const Target& target) const override { return target.GetInteger(); }
  // Whether the parameter exists as an integer.
  Support::Seq<ValidationFinding> Validate() override {
    return _target.Validate(Engine::AnimatorControllerParameterType::Int);
  }
};

// An animator's boolean parameter.
class AnimatorParameterBool : public AnimatorParameterElement<bool> {
 public:
  void Apply(const AnimatorParameterIntTarget& target, const bool& value) override { target.SetBool(value); }
  bool Extract(const AnimatorParameterIntTarget& target) const override { return target.GetBool(); }
  // Whether the parameter exists as a boolean.
  Support::Seq<ValidationFinding> Validate() override {
    return _target.Validate(Engine::AnimatorControllerParameterType::Bool);
  }
};

}  // namespace Quillon::Services::Utils::StateToggleElement
