/*
 * Places entries in a single pass, moving a cursor along the current line and closing the line
 * when the next entry would overrun it or needs a line to itself. A line's depth is the largest
 * among its entries and sets where the next line begins. Both public forms share this pass and
 * differ only in the axis, and the result is the content's length across the lines with its
 * padding.
 */
#include "External/Services/Utils/Runtime/Ui/DynamicLayout.IPlacementLogic.Simple.hpp"

#include <algorithm>

#include "External/Services/Utils/Runtime/Ui/PlacementAxis.hpp"

namespace Quillon::Services::Utils::Ui {

using Engine::Vector2;

namespace {

// Rows (columns) of entries: a cursor along the row, the row's top (left) and its largest depth.
float PlaceInLines(detail::PlacementAxis axis, const DynamicLayout& l, Vector2 available,
                   const std::vector<DynamicLayout::EntryPair>& items,
                   std::vector<DynamicLayout::EntryPair>& listToPopulate) {
  const float gapAlong = axis.gapAlong(l), gapAcross = axis.gapAcross(l);
  const float startAlong = axis.startAlong(l), startAcross = axis.startAcross(l);
  const float availableAlong = axis.along(available);
  float lineStart = 0, lineDepth = 0, cursor = 0;
  bool full = false;
  auto closeLine = [&] {
    lineStart += lineDepth + gapAcross;
    lineDepth = 0;
    cursor = 0;
    full = false;
  };
  for (const DynamicLayout::EntryPair& pair : items) {
    // Every entry is listed, whatever its size, in the order of items.
    listToPopulate.push_back(pair);
    const Vector2 size = pair.first->rectSize();
    const float along = axis.along(size), across = axis.across(size);
    // The gap goes in before the fit test, so it counts towards it: with 300 available and a gap
    // of 10, two entries of 100 leave the cursor at 210, and a third would end at 320 and wraps.
    if (cursor > 0) cursor += gapAlong;
    if (axis.extends(*pair.first)) {
      if (cursor > 0 || full) closeLine();
      pair.second->rect = axis.MakeRect(startAlong, startAcross + lineStart, availableAlong, across);
      // An extending entry does not move the cursor, so this flag is what tells the next entry
      // that the line is taken.
      full = true;
    } else {
      if (full || cursor + along > availableAlong) closeLine();
      pair.second->rect = axis.MakeRect(startAlong + cursor, startAcross + lineStart, along, across);
      cursor += along;
    }
    // Must follow closeLine, so that the entry deepens the line it landed in and not the one just
    // closed.
    lineDepth = std::max(lineDepth, across);
  }
  // The last line is never closed, so its depth is added here, without a trailing gap.
  return lineStart + lineDepth + startAcross + axis.endAcross(l);
}

}  // namespace

float DynamicLayout::IPlacementLogic::Simple::PlaceVertical(const DynamicLayout& l, Vector2 availableViewportSize,
                                                            const std::vector<EntryPair>& items,
                                                            std::vector<EntryPair>& listToPopulate) {
  return PlaceInLines({true}, l, availableViewportSize, items, listToPopulate);
}

float DynamicLayout::IPlacementLogic::Simple::PlaceHorizontal(const DynamicLayout& l, Vector2 availableViewportSize,
                                                              const std::vector<EntryPair>& items,
                                                              std::vector<EntryPair>& listToPopulate) {
  return PlaceInLines({false}, l, availableViewportSize, items, listToPopulate);
}

}  // namespace Quillon::Services::Utils::Ui
