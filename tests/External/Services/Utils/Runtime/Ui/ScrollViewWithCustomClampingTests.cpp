/*
 * Checks a horizontal scroll view that works out its own range of normalized positions from two
 * edges and keeps the content inside it. The view is built inactive, so a test can still change
 * its edges; activating it and stepping the world once then sets the range. Content narrower than
 * the view, or edges in the wrong order, lead to a console message instead of a range.
 */
#include "External/Services/Utils/Runtime/Ui/ScrollViewWithCustomClamping.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

using namespace Engine;
using Rework::ScrollViewWithCustomClamping;

class ScrollViewWithCustomClampingTest : public Testing::WorldTest {
 protected:
  // A horizontal view 1000 wide over a content of the given width, centred.
  ScrollViewWithCustomClamping* MakeScroll(float contentWidth) {
    auto* view = GameObject::Create("Scroll")->AddComponent<RectTransform>();
    view->set_sizeDelta({1000, 200});
    // Inactive before the component is added, so its start-up does not run until content and edges
    // are in place.
    view->gameObject()->SetActive(false);
    auto* scroll = view->gameObject()->AddComponent<ScrollViewWithCustomClamping>();
    auto* content = GameObject::Create("Content", view)->AddComponent<RectTransform>();
    content->set_sizeDelta({contentWidth, 200});
    scroll->set_content(content);
    scroll->vertical = false;
    // Unrestricted movement does no clamping of its own, so a position held in range is the work
    // of the class under test.
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    return scroll;
  }
};

TEST_F(ScrollViewWithCustomClampingTest, RangeComesFromTheEdgesAndHoldsThePosition) {
  ScrollViewWithCustomClamping* scroll = MakeScroll(3000);
  scroll->gameObject()->SetActive(true);
  Step();
  EXPECT_FLOAT_EQ(1000, scroll->rectWidth);
  EXPECT_FLOAT_EQ(1000, scroll->maxOffset);
  EXPECT_NEAR(0.228625f, scroll->min, 1e-5f);
  EXPECT_NEAR(0.771375f, scroll->max, 1e-5f);
  EXPECT_NEAR(scroll->min, scroll->horizontalNormalizedPosition(), 1e-4f);
  scroll->set_horizontalNormalizedPosition(1);
  Step();
  EXPECT_NEAR(scroll->max, scroll->horizontalNormalizedPosition(), 1e-4f);
}

TEST_F(ScrollViewWithCustomClampingTest, NarrowContentDisablesTheScroll) {
  ScrollViewWithCustomClamping* scroll = MakeScroll(800);
  scroll->gameObject()->SetActive(true);
  Step();
  EXPECT_TRUE(console().Contains(ConsoleLevel::Log,
                                 "Screen width > Content width of Scroll. Disabling scroll rect of Scroll."));
  EXPECT_FALSE(scroll->enabled());
  EXPECT_FALSE(scroll->scrollingAllowed);
  EXPECT_EQ(1, scroll->max);
  // Enabling it again by hand is answered with a second message.
  scroll->set_enabled(true);
  EXPECT_TRUE(console().Contains(ConsoleLevel::Log, "Scroll scroll rect disabled."));
}

TEST_F(ScrollViewWithCustomClampingTest, RightEdgeLeftOfLeftEdgeIsAnError) {
  ScrollViewWithCustomClamping* scroll = MakeScroll(3000);
  scroll->set_rightEdge({-2000, 0});
  // Announced before activation, because the error is raised while the view starts up. Both limits
  // then stay at 0.
  ExpectConsoleError("Right edge is to the left of the left edge. -2000 < -1042.75");
  scroll->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(0, scroll->min);
  EXPECT_EQ(0, scroll->max);
}

}  // namespace
