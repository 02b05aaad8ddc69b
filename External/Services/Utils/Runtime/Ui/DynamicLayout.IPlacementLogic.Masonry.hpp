#pragma once
#include "External/Services/Utils/Runtime/Ui/DynamicLayout.hpp"

namespace Quillon::Services::Utils::Ui {

// Equal columns (vertical) or rows (horizontal) as wide as the narrowest ordinary entry; each entry
// spans the columns its width needs and drops into the lowest place, the leftmost on ties. An entry
// that extends goes below everything across the full width. Entries whose width (height) is not a
// normal number are not placed at all. No state.
class DynamicLayout::IPlacementLogic::Masonry final : public IPlacementLogic {
 public:
  float PlaceVertical(const DynamicLayout& l, Engine::Vector2 availableViewportSize, const std::vector<EntryPair>& items,
                      std::vector<EntryPair>& listToPopulate) override;
  float PlaceHorizontal(const DynamicLayout& l, Engine::Vector2 availableViewportSize,
                        const std::vector<EntryPair>& items, std::vector<EntryPair>& listToPopulate) override;

  template <class Self, class V>
  static void VisitFields(Self& /*self*/, V& /*v*/) {}
};

}  // namespace Quillon::Services::Utils::Ui
