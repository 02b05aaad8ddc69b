#pragma once
#include <cstdint>
#include <string_view>

#include "engine/ui/GridLayoutGroup.hpp"

namespace Exts {

// A grid that lays cells out like GridLayoutGroup except that the last, partly filled row or column
// is aligned on its own by childAlignment (a short last row sits centred under the full ones when
// the alignment is centred). With a right-hand or lower start corner the last line is still mirrored
// against the full column or row count, so its cells shift by the missing cells.
class GridLayoutCentered : public Engine::GridLayoutGroup {
 public:
  static constexpr std::string_view typeNamespace = "Exts", typeName = "GridLayoutCentered";

  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 protected:
  // Axis 0 sizes the cells and anchors them top-left; axis 1 places them.
  void SetCellsAlongAxis(int32_t axis);
};

}  // namespace Exts
