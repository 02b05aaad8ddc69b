/*
 * Drives a scroll view with simulated touches and mouse moves, and reads the outcome from the
 * content's anchored position, the view's velocity and its dragging flag. The fixture scrolls
 * vertically only, and each test sets the movement type or inertia it depends on before the first
 * input. Positions change as frames are stepped, so input is followed by a step before anything is
 * checked.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "tests/engine/ui/UiTestSupport.hpp"

namespace Engine {
namespace {

using UiTestSupport::MakeRect;

// A 200 × 200 view at the screen's centre over a 200 × 600 content hanging from its top.
class ScrollRectTests : public Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<GraphicRaycaster>();
    RectTransform* view = MakeRect("View", canvasObject->transform(), {200, 200});
    // The image gives the raycaster a graphic to hit, so that pointers over the view reach the
    // scroll view.
    view->gameObject()->AddComponent<Image>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    content = MakeRect("Content", view, {200, 600});
    // With anchors and pivot at the top, an anchored y of 0 lines up both top edges and a larger y
    // moves the content up. The bottom edges meet at 600 - 200 = 400.
    content->set_anchorMin({0.5f, 1});
    content->set_anchorMax({0.5f, 1});
    content->set_pivot({0.5f, 1});
    content->set_anchoredPosition({0, 0});
    scroll->set_content(content);
    scroll->horizontal = false;
  }
  // The view spans x 540..740 and y 260..460 around this point.
  static constexpr Vector2 kCentre{640, 360};
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollRectTests, NormalizedPositionOneIsTheTop) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  scroll->set_verticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
  scroll->set_verticalNormalizedPosition(0.5f);
  // Halfway is 0.5 * 400 = 200.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.5f);
}

TEST_F(ScrollRectTests, ClampedKeepsTheContentInsideTheView) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroll->inertia = false;
  Drag({kCentre, kCentre - Vector2(0, 80)}, 4);  // pulling down past the top
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  Drag({kCentre, kCentre + Vector2(0, 1000)}, 4);  // pushing far up
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTests, ElasticStretchesWithResistanceAndReturns) {
  scroll->inertia = false;
  Touch(0).Begin(kCentre);
  Step();
  Touch(0).Move(kCentre - Vector2(0, 100));
  Step();
  float pulled = content->anchoredPosition().y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -100);  // resisted
  // The pull of 100 in a view 200 high gives 100 * 0.55 / 200 = 0.275, and (1 - 1 / 1.275) * 200
  // is about 43.1, so the content follows less than half of the finger's way.
  EXPECT_FLOAT_EQ(pulled, -(1 - 1 / (100 * 0.55f / 200 + 1)) * 200);
  Touch(0).End();
  StepFrames(60);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollRectTests, InertiaGlidesAndSlowsAfterTheDrag) {
  // Without limits no clamp or spring acts on the content, so what moves it after the release is
  // inertia alone.
  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  int changes = 0;
  scroll->onValueChanged().AddListener([&](Vector2) { ++changes; });
  Drag({kCentre, kCentre + Vector2(0, 100)}, 5);
  float released = content->anchoredPosition().y;
  Vector2 speed = scroll->velocity();
  EXPECT_GT(speed.y, 0);
  Step();
  EXPECT_GT(content->anchoredPosition().y, released);
  EXPECT_LT(scroll->velocity().y, speed.y);
  StepSeconds(10);
  EXPECT_EQ(scroll->velocity(), Vector2::zero);
  EXPECT_GT(changes, 5);
}

TEST_F(ScrollRectTests, ADragCutByTouchesEndsAndTheViewReturns) {
  scroll->inertia = false;
  input().MouseMove(kCentre).MouseButton(0, true);
  Step();
  input().MouseMove(kCentre - Vector2(0, 100));
  Step();
  ASSERT_TRUE(scroll->dragging());
  EXPECT_LT(content->anchoredPosition().y, 0);
  // The touch lands outside the view, so it cannot take up the scroll itself; its mere presence
  // ends the mouse's drag.
  Touch(0).Begin({10, 10});
  Step();
  EXPECT_FALSE(scroll->dragging());
  StepFrames(60);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f) << "pulled past the top, it springs back";
  Touch(0).End();
  Step();
}

}  // namespace
}  // namespace Engine
