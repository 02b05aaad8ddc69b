#pragma once
#include <typeinfo>
#include <utility>

#include "External/Services/Utils/Runtime/Ui/DynamicLayout.hpp"
#include "External/Services/Utils/Runtime/Ui/WrappedVisuals.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Quillon::Services::Utils::Ui {

// An entry shown by an existing object in place: the item's own rect is its visual, never copied
// nor destroyed by the layout. Equal when the items are the same object; the hash is the item's. A
// missing item (or one without a rect) throws MissingReferenceError where its rect is read.
template <class Template>
class DynamicLayout::WrappedItemTesting final : public IEntry {
 public:
  explicit WrappedItemTesting(Engine::Handle<Template> item) : item_(std::move(item)), itemRect_(detail::RectOf(item_.get())) {}

  const Engine::Handle<Template>& item() const { return item_; }

  Engine::Handle<Engine::RectTransform> InstantiateVisual(
      const Engine::Handle<Engine::RectTransform>& /*parent*/,
      const std::shared_ptr<Fablet::core::reactive::ITracker>& /*tracker*/) override {
    return itemRect_;
  }
  void DestroyVisual(const Engine::Handle<Engine::RectTransform>& /*rt*/) override {}
  Engine::Vector2 anchorMin() const override { return itemRect_->anchorMin(); }
  Engine::Vector2 anchorMax() const override { return itemRect_->anchorMax(); }
  Engine::Vector2 rectSize() const override { return itemRect_->rect().size(); }
  std::any valueUntyped() const override { return item_; }

  bool Equals(const IEntry& other) const override {
    if (typeid(other) != typeid(*this)) return false;
    return item_ == static_cast<const WrappedItemTesting&>(other).item_;
  }
  int32_t GetHashCode() const override { return item_.GetHashCode(); }

 private:
  Engine::Handle<Template> item_;
  Engine::Handle<Engine::RectTransform> itemRect_;
};

}  // namespace Quillon::Services::Utils::Ui
