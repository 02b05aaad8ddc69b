#pragma once
#include "External/Services/Utils/Runtime/Ui/DynamicLayout.hpp"

namespace Quillon::Services::Utils::Ui {

// Wraps entries into rows (vertical) or columns (horizontal) in their order, the layout's spacings
// apart. An entry that extends across the available size takes a row (column) of its own; an entry
// that does not fit starts the next one, even when the current one is still empty. No state.
class DynamicLayout::IPlacementLogic::Simple final : public IPlacementLogic {
 public:
  float PlaceVertical(const DynamicLayout& l, Engine::Vector2 availableViewportSize, const std::vector<EntryPair>& items,
                      std::vector<EntryPair>& listToPopulate) override;
  float PlaceHorizontal(const DynamicLayout& l, Engine::Vector2 availableViewportSize,
                        const std::vector<EntryPair>& items, std::vector<EntryPair>& listToPopulate) override;

  template <class Self, class V>
  static void VisitFields(Self& /*self*/, V& /*v*/) {}
};

}  // namespace Quillon::Services::Utils::Ui
