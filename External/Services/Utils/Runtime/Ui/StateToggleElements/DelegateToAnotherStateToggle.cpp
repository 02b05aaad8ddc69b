/*
 * Forwards each toggle call to a group of nested elements, which hold the values that matter; a
 * null entry throws when the loop reaches it.
 */
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/DelegateToAnotherStateToggle.hpp"

#include "engine/core/Application.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Utils::StateToggleElement {

void DelegateToAnotherStateToggle::SetValuesCount(const StateList& list) {
  // Runs first, so an empty state list throws before any nested element is changed.
  ElementBase::SetValuesCount(list);
  for (auto element : _elements) Support::NotNull(element)->SetValuesCount(list);
}

void DelegateToAnotherStateToggle::Update(float percentage, int32_t toIndex) {
  // Each nested element blends from its own captured start, so only the fraction and index are
  // passed on.
  for (auto element : _elements) Support::NotNull(element)->Update(percentage, toIndex);
}

void DelegateToAnotherStateToggle::RegisterTransitionStart() {
  ElementBase::RegisterTransitionStart();
  for (auto element : _elements) Support::NotNull(element)->RegisterTransitionStart();
}

Engine::Handle<Engine::Object> DelegateToAnotherStateToggle::MaybeGetObjectTarget() const {
  // Calling front() on an empty vector is undefined.
  if (_elements.empty()) return {};
  return Support::NotNull(_elements.front())->MaybeGetObjectTarget();
}

Support::Seq<ValidationFinding> DelegateToAnotherStateToggle::Validate() {
  if (Engine::Application::isBatchMode()) _commentWhyWeNeedThis.clear();
  return {};
}

}  // namespace Quillon::Services::Utils::StateToggleElement
