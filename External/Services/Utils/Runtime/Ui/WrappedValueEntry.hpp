#pragma once
#include <typeinfo>
#include <utility>

#include "External/Services/Utils/Runtime/Ui/DynamicLayout.hpp"
#include "External/Services/Utils/Runtime/Ui/WrappedVisuals.hpp"
#include "engine/ui/RectTransform.hpp"
#include "support/Equality.hpp"

namespace Quillon::Services::Utils::Ui::detail {

// Addition: what the two wrapped kinds share: the caller's value and the template whose rect gives
// the anchors and size. Equal to an entry of the same runtime kind (so the same type arguments)
// holding an equal value by the default equality of A, and to itself; the hash is the value's.
// A missing template throws MissingReferenceError where its rect is read.
template <class A, class Template>
class WrappedValueEntry : public DynamicLayout::IEntry {
 public:
  WrappedValueEntry(A value, Engine::Handle<Template> template_)
      : value_(std::move(value)), templateComponent_(std::move(template_)), templateRect_(RectOf(templateComponent_.get())) {}

  const A& value() const { return value_; }
  const Engine::Handle<Template>& template_() const { return templateComponent_; }

  Engine::Vector2 anchorMin() const override { return templateRect_->anchorMin(); }
  Engine::Vector2 anchorMax() const override { return templateRect_->anchorMax(); }
  Engine::Vector2 rectSize() const override { return templateRect_->rect().size(); }
  std::any valueUntyped() const override { return value_; }

  bool Equals(const DynamicLayout::IEntry& other) const override {
    if (this == &other) return true;
    if (typeid(other) != typeid(*this)) return false;
    return Support::DefaultEq<A>::Equals(value_, static_cast<const WrappedValueEntry&>(other).value_);
  }
  int32_t GetHashCode() const override { return Support::DefaultHash<A>::Hash(value_); }

 protected:
  A value_;
  Engine::Handle<Template> templateComponent_;
  // Read for every entry in every pass, so found once.
  Engine::Handle<Engine::RectTransform> templateRect_;
};

}  // namespace Quillon::Services::Utils::Ui::detail
