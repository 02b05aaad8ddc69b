/*
 * Feeds hand-made entries straight to the placement logics and checks the rects they compute. A
 * logic reads spacings and paddings from the layout, writes a rect into each record it places,
 * appends those pairs to the output list and returns the length of the content along the scroll
 * direction. No scroll view or visual is involved. Expected numbers are written as sums, with
 * padding first, so that the parts of a coordinate stay visible.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "DynamicLayoutTestEntries.hpp"
#include "External/Services/Utils/Runtime/Ui/DynamicLayout.IPlacementLogic.Masonry.hpp"
#include "External/Services/Utils/Runtime/Ui/DynamicLayout.IPlacementLogic.PackRects.hpp"
#include "External/Services/Utils/Runtime/Ui/DynamicLayout.IPlacementLogic.Simple.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"

namespace {

using namespace DynamicLayoutTesting;
using Engine::Rect;
using Engine::Vector2;
using Logic = DynamicLayout::IPlacementLogic;
using Pairs = std::vector<DynamicLayout::EntryPair>;

class DynamicLayoutPlacementTest : public Engine::Testing::WorldTest {
 protected:
  // A layout with the spacings and paddings (left, right, top, bottom) that the logics read.
  DynamicLayout& Layout(float sx, float sy, float pl = 0, float pr = 0, float pt = 0, float pb = 0) {
    // Left without a scroll view, because the view size is passed to the logics directly.
    auto* layout = Engine::GameObject::Create("Layout")->AddComponent<DynamicLayout>();
    layout->set_spacingX(sx);
    layout->set_spacingY(sy);
    layout->SetPaddings(pl, pr, pt, pb);
    return *layout;
  }
  // Collects the rects in the order of the given pairs. The records are shared, so the items show
  // what a logic wrote even though it also copies the pairs to its output list.
  static std::vector<Rect> Rects(const Pairs& pairs) {
    std::vector<Rect> rects;
    for (const auto& pair : pairs) rects.push_back(pair.second->rect);
    return rects;
  }
};

TEST_F(DynamicLayoutPlacementTest, SimpleWrapsRowsIncludingTheGap) {
  Logic::Simple simple;
  DynamicLayout& l = Layout(10, 5, 3, 4, 7, 11);
  Pairs placed;
  // Two 50-wide entries and the gap need 50 + 10 + 50 = 110, more than 100, so the second wraps to
  // y = 7 + 20 + 5.
  Pairs apart{Pair({50, 20}), Pair({50, 30})};
  EXPECT_EQ(7 + 20 + 5 + 30 + 11, simple.PlaceVertical(l, {100, 500}, apart, placed));
  EXPECT_EQ((std::vector<Rect>{{3, 7, 50, 20}, {3, 7 + 25, 50, 30}}), Rects(apart));
  EXPECT_EQ(2u, placed.size());
  // 45 + 10 + 45 is exactly 100 and still fits. The paddings of 3 and 4 are not taken from that
  // width, so the size passed in is the room between them.
  Pairs together{Pair({45, 20}), Pair({45, 30})};
  placed.clear();
  EXPECT_EQ(7 + 30 + 11, simple.PlaceVertical(l, {100, 500}, together, placed));
  EXPECT_EQ((std::vector<Rect>{{3, 7, 45, 20}, {3 + 55, 7, 45, 30}}), Rects(together));
  Pairs none;
  // With nothing to place, the height is the top and bottom padding alone.
  EXPECT_EQ(7 + 11, simple.PlaceVertical(l, {100, 500}, none, placed));
}

TEST_F(DynamicLayoutPlacementTest, SimpleGivesAnExtendingEntryARowOfItsOwn) {
  Logic::Simple simple;
  DynamicLayout& l = Layout(10, 5, 3, 0, 7, 11);
  // The first row is 15 high, so the extending entry starts at 15 + 5 = 20 below the padding and
  // takes the full width of 100 instead of its own 1. The next rows follow at 20 + 40 + 5 = 65 and
  // 65 + 10 + 5 = 80.
  Pairs items{Pair({20, 10}), Pair({20, 15}), Pair({1, 40}, true), Pair({20, 10}), Pair({1, 8}, true)};
  Pairs placed;
  float height = simple.PlaceVertical(l, {100, 500}, items, placed);
  EXPECT_EQ((std::vector<Rect>{{3, 7, 20, 10}, {33, 7, 20, 15}, {3, 7 + 20, 100, 40}, {3, 7 + 65, 20, 10},
                               {3, 7 + 80, 100, 8}}),
            Rects(items));
  EXPECT_EQ(7 + 80 + 8 + 11, height);  // no trailing gap after the last row
}

TEST_F(DynamicLayoutPlacementTest, SimpleStartsAnEntryWiderThanTheViewOnANewRow) {
  Logic::Simple simple;
  DynamicLayout& l = Layout(10, 5, 0, 0, 7, 0);
  // 150 does not fit in 100 even on the empty first row, so the entry wraps anyway: it lies one
  // gap of 5 below the top padding and keeps its width.
  Pairs items{Pair({150, 10})};
  Pairs placed;
  simple.PlaceVertical(l, {100, 500}, items, placed);
  EXPECT_EQ(Rect(0, 7 + 5, 150, 10), items[0].second->rect);
  Pairs columns{Pair({10, 150})};
  // The same rule sideways: 150 is too high for 100, so the column starts one gap of 6 after the
  // left padding of 2.
  simple.PlaceHorizontal(Layout(6, 5, 2), {500, 100}, columns, placed);
  EXPECT_EQ(Rect(2 + 6, 0, 10, 150), columns[0].second->rect);
}

TEST_F(DynamicLayoutPlacementTest, SimpleHorizontalFillsColumnsTopToBottom) {
  Logic::Simple simple;
  DynamicLayout& l = Layout(10, 5, 3, 4, 7, 0);
  // 50 + 5 + 40 = 95 fits the height of 100, so two entries share a column as wide as the wider
  // one, 30. The next column starts at 30 + 10 = 40, where the entry that extends vertically takes
  // the full 100, and the last at 40 + 25 + 10 = 75.
  Pairs items{Pair({20, 50}), Pair({30, 40}), Pair({25, 60}, false, true), Pair({20, 10})};
  Pairs placed;
  float width = simple.PlaceHorizontal(l, {500, 100}, items, placed);
  EXPECT_EQ((std::vector<Rect>{{3, 7, 20, 50}, {3, 7 + 55, 30, 40}, {3 + 40, 7, 25, 100}, {3 + 75, 7, 20, 10}}),
            Rects(items));
  EXPECT_EQ(75 + 20 + 3 + 4, width);
}

TEST_F(DynamicLayoutPlacementTest, MasonryDropsEachEntryIntoTheLowestColumns) {
  Logic::Masonry masonry;
  DynamicLayout& l = Layout(10, 10, 2, 0, 7, 11);
  // Four columns of 100 with three gaps would need 430, more than 420, so there is room for three.
  // The 200-wide entry needs two neighbours, and both choices include a column already filled to
  // 50, so it goes to the left pair at 50 + 10 = 60.
  Pairs items{Pair({100, 50}), Pair({100, 50}), Pair({200, 50}), Pair({0, 50})};
  Pairs placed;
  float height = masonry.PlaceVertical(l, {420, 500}, items, placed);
  EXPECT_EQ((std::vector<Rect>{{2, 7, 100, 50}, {2 + 110, 7, 100, 50}, {2, 7 + 60, 200, 50}}),
            (std::vector<Rect>{items[0].second->rect, items[1].second->rect, items[2].second->rect}));
  EXPECT_EQ(110 + 7 + 11, height);
  EXPECT_EQ(3u, placed.size());  // the zero-wide entry is neither placed nor listed
  EXPECT_EQ(Rect(), items[3].second->rect);
}

TEST_F(DynamicLayoutPlacementTest, MasonryStacksExtendingEntriesInOneColumn) {
  Logic::Masonry masonry;
  DynamicLayout& l = Layout(10, 10);
  // Both entries take the whole width of 300, so they can only stack: 20 + 10 + 30 = 60.
  Pairs items{Pair({50, 20}, true), Pair({60, 30}, true)};
  Pairs placed;
  EXPECT_EQ(60, masonry.PlaceVertical(l, {300, 500}, items, placed));
  EXPECT_EQ((std::vector<Rect>{{0, 0, 300, 20}, {0, 30, 300, 30}}), Rects(items));
  // Two lanes of 20 with a gap of 10 fill the height of 50 exactly. The 40-high entry needs both
  // of them, so it starts after the first two entries at x = 40 + 10.
  Pairs rows{Pair({40, 20}), Pair({40, 20}), Pair({30, 40})};
  EXPECT_EQ(40 + 10 + 30, masonry.PlaceHorizontal(l, {500, 50}, rows, placed));
  EXPECT_EQ((std::vector<Rect>{{0, 0, 40, 20}, {0, 30, 40, 20}, {50, 0, 30, 40}}), Rects(rows));
}

TEST_F(DynamicLayoutPlacementTest, MasonrySaturatesDegenerateColumnCounts) {
  Logic::Masonry masonry;
  DynamicLayout& l = Layout(0, 0);
  // A trillion columns of a millionth each: the counts saturate instead of overflowing.
  Pairs items{Pair({1e-6f, 10}), Pair({1, 10}), Pair({std::numeric_limits<float>::infinity(), 10})};
  Pairs placed;
  // The second entry lands under the first instead of beside it, so the height is 10 + 10.
  EXPECT_EQ(20, masonry.PlaceVertical(l, {1e6f, 500}, items, placed));
  EXPECT_EQ(2u, placed.size());  // the infinite width is not a normal number
  EXPECT_EQ(Rect(0, 10, 1, 10), items[1].second->rect);
}

TEST_F(DynamicLayoutPlacementTest, PackRectsCentresRowsByTheCenteringType) {
  using Centering = Logic::PackRects::CenteringType;
  DynamicLayout& l = Layout(10, 5, 3, 0, 7, 11);
  struct Case {
    Centering centering;
    std::vector<float> xs;
  };
  // The row holds two entries of 30 in a width of 120, which leaves 60 free. Three equal gaps are
  // 20 each, giving 20 and 70; one gap between the items takes all 60, giving 0 and 90; keeping
  // the real spacing of 10 leaves 50 for the edges, 25 each, giving 25 and 65. The left padding of
  // 3 is added to all of these.
  for (const Case& c : {Case{Centering::UseEqualSpacingBetweenBeforeAndAfterAllItems, {3 + 20, 3 + 70}},
                        Case{Centering::UseEqualSpacingBetweenItemsOnly, {3, 3 + 90}},
                        Case{Centering::UseActualSpacingXForItemsBetweenButUseEqualSpacingForFirstAndLastItemToEdges,
                             {3 + 25, 3 + 65}}}) {
    Logic::PackRects pack(false, c.centering);
    Pairs items{Pair({30, 20}), Pair({30, 10}), Pair({150, 8})};
    Pairs placed;
    EXPECT_EQ(7 + 20 + 5 + 8 + 11, pack.PlaceVertical(l, {120, 500}, items, placed));
    EXPECT_EQ(c.xs[0], items[0].second->rect.x());
    EXPECT_EQ(c.xs[1], items[1].second->rect.x());
    // The row is 20 high and the entry 10, so half of the difference, 5, goes above it.
    EXPECT_EQ(7 + 5, items[1].second->rect.y());  // centred in its row
    EXPECT_EQ(120, items[2].second->rect.width());  // narrowed to the available width
  }
  Logic::PackRects single(false, Centering::UseEqualSpacingBetweenItemsOnly);
  // A lone entry has no gap to receive the 90 left over, so it stays at the left padding.
  Pairs one{Pair({30, 20})}, placed;
  single.PlaceVertical(l, {120, 500}, one, placed);
  EXPECT_EQ(3, one[0].second->rect.x());
  Pairs none;
  EXPECT_EQ(11, single.PlaceVertical(l, {120, 500}, none, placed));
}

TEST_F(DynamicLayoutPlacementTest, PackRectsBestFitMovesAShortEntryIntoAnEarlierRow) {
  Logic::PackRects pack(true, Logic::PackRects::CenteringType::UseEqualSpacingBetweenItemsOnly);
  DynamicLayout& l = Layout(10, 5);
  // The second entry does not fit beside the first, as 60 + 10 + 60 = 130, but the third does, as
  // 60 + 10 + 30 is exactly 100. The output list then runs row by row and differs from the input
  // order.
  Pairs items{Pair({60, 20}), Pair({60, 30}), Pair({30, 20})};
  Pairs placed;
  pack.PlaceVertical(l, {100, 500}, items, placed);
  EXPECT_EQ(items[0].first, placed[0].first);
  EXPECT_EQ(items[2].first, placed[1].first);  // listed with the row it joined
  EXPECT_EQ(items[1].first, placed[2].first);
  EXPECT_EQ(Rect(70, 0, 30, 20), items[2].second->rect);
}

TEST_F(DynamicLayoutPlacementTest, PackRectsHasNoHorizontalFormAndRejectsUnknownCentering) {
  DynamicLayout& l = Layout(0, 0);
  Pairs items{Pair({30, 20})}, placed;
  // The expected message has to be announced before the call that logs it. The call itself returns
  // 0 and leaves the output list empty.
  ExpectConsoleError("PackRects placement logic is not implemented yet.");
  EXPECT_EQ(0, Logic::PackRects().PlaceHorizontal(l, {100, 100}, items, placed));
  EXPECT_TRUE(placed.empty());
  // The constructor accepts a value outside the named ones; the exception comes only when a row is
  // placed.
  Logic::PackRects odd(false, static_cast<Logic::PackRects::CenteringType>(7));
  EXPECT_THROW(odd.PlaceVertical(l, {100, 100}, items, placed), Support::ExhaustiveMatchException);
}

}  // namespace
