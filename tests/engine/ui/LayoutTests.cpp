/*
 * Runs layout groups and a size fitter over small trees and compares each child's place with a
 * hand-computed rect. Some tests force the layout at once on a given root, which isolates the
 * arithmetic; others change properties and call Step(), which also checks that the change queued a
 * rebuild. Groups are centred on their pivot, so a child's expected place starts from minus half
 * the width and plus half the height.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/Text.hpp"
#include "tests/engine/ui/UiTestSupport.hpp"

namespace Engine {
namespace {

using UiTestSupport::MakeRect;

class LayoutTests : public Testing::WorldTest {
 protected:
  // The child's rect in its parent's space, as (xMin, yMin, width, height).
  static Rect Placed(const RectTransform* child) {
    // A child's rect is relative to its own pivot, so adding the local position gives its place
    // whatever pivot or anchors the layout picked.
    Rect r = child->rect();
    Vector3 p = child->localPosition();
    return {p.x + r.xMin(), p.y + r.yMin(), r.width(), r.height()};
  }
  // Passing -1 gives no size of its own for that property: with expand off, children with a
  // flexible width of -1 stay at their preferred width.
  static RectTransform* Element(Transform* parent, float minW, float prefW, float flexW, float prefH = 20) {
    RectTransform* rect = MakeRect("Item", parent);
    auto* e = rect->gameObject()->AddComponent<LayoutElement>();
    e->set_minWidth(minW);
    e->set_preferredWidth(prefW);
    e->set_flexibleWidth(flexW);
    e->set_preferredHeight(prefH);
    return rect;
  }
};

// Covers the three ways to divide the width: surplus shared, surplus left around the block, and a
// shortage. The children are 94 high in each case, the group's 100 less padding of 3 and 3,
// despite their preferred 20, because height expansion is left at its default.
TEST_F(LayoutTests, HorizontalGroupWithPaddingSpacingAlignmentAndExpand) {
  struct Case {
    const char* what;
    bool forceExpand;
    TextAnchor alignment;
    float groupWidth;
    std::vector<Rect> expected;  // in the group's space; the group's rect is centred
  };
  // Expanding gives each child half of the spare 90, so 30 and 50 become 75 and 95. Without it,
  // centring puts 45 before the block. In the tight case the factor is (80 - 50) / (110 - 50) =
  // 0.5, so the widths are 10 + 0.5 × 20 = 20 and 10 + 0.5 × 40 = 30.
  const Case cases[] = {
      // Preferred 30 + 50 + spacing 10 + padding 5 + 15 = 110; a group of 200 leaves 90 spare.
      {"expand shares the surplus", true, TextAnchor::UpperLeft, 200,
       {{-100 + 5, 50 - 3 - 94, 75, 94}, {-100 + 5 + 75 + 10, 50 - 3 - 94, 95, 94}}},
      {"no expand aligns the block", false, TextAnchor::MiddleCenter, 200,
       {{-100 + 5 + 45, 50 - 3 - 94, 30, 94}, {-100 + 5 + 45 + 40, 50 - 3 - 94, 50, 94}}},
      // Totals: min 10 + 10 + spacing 10 + padding 20 = 50, preferred 110; 80 lies halfway.
      {"too little room goes toward the minimum", false, TextAnchor::UpperLeft, 80,
       {{-40 + 5, 50 - 3 - 94, 20, 94}, {-40 + 5 + 30, 50 - 3 - 94, 30, 94}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform* group = MakeRect("Group", nullptr, {c.groupWidth, 100});
    auto* layout = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom, as in the expected rects, which start 5 from the left
    // and 3 from the top.
    layout->set_padding({5, 15, 3, 3});
    layout->set_spacing(10);
    layout->set_childForceExpandWidth(c.forceExpand);
    layout->set_childAlignment(c.alignment);
    RectTransform* a = Element(group, 10, 30, -1);
    RectTransform* b = Element(group, 10, 50, -1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_EQ(Placed(a), c.expected[0]);
    EXPECT_EQ(Placed(b), c.expected[1]);
    Object::DestroyImmediate(group->gameObject());
  }
}

// With both expansions off, children keep their preferred sizes and line up on the right edge at x
// 50. The second one's top is 20 + 4 below the group's top.
TEST_F(LayoutTests, VerticalGroupStacksFromTheTopAndReportsItsTotals) {
  RectTransform* group = MakeRect("Group", nullptr, {100, 300});
  auto* layout = group->gameObject()->AddComponent<VerticalLayoutGroup>();
  layout->set_spacing(4);
  layout->set_childForceExpandHeight(false);
  layout->set_childForceExpandWidth(false);
  layout->set_childAlignment(TextAnchor::UpperRight);
  RectTransform* a = Element(group, -1, 40, -1, 20);
  RectTransform* b = Element(group, -1, 60, -1, 30);
  RectTransform* ignored = Element(group, -1, 60, -1, 30);
  // Left out of both placement and totals: the height is 20 + 4 + 30 = 54, where counting this
  // child would add another 34. The preferred width is the wider child's, not a sum.
  ignored->gameObject()->GetComponent<LayoutElement>()->set_ignoreLayout(true);
  LayoutRebuilder::ForceRebuildLayoutImmediate(group);
  EXPECT_EQ(Placed(a), Rect(50 - 40, 150 - 20, 40, 20));
  EXPECT_EQ(Placed(b), Rect(50 - 60, 150 - 20 - 4 - 30, 60, 30));
  EXPECT_FLOAT_EQ(layout->preferredHeight(), 54);
  EXPECT_FLOAT_EQ(layout->preferredWidth(), 60);
  // The layout records itself as the driver of the children it places.
  EXPECT_EQ(a->driver(), layout);
}

// The start corner and axis decide the order of the cells. The block itself stays at the upper
// left, so one formula for the cell's rect serves each case.
TEST_F(LayoutTests, GridFillsCellsFromTheStartCorner) {
  struct Case {
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    GridLayoutGroup::Constraint constraint;
    std::vector<Vector2> cells;  // each child's cell (column, row), row 0 on top
  };
  using G = GridLayoutGroup;
  // Flexible fits three columns, so the fourth child wraps. Two fixed rows filled vertically go
  // down before moving right. From the lower right with two columns, children run leftward and
  // then upward, so the first gets cell (1, 1).
  const Case cases[] = {
      {G::Corner::UpperLeft, G::Axis::Horizontal, G::Constraint::Flexible, {{0, 0}, {1, 0}, {2, 0}, {0, 1}}},
      {G::Corner::UpperLeft, G::Axis::Vertical, G::Constraint::FixedRowCount, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
      {G::Corner::LowerRight, G::Axis::Horizontal, G::Constraint::FixedColumnCount, {{1, 1}, {0, 1}, {1, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    // Room for 3 columns of 40 + spacing 5 inside padding 10: 10 + 3 × 45 − 5 + 10 = 150.
    RectTransform* group = MakeRect("Grid", nullptr, {150, 200});
    auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
    grid->set_padding({10, 10, 10, 10});
    grid->set_cellSize({40, 30});
    grid->set_spacing({5, 6});
    grid->set_startCorner(c.corner);
    grid->set_startAxis(c.axis);
    grid->set_constraint(c.constraint);
    // Matters to the two fixed constraints; the flexible case still takes its three columns from
    // the width.
    grid->set_constraintCount(2);
    std::vector<RectTransform*> children;
    for (int i = 0; i < 4; ++i) children.push_back(MakeRect("Cell", group));
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    for (size_t i = 0; i < children.size(); ++i) {
      Vector2 cell = c.cells[i];
      // One column is 40 + 5 = 45 and one row 30 + 6 = 36. Cell (1, 1) therefore has its lower
      // left corner at x -75 + 10 + 45 = -20 and y 100 - 10 - 36 - 30 = 24.
      EXPECT_EQ(Placed(children[i]), Rect(-75 + 10 + 45 * cell.x, 100 - 10 - 36 * cell.y - 30, 40, 30)) << i;
    }
    Object::DestroyImmediate(group->gameObject());
  }
}

TEST_F(LayoutTests, ContentSizeFitterTakesTheTextsPreferredSizeAtTheEndOfTheFrame) {
  RectTransform* rect = MakeRect("Label", nullptr, {10, 10});
  auto* text = rect->gameObject()->AddComponent<Text>();
  text->set_fontSize(20);
  text->set_text("abcd");
  auto* fitter = rect->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->set_horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
  // Setting the fit modes only queues the layout, so the old size must still stand until the frame
  // has run.
  EXPECT_EQ(rect->rect().size(), Vector2(10, 10));
  Step();
  EXPECT_EQ(rect->rect().size(), Vector2(40, 24));  // 4 × 0.5 × 20 wide, 1.2 × 20 high
  // A text change alone has to queue the fitter again; nothing else is touched before the next
  // Step().
  text->set_text("ab");
  Step();
  EXPECT_EQ(rect->rect().width(), 20);
}

// The leaf's width depends on the inner group, whose width comes from the outer one. A change deep
// in the tree must therefore restart the layout from the top, and no rebuild is forced here.
TEST_F(LayoutTests, MarkingAChildQueuesTheTopmostGroup) {
  RectTransform* outer = MakeRect("Outer", nullptr, {400, 400});
  outer->gameObject()->AddComponent<VerticalLayoutGroup>();
  RectTransform* inner = MakeRect("Inner", outer);
  inner->gameObject()->AddComponent<HorizontalLayoutGroup>();
  RectTransform* leaf = Element(inner, -1, 70, -1, 20);
  Step();
  EXPECT_EQ(leaf->rect().width(), 400);  // expanded through both groups
  // With no flexible width and no forced expansion, the leaf falls back from 400 to its preferred
  // 70.
  leaf->gameObject()->GetComponent<LayoutElement>()->set_flexibleWidth(0);
  inner->gameObject()->GetComponent<HorizontalLayoutGroup>()->set_childForceExpandWidth(false);
  Step();
  EXPECT_EQ(leaf->rect().width(), 70);
}

}  // namespace
}  // namespace Engine
