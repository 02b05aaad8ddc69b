/*
 * Places grid cells in two passes, giving the last line its own start offset. The horizontal pass
 * is left to the base class, and the vertical pass sets both coordinates of every child. Each
 * index becomes a column and row, is mirrored for the start corner, and is then offset from the
 * start of its line.
 */
#include "External/Services/Utils/Runtime/GridLayoutCentered.hpp"

#include "engine/maths/Vector2.hpp"

namespace Exts {

void GridLayoutCentered::SetCellsAlongAxis(int32_t axis) {
  if (axis == 0) {
    GridLayoutGroup::SetLayoutHorizontal();
    return;
  }
  const auto& children = rectChildren();
  auto count = static_cast<int32_t>(children.size());
  if (count == 0) return;
  auto [perMainAxis, columns, rows] = GetCellBlock(count);
  Engine::Vector2 cell = cellSize(), gap = spacing();
  auto span = [](int32_t cells, float size, float space) {
    // Gaps lie only between cells: 3 cells of 100 with spacing 10 span 320.
    return static_cast<float>(cells) * size + static_cast<float>(cells - 1) * space;
  };
  Engine::Vector2 blockStart(GetStartOffset(0, span(columns, cell.x, gap.x)), GetStartOffset(1, span(rows, cell.y, gap.y)));
  // With 7 children and 3 per line the last line holds 1; with 6 the remainder is 0, so it counts
  // as a full 3.
  int32_t lastLineCount = count % perMainAxis == 0 ? perMainAxis : count % perMainAxis;
  bool horizontalStart = startAxis() == Axis::Horizontal;
  Engine::Vector2 lastLineStart =
      horizontalStart ? Engine::Vector2(GetStartOffset(0, span(lastLineCount, cell.x, gap.x)), blockStart.y)
                      : Engine::Vector2(blockStart.x, GetStartOffset(1, span(lastLineCount, cell.y, gap.y)));
  auto corner = static_cast<int32_t>(startCorner());
  for (int32_t i = 0; i < count; ++i) {
    int32_t along = i % perMainAxis, across = i / perMainAxis;
    int32_t column = horizontalStart ? along : across;
    int32_t row = horizontalStart ? across : along;
    // Odd corner values mirror the columns, and values 2 and 3 mirror the rows.
    if (corner % 2 == 1) column = columns - 1 - column;
    if (corner / 2 == 1) row = rows - 1 - row;
    Engine::Vector2 start = i >= count - lastLineCount ? lastLineStart : blockStart;
    Engine::RectTransform* child = children[static_cast<size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (cell.x + gap.x) * static_cast<float>(column), cell.x);
    SetChildAlongAxis(child, 1, start.y + (cell.y + gap.y) * static_cast<float>(row), cell.y);
  }
}

}  // namespace Exts
