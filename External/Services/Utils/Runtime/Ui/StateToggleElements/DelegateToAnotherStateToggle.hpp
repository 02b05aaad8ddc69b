#pragma once
#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "External/Services/Utils/Runtime/ICustomValidationServices.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ElementBase.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/StoredStruct.hpp"

// A unit has no stored fields.
template <>
struct Engine::StoredFields<Quillon::Services::Functional::Unit> {
  static void Visit(Quillon::Services::Functional::Unit&, FieldVisitor&) {}
};

namespace Quillon::Services::Utils::StateToggleElement {

// Groups other elements and drives them in list order as if they were the toggle's own; it writes
// nothing itself. An error in a nested element stops the forwarding there and leaves this element.
class DelegateToAnotherStateToggle : public ElementBase<Functional::Unit>, public ICustomValidationServices {
 public:
  // Its own values (so the editor shows the states), then each nested element's.
  void SetValuesCount(const StateList& list) override;
  void Update(float percentage, int32_t toIndex) override;
  // Its own start, then each nested element's.
  void RegisterTransitionStart() override;
  // The first nested element's target (null included); null without nested elements.
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override;
  Functional::Unit Current() const override { return Functional::Unit::_; }
  Functional::Unit Lerp(float, const Functional::Unit&, const Functional::Unit&) override {
    return Functional::Unit::_;
  }
  using ElementBase::Lerp;
  // No findings; in batch mode the designer's note is cleared first.
  Support::Seq<ValidationFinding> Validate() override;

  // Editing aid: the nested elements.
  const std::vector<std::shared_ptr<IElementBase>>& editor_elements() const { return _elements; }

  void VisitFields(Engine::FieldVisitor& v) {
    ElementBase::VisitFields(v);
    v("_commentWhyWeNeedThis", _commentWhyWeNeedThis);
    v.ByRef("_elements", _elements);
  }

 private:
  std::string _commentWhyWeNeedThis;
  std::vector<std::shared_ptr<IElementBase>> _elements;
};

}  // namespace Quillon::Services::Utils::StateToggleElement
