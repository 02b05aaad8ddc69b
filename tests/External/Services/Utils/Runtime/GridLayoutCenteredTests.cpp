/*
 * Checks a grid layout that aligns a short last line by itself rather than under the full lines.
 * Two tests force a rebuild and read the cells at once: one with a lone last cell, the other
 * beside a standard grid with full lines, where both must agree. The third marks the grid several
 * times and steps a frame to show that the rebuild is deferred and merged. Positions are relative
 * to the grid's centre with y pointing up, so a 300 × 200 grid has its upper left corner at (-150,
 * 100).
 */
#include "External/Services/Utils/Runtime/GridLayoutCentered.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

using Engine::GameObject;
using Engine::GridLayoutGroup;
using Engine::Rect;
using Engine::RectTransform;
using Engine::TextAnchor;
using Engine::Vector2;
using Exts::GridLayoutCentered;
using G = GridLayoutGroup;

// Counts its placing passes.
class CountingGrid : public GridLayoutCentered {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "CountingGrid";
  int placements = 0;
  // The base call does the actual placing; without it the count would rise but the cells would
  // stay where they were.
  void SetLayoutVertical() override {
    ++placements;
    GridLayoutCentered::SetLayoutVertical();
  }
};

class GridLayoutCenteredTests : public Engine::Testing::WorldTest {
 protected:
  // A grid of `size` at the root with cells of 50 × 40 and spacing 10 × 6, and `count` children.
  template <class Grid>
  Grid* MakeGrid(Vector2 size, int count, std::vector<RectTransform*>& children) {
    auto* rect = GameObject::Create("Grid")->AddComponent<RectTransform>();
    rect->set_sizeDelta(size);
    auto* grid = rect->gameObject()->template AddComponent<Grid>();
    grid->set_cellSize({50, 40});
    grid->set_spacing({10, 6});
    for (int i = 0; i < count; ++i) {
      auto* child = GameObject::Create("Cell", rect)->AddComponent<RectTransform>();
      // The starting size differs from the 50 × 40 cell size, so a child that the layout skips
      // shows up in the comparison.
      child->set_sizeDelta({5, 5});
      children.push_back(child);
    }
    return grid;
  }
  // The child's rect in its parent's space, as (xMin, yMin, width, height).
  static Rect Placed(const RectTransform* child) {
    Rect r = child->rect();
    Engine::Vector3 p = child->localPosition();
    // The local position is that of the pivot and the rect is measured from the pivot, so their
    // sum gives the lower left corner in the parent's space.
    return {p.x + r.xMin(), p.y + r.yMin(), r.width(), r.height()};
  }
};

TEST_F(GridLayoutCenteredTests, ShortLastRowIsAlignedOnItsOwn) {
  struct Case {
    const char* what;
    G::Corner corner;
    float lastCellLeft;  // in from the grid's left edge
  };
  // A 300 wide grid: the full rows (3 × 50 + 2 × 10 = 170) start 65 in; a lone cell starts 125 in.
  const Case cases[] = {
      {"upper left: under the middle column", G::Corner::UpperLeft, 125},
      // Mirrored against the full count of 3 columns, the lone cell lands two columns on.
      {"upper right: mirrored against the full rows", G::Corner::UpperRight, 125 + 2 * 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<RectTransform*> cells;
    // Seven cells in three columns make two full rows and a last row holding only cell 6.
    auto* grid = MakeGrid<GridLayoutCentered>({300, 200}, 7, cells);
    grid->set_constraint(G::Constraint::FixedColumnCount);
    grid->set_constraintCount(3);
    grid->set_childAlignment(TextAnchor::UpperCenter);
    grid->set_startCorner(c.corner);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid->GetComponent<RectTransform>());
    for (int i = 0; i < 6; ++i) {
      // Starting from the right reverses the columns within a row: cells 0, 1 and 2 land in
      // columns 2, 1 and 0.
      int column = c.corner == G::Corner::UpperLeft ? i % 3 : 2 - i % 3;
      // A column is 50 + 10 = 60 wide and a row 40 + 6 = 46 high; the final 40 goes from a cell's
      // top to its bottom. Cell 4 is in column 1 and row 1 either way: x = -150 + 65 + 60 = -25
      // and y = 100 - 46 - 40 = 14.
      EXPECT_EQ(Placed(cells[i]), Rect(-150 + 65 + 60 * column, 100 - 46 * (i / 3) - 40, 50, 40)) << i;
    }
    // From the upper left the lone cell is at x = -150 + 125 = -25, the middle of the grid. From
    // the upper right it is at -150 + 245 = 95. In both cases y = 100 - 92 - 40 = -32.
    EXPECT_EQ(Placed(cells[6]), Rect(-150 + c.lastCellLeft, 100 - 2 * 46 - 40, 50, 40));
    Engine::Object::DestroyImmediate(grid->gameObject());
  }
}

TEST_F(GridLayoutCenteredTests, FullLastLinePlacesEveryCellLikeTheStandardGrid) {
  // 200 × 200 holds 3 columns (3 × 60 − 10) and 4 rows (4 × 46 − 6); six cells fill whole lines of 3.
  const G::Constraint constraints[] = {G::Constraint::Flexible, G::Constraint::FixedColumnCount,
                                       G::Constraint::FixedRowCount};
  for (G::Constraint constraint : constraints)
    for (int corner = 0; corner < 4; ++corner)
      for (int axis = 0; axis < 2; ++axis) {
        // Filling columns of 4 with six cells would leave a last line of 2, where the two grids
        // may differ.
        if (constraint == G::Constraint::Flexible && axis == 1) continue;  // 4 rows: not whole lines
        SCOPED_TRACE(testing::Message() << "constraint " << static_cast<int>(constraint) << " corner " << corner
                                        << " axis " << axis);
        std::vector<RectTransform*> standardCells, centredCells;
        GridLayoutGroup* standard = MakeGrid<GridLayoutGroup>({200, 200}, 6, standardCells);
        GridLayoutGroup* centred = MakeGrid<GridLayoutCentered>({200, 200}, 6, centredCells);
        for (GridLayoutGroup* grid : {standard, centred}) {
          grid->set_constraint(constraint);
          // Six cells divide evenly by 3, so fixing the columns gives 3 × 2 and fixing the rows
          // gives 2 × 3, with no short line along either axis. The flexible constraint relies on
          // the width instead.
          grid->set_constraintCount(3);
          grid->set_startCorner(static_cast<G::Corner>(corner));
          grid->set_startAxis(static_cast<G::Axis>(axis));
          grid->set_childAlignment(TextAnchor::MiddleCenter);
          Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid->GetComponent<RectTransform>());
        }
        for (size_t i = 0; i < standardCells.size(); ++i)
          EXPECT_EQ(Placed(centredCells[i]), Placed(standardCells[i])) << i;
        Engine::Object::DestroyImmediate(standard->gameObject());
        Engine::Object::DestroyImmediate(centred->gameObject());
      }
}

TEST_F(GridLayoutCenteredTests, MarkedGridIsLaidOutOnceAtTheEndOfTheFrame) {
  std::vector<RectTransform*> cells;
  auto* grid = MakeGrid<CountingGrid>({300, 200}, 2, cells);
  // This frame uses up the layout caused by building the grid, so that the count reset below
  // starts from a settled state.
  Step();
  grid->placements = 0;
  // The cell is moved away so that the final position check proves a new placement, not a leftover
  // from the first one.
  cells[1]->set_anchoredPosition({500, 500});
  auto* rect = grid->GetComponent<RectTransform>();
  for (int i = 0; i < 3; ++i) Engine::LayoutRebuilder::MarkLayoutForRebuild(rect);
  EXPECT_EQ(grid->placements, 0);
  Step();
  EXPECT_EQ(grid->placements, 1);
  // No alignment is set in this test, so the cells start at the left edge: cell 1 is one column
  // in, at x = -90 and y = 60.
  EXPECT_EQ(Placed(cells[1]), Rect(-150 + 60, 100 - 40, 50, 40));
}

}  // namespace
