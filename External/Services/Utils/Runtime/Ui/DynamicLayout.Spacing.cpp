/*
 * Implements a layout entry that only takes up space: it creates no visual and is compared by
 * size.
 */
#include "External/Services/Utils/Runtime/Ui/DynamicLayout.Spacing.hpp"

#include "engine/ui/RectTransform.hpp"
#include "support/Equality.hpp"

namespace Quillon::Services::Utils::Ui {

Engine::Handle<Engine::RectTransform> DynamicLayout::Spacing::InstantiateVisual(
    const Engine::Handle<Engine::RectTransform>& /*parent*/,
    const std::shared_ptr<Fablet::core::reactive::ITracker>& /*tracker*/) {
  return nullptr;
}

bool DynamicLayout::Spacing::Equals(const IEntry& other) const {
  const auto* spacing = dynamic_cast<const Spacing*>(&other);
  // The limit is on the squared length, so sizes match within about 0.00001; 20 and 20.001 differ
  // by 1e-6 squared and are unequal.
  return spacing != nullptr && (size_ - spacing->size_).sqrMagnitude() < 1e-10f;
}

int32_t DynamicLayout::Spacing::GetHashCode() const { return Support::IdentityHash(this); }

}  // namespace Quillon::Services::Utils::Ui
