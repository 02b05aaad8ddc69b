#pragma once
#include "External/Services/Utils/Runtime/Ui/DynamicLayout.hpp"

namespace Quillon::Services::Utils::Ui {

// A blank gap of a fixed size: it reserves its size and has no visual. Two spacings are equal when
// their sizes are within a squared distance of 1e-10, but each hashes by its own identity, so every
// spacing object is a key of its own in the layout.
class DynamicLayout::Spacing final : public IEntry {
 public:
  explicit Spacing(Engine::Vector2 size) : size_(size) {}

  Engine::Vector2 size() const { return size_; }

  // No visual: an empty handle.
  Engine::Handle<Engine::RectTransform> InstantiateVisual(
      const Engine::Handle<Engine::RectTransform>& parent,
      const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker) override;
  void DestroyVisual(const Engine::Handle<Engine::RectTransform>& /*rt*/) override {}
  Engine::Vector2 anchorMin() const override { return {0.5f, 0.5f}; }
  Engine::Vector2 anchorMax() const override { return {0.5f, 0.5f}; }
  Engine::Vector2 rectSize() const override { return size_; }
  std::any valueUntyped() const override { return size_; }
  bool Equals(const IEntry& other) const override;
  int32_t GetHashCode() const override;

 private:
  Engine::Vector2 size_;
};

}  // namespace Quillon::Services::Utils::Ui
