#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "External/Services/Utils/Runtime/Ui/DynamicLayout.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "support/EnumTraits.hpp"

namespace Quillon::Services::Utils::Ui {

// Packs entries into rows left to right and centres every row in the available width; the extend
// flags are ignored. With _changeOrderToBestFitItems an entry joins the earlier row it makes least
// taller. Vertical only: the horizontal form logs an error and places nothing. No run-time state.
class DynamicLayout::IPlacementLogic::PackRects final : public IPlacementLogic {
 public:
  // How the free width of a row is shared out.
  enum class CenteringType : int32_t {
    UseEqualSpacingBetweenBeforeAndAfterAllItems = 0,
    UseEqualSpacingBetweenItemsOnly = 1,
    UseActualSpacingXForItemsBetweenButUseEqualSpacingForFirstAndLastItemToEdges = 2,
  };

  PackRects() = default;
  // Addition: set-up in code.
  PackRects(bool changeOrderToBestFitItems, CenteringType centeringType)
      : _changeOrderToBestFitItems(changeOrderToBestFitItems), _centeringType(centeringType) {}

  // A centering type outside the enumeration throws ExhaustiveMatchException out of the pass.
  float PlaceVertical(const DynamicLayout& l, Engine::Vector2 availableViewportSize, const std::vector<EntryPair>& items,
                      std::vector<EntryPair>& listToPopulate) override;
  // Logs "PackRects placement logic is not implemented yet." and gives 0.
  float PlaceHorizontal(const DynamicLayout& l, Engine::Vector2 availableViewportSize,
                        const std::vector<EntryPair>& items, std::vector<EntryPair>& listToPopulate) override;
  // The inspector's hook.
  void OnValueChanged() {}

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_changeOrderToBestFitItems", self._changeOrderToBestFitItems);
    v("_centeringType", self._centeringType);
  }

 private:
  bool _changeOrderToBestFitItems = false;
  CenteringType _centeringType = CenteringType::UseEqualSpacingBetweenBeforeAndAfterAllItems;
};

}  // namespace Quillon::Services::Utils::Ui

template <>
struct Support::EnumTraits<Quillon::Services::Utils::Ui::DynamicLayout::IPlacementLogic::PackRects::CenteringType> {
  using E = Quillon::Services::Utils::Ui::DynamicLayout::IPlacementLogic::PackRects::CenteringType;
  static constexpr std::string_view fullName =
      "Quillon.Services.Utils.Ui.DynamicLayout+IPlacementLogic+PackRects+CenteringType";
  static constexpr std::array<std::pair<E, std::string_view>, 3> members{{
      {E::UseEqualSpacingBetweenBeforeAndAfterAllItems, "UseEqualSpacingBetweenBeforeAndAfterAllItems"},
      {E::UseEqualSpacingBetweenItemsOnly, "UseEqualSpacingBetweenItemsOnly"},
      {E::UseActualSpacingXForItemsBetweenButUseEqualSpacingForFirstAndLastItemToEdges,
       "UseActualSpacingXForItemsBetweenButUseEqualSpacingForFirstAndLastItemToEdges"},
  }};
};
