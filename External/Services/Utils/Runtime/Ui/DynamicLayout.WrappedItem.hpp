#pragma once
#include <functional>
#include <utility>

#include "External/Services/Utils/Runtime/Ui/WrappedValueEntry.hpp"

namespace Quillon::Services::Utils::Ui {

// An entry shown as a copy of a template component: the copy is made under the content, then
// `setup` fills it in; a failing setup is written to the engine console and the copy stays. The
// anchors and size come from the template's rect. Equal to an entry of the same kind and type
// arguments holding an equal value (the default equality of A); the hash is the value's.
template <class A, class Template>
class DynamicLayout::WrappedItem final : public detail::WrappedValueEntry<A, Template> {
  using Base = detail::WrappedValueEntry<A, Template>;

 public:
  using Setup = std::function<void(const A&, Template*, const std::shared_ptr<Fablet::core::reactive::ITracker>&)>;

  WrappedItem(A value, Engine::Handle<Template> template_, Setup setup)
      : Base(std::move(value), std::move(template_)), setup_(std::move(setup)) {}

  const Setup& setup() const { return setup_; }

  // A missing template throws MissingReferenceError.
  Engine::Handle<Engine::RectTransform> InstantiateVisual(
      const Engine::Handle<Engine::RectTransform>& parent,
      const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker) override {
    auto* copy = dynamic_cast<Template*>(detail::InstantiateCopy(this->templateComponent_, parent.get()));
    try {
      if (setup_) setup_(this->value_, copy, tracker);
    } catch (const std::exception&) {
      detail::WriteCurrentExceptionToConsole();
    }
    return detail::RectOf(copy);
  }
  void DestroyVisual(const Engine::Handle<Engine::RectTransform>& rt) override { detail::DestroySceneObjectOf(rt); }
  friend bool operator==(const WrappedItem& a, const WrappedItem& b) { return a.Equals(b); }

 private:
  Setup setup_;
};

}  // namespace Quillon::Services::Utils::Ui
