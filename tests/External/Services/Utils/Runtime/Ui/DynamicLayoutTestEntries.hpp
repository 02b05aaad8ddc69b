/*
 * Supplies entries of a chosen size for testing the dynamic layout without templates or visuals.
 * Pair joins such an entry with a fresh record, the form in which the placement logics take their
 * items.
 */
#pragma once
#include <memory>
#include <vector>

#include "External/Services/Utils/Runtime/Ui/DynamicLayout.hpp"
#include "engine/core/GameObject.hpp"

namespace DynamicLayoutTesting {

using Quillon::Services::Utils::Ui::DynamicLayout;

// A sized entry without a visual whose extend flags are set directly; equal only to itself.
class SizedEntry final : public DynamicLayout::IEntry {
 public:
  SizedEntry(Engine::Vector2 size, bool extendH = false, bool extendV = false)
      : size_(size), extendH_(extendH), extendV_(extendV) {}
  // A null handle stands for no visual, so DestroyVisual has nothing to undo.
  Engine::Handle<Engine::RectTransform> InstantiateVisual(
      const Engine::Handle<Engine::RectTransform>&, const std::shared_ptr<Fablet::core::reactive::ITracker>&) override {
    return nullptr;
  }
  void DestroyVisual(const Engine::Handle<Engine::RectTransform>&) override {}
  // The anchors coincide, so they describe an entry that does not stretch; the extend answers come
  // from the flags instead.
  Engine::Vector2 anchorMin() const override { return {0.5f, 0.5f}; }
  Engine::Vector2 anchorMax() const override { return {0.5f, 0.5f}; }
  Engine::Vector2 rectSize() const override { return size_; }
  std::any valueUntyped() const override { return size_; }
  bool extendHorizontaly() const override { return extendH_; }
  bool extendVerticaly() const override { return extendV_; }
  bool Equals(const IEntry& other) const override { return this == &other; }
  // Built from the address to agree with Equals, so two entries of the same size remain separate
  // keys.
  int32_t GetHashCode() const override { return Support::IdentityHash(this); }

 private:
  Engine::Vector2 size_;
  bool extendH_, extendV_;
};

// The record starts with a default rect. Both halves are shared pointers, so copies of the pair
// see the rect that a logic writes later.
inline DynamicLayout::EntryPair Pair(Engine::Vector2 size, bool extendH = false, bool extendV = false) {
  return {std::make_shared<SizedEntry>(size, extendH, extendV), std::make_shared<DynamicLayout::Entry>()};
}

}  // namespace DynamicLayoutTesting
