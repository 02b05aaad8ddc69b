/*
 * Finds an animator's parameter by name and reports whether it exists with the type an element
 * needs.
 */
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/AnimatorParameterElements.hpp"

#include <optional>

#include "External/Services/Utils/Runtime/Functional/CollectionExtensions.hpp"
#include "support/EnumTraits.hpp"
#include "support/Format.hpp"

namespace Quillon::Services::Utils::StateToggleElement {

using Engine::AnimatorControllerParameter;
using Engine::AnimatorControllerParameterType;

Functional::Option<AnimatorControllerParameter> AnimatorParameterIntTarget::GetCurrentParameter() const {
  return Collections::Extensions::FirstOpt(
      animator->parameters(), [this](const AnimatorControllerParameter& p) { return p.name == parameterName; });
}

Support::Seq<ValidationFinding> AnimatorParameterIntTarget::Validate(AnimatorControllerParameterType type) const {
  using Cursor = Support::Seq<ValidationFinding>::Cursor;
  // The record is copied into the sequence, so a later read doesn't depend on the element still
  // existing, and changes to the element after this call don't show in it.
  return Support::Seq<ValidationFinding>([target = *this, type] {
    return Cursor([target, type, done = false]() mutable -> std::optional<ValidationFinding> {
      // The flag is set before the lookup, so a cursor that has given its finding, or has thrown
      // for a missing animator, ends on its next call.
      if (done) return std::nullopt;
      done = true;
      auto parameter = target.GetCurrentParameter();
      const Engine::Object* context = target.animator.get();
      if (!parameter)
        return ValidationFinding{"Parameter `" + target.parameterName + "` not found", context,
                                 ErrorCategory::TodoForRelease_MightNotFullyWork};
      // Reached only when the parameter was found, which unsafeGet relies on. A Bool parameter
      // checked against Int gives the critical finding here.
      if (parameter.unsafeGet().type != type)
        return ValidationFinding{Support::Format("Parameter `{0}` is not of type `{1}`", target.parameterName,
                                                 Support::EnumName(type)),
                                 context, ErrorCategory::Critical_BadSetup};
      return std::nullopt;
    });
  });
}

}  // namespace Quillon::Services::Utils::StateToggleElement
