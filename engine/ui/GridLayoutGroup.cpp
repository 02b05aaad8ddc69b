/*
 * Lays children out in a grid of equal cells. The two CalculateLayoutInput methods report the
 * space needed, and SetCellsAlongAxis then sizes the children on axis 0 and places them in both
 * directions on axis 1. The horizontal steps must come before the vertical ones: without a fixed
 * count, the number of rows depends on the width already given to the rect. GetCellBlock decides
 * the shape of the grid for placement.
 */
#include "engine/ui/GridLayoutGroup.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

namespace {
// Rounds up for positive b: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. A zero or negative
// divisor gives 0 instead of a division fault.
int32_t CeilDiv(int32_t a, int32_t b) { return b <= 0 ? 0 : (a + b - 1) / b; }

// How many cells of `cell` with `gap` fit in `space`; at least 1.
int32_t Fitting(float space, float padding, float cell, float gap) {
  // A stride of zero or less cannot be divided by meaningfully, so the number of cells is treated
  // as unlimited.
  if (cell + gap <= 0) return INT_MAX;
  // One gap is added because n cells have n - 1 gaps. Space 310, padding 20, cell 90 and gap 10
  // give 300.001 / 100, so 3 cells; the 0.001 keeps an exact fit from being floored to 2 by float
  // error.
  return std::max(1, static_cast<int32_t>(std::floor((space - padding + gap + 0.001f) / (cell + gap))));
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  auto count = static_cast<int32_t>(rectChildren().size());
  int32_t minColumns = 0, preferredColumns = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(count, constraintCount_);
  } else {
    minColumns = 1;
    // Aims at a roughly square grid: 10 children prefer 4 columns, while the minimum stays at 1.
    preferredColumns = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  auto pad = static_cast<float>(padding().horizontal());
  // Every column brings a spacing, and the one after the last is taken off: padding 20, cell 100,
  // spacing 10 and 3 columns give 20 + 330 - 10 = 340.
  SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                        pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  auto count = static_cast<int32_t>(rectChildren().size());
  int32_t minRows = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = CeilDiv(count, constraintCount_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    // Reads the rect's current width, so a width set later leaves this row count out of date.
    int32_t columns = Fitting(rectTransform()->rect().width(), static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x);
    minRows = CeilDiv(count, columns);
  }
  // Minimum and preferred height are the same, as the row count is settled by now.
  float space = static_cast<float>(padding().vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

// Returns the cells per line along the start axis, then the columns and rows really occupied. The
// first value drives the index arithmetic, the other two the alignment and mirroring.
GridLayoutGroup::CellBlock GridLayoutGroup::GetCellBlock(int32_t count) const {
  Rect r = rectTransform()->rect();
  int32_t cellsX = 1, cellsY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellsX = constraintCount_;
    if (count > cellsX) cellsY = CeilDiv(count, cellsX);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellsY = constraintCount_;
    if (count > cellsY) cellsX = CeilDiv(count, cellsY);
  } else {
    cellsX = Fitting(r.width(), static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x);
    cellsY = Fitting(r.height(), static_cast<float>(padding().vertical()), cellSize_.y, spacing_.y);
  }
  // Trims the block to the children present. With 2 children and room for 5 by 4, a horizontal
  // start gives {5, 2, 1} and a vertical one {4, 1, 2}. The inner max keeps clamp's upper bound at
  // 1 or more when there are no children.
  if (startAxis_ == Axis::Horizontal)
    return {cellsX, std::clamp(cellsX, 1, std::max(1, count)),
            std::clamp(cellsY, 1, std::max(1, CeilDiv(count, cellsX)))};
  return {cellsY, std::clamp(cellsX, 1, std::max(1, CeilDiv(count, cellsY))), std::clamp(cellsY, 1, std::max(1, count))};
}

void GridLayoutGroup::SetCellsAlongAxis(int32_t axis) {
  const auto& children = rectChildren();
  if (axis == 0) {
    // Sizes first, with the anchors at the top-left, so the vertical pass can place them.
    for (RectTransform* child : children) {
      tracker_.Add(this, child, DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                                    DrivenTransformProperties::SizeDelta);
      child->set_anchorMin({0, 1});
      child->set_anchorMax({0, 1});
      child->set_sizeDelta(cellSize_);
    }
    return;
  }
  // Both coordinates are set in this pass, since a child's column can depend on the number of
  // rows.
  auto count = static_cast<int32_t>(children.size());
  // Splits the corner into two flags: the remainder mirrors columns and the quotient mirrors rows,
  // so value 3 mirrors both.
  int32_t cornerX = static_cast<int32_t>(startCorner_) % 2, cornerY = static_cast<int32_t>(startCorner_) / 2;
  auto [perMainAxis, actualX, actualY] = GetCellBlock(count);
  Vector2 required(static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                   static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y);
  Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  for (int32_t i = 0; i < count; ++i) {
    // With 3 cells per line, child 5 lands at column 2, row 1 for a horizontal start and at column
    // 1, row 2 for a vertical one.
    int32_t x = startAxis_ == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
    int32_t y = startAxis_ == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
    // Counts from the far side of the occupied block: of 3 columns, column 2 becomes 0. Using the
    // untrimmed count would push a short line away from its aligned start.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    RectTransform* child = children[static_cast<size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
    SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
  }
}

void GridLayoutGroup::VisitFields(FieldVisitor& v) {
  LayoutGroup::VisitFields(v);
  v("m_StartCorner", startCorner_);
  v("m_StartAxis", startAxis_);
  v("m_CellSize", cellSize_);
  v("m_Spacing", spacing_);
  v("m_Constraint", constraint_);
  v("m_ConstraintCount", constraintCount_);
}

}  // namespace Engine
