/*
 * Lays entries out in two passes: the first assigns each entry to a row and tracks the row's width
 * and height, the second walks the rows downwards and writes the rects. Rows have to be complete
 * before the second pass, because the free width and the row height depend on all their entries.
 * The horizontal spacing decides which entries share a row, while the centering type decides the
 * gaps actually used between them.
 */
#include "External/Services/Utils/Runtime/Ui/DynamicLayout.IPlacementLogic.PackRects.hpp"

#include <algorithm>
#include <optional>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "support/Exceptions.hpp"
#include "support/ToText.hpp"

namespace Quillon::Services::Utils::Ui {

using Engine::Rect;
using Engine::Vector2;

namespace {

// width holds the entries' widths plus one spacing between neighbours; height is that of the
// tallest entry.
struct Row {
  std::vector<DynamicLayout::EntryPair> pairs;
  float height = 0;
  float width = 0;
};

// The row the entry joins, or none for a new row.
std::optional<size_t> ChooseRow(const std::vector<Row>& rows, bool bestFit, Vector2 size, float sx, float aw) {
  auto fits = [&](const Row& row) { return row.width + sx + size.x <= aw; };
  // Without best fit only the last row is open, so the entries keep their order.
  if (!bestFit) {
    if (!rows.empty() && fits(rows.back())) return rows.size() - 1;
    return std::nullopt;
  }
  std::optional<size_t> best;
  float bestGrowth = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!fits(rows[i])) continue;
    // An entry no taller than the row costs nothing. Height 60 against rows of 50 and 80 grows
    // them by 10 and 0, so the second wins; on equal growth the earlier row stays.
    float growth = std::max(size.y - rows[i].height, 0.0f);
    if (!best || growth < bestGrowth) {
      best = i;
      bestGrowth = growth;
    }
  }
  return best;
}

}  // namespace

float DynamicLayout::IPlacementLogic::PackRects::PlaceVertical(const DynamicLayout& l, Vector2 availableViewportSize,
                                                               const std::vector<EntryPair>& items,
                                                               std::vector<EntryPair>& listToPopulate) {
  const float sx = l.spacingX(), sy = l.spacingY(), pl = l.paddingLeft();
  const float aw = availableViewportSize.x;
  std::vector<Row> rows;
  for (const EntryPair& pair : items) {
    const Vector2 size = pair.first->rectSize();
    if (std::optional<size_t> joined = ChooseRow(rows, _changeOrderToBestFitItems, size, sx, aw)) {
      Row& row = rows[*joined];
      row.pairs.push_back(pair);
      row.width += size.x + sx;
      row.height = std::max(row.height, size.y);
    } else {
      // No fit test here: an entry too wide for any row still gets one.
      rows.push_back(Row{{pair}, size.y, size.x});
    }
  }

  float y = l.paddingTop(), content = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    const Row& row = rows[r];
    if (r > 0) y += sy;
    float sum = 0;
    // Summed afresh because row.width includes the spacings, which the centering type may replace.
    for (const EntryPair& pair : row.pairs) sum += pair.first->rectSize().x;
    const auto k = static_cast<float>(row.pairs.size());
    float x = 0, gap = 0;
    switch (_centeringType) {
      case CenteringType::UseEqualSpacingBetweenBeforeAndAfterAllItems:
        // Two entries of 100 in 300 leave 100 for three gaps of about 33.3. In a tightly filled
        // row this gap can come out smaller than the layout's spacing.
        gap = (aw - sum) / (k + 1);
        x = pl + gap;
        break;
      case CenteringType::UseEqualSpacingBetweenItemsOnly:
        // A lone entry has no gap to share the rest, and k - 1 would be a zero divisor; it stays
        // at the left padding.
        gap = row.pairs.size() > 1 ? (aw - sum) / (k - 1) : 0;
        x = pl;
        break;
      case CenteringType::UseActualSpacingXForItemsBetweenButUseEqualSpacingForFirstAndLastItemToEdges:
        gap = sx;
        // Same two entries with a spacing of 10: (300 - 200 - 10) / 2 leaves 45 at each edge.
        x = pl + (aw - sum - sx * (k - 1)) / 2;
        break;
      default:
        // Reached at the first row, before any rect is written; without items it is never reached.
        throw Support::ExhaustiveMatchException(Support::Text(_centeringType));
    }
    for (const EntryPair& pair : row.pairs) {
      const Vector2 size = pair.first->rectSize();
      // Shorter entries are centred vertically in the row: height 40 in a row of 60 starts 10
      // lower.
      pair.second->rect = Rect(x, y + (row.height - size.y) / 2, std::min(aw, size.x), size.y);
      // Listed row by row, so under best fit the order can differ from that of items.
      listToPopulate.push_back(pair);
      x += size.x + gap;
    }
    y += row.height;
    content = std::max(content, y);
  }
  return content + l.paddingBottom();
}

float DynamicLayout::IPlacementLogic::PackRects::PlaceHorizontal(const DynamicLayout& /*l*/,
                                                                 Vector2 /*availableViewportSize*/,
                                                                 const std::vector<EntryPair>& /*items*/,
                                                                 std::vector<EntryPair>& /*listToPopulate*/) {
  Log::Error("PackRects placement logic is not implemented yet.");
  return 0;
}

}  // namespace Quillon::Services::Utils::Ui
