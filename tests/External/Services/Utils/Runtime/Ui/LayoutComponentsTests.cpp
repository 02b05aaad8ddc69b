/*
 * Checks four layout components: one scales an object by the screen's aspect ratio, one caps a
 * text's preferred width, one lines up an edge with that of another rect, and one passes a child's
 * layout sizes on to its parent. The tests either call a component's methods directly or change
 * its inputs and let Step run a frame. The expected numbers are worked out from rects whose
 * position is their centre.
 */
#include <gtest/gtest.h>

#include <string>

#include "External/Services/Utils/Runtime/Ui/LayoutSizePassthrough.hpp"
#include "External/Services/Utils/Runtime/Ui/MaxWidthLayoutElement.hpp"
#include "External/Services/Utils/Runtime/Ui/UIAlignEdge.hpp"
#include "External/Services/Utils/Runtime/Ui/UIAspectRatioScaler.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace {

using namespace Engine;

RectTransform* MakeRect(const char* name, Transform* parent, Vector2 size) {
  auto* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->set_sizeDelta(size);
  return rect;
}

class LayoutComponentsTest : public Testing::WorldTest {};

TEST_F(LayoutComponentsTest, AspectScalerFollowsTheScreenAspect) {
  struct Case {
    int32_t width, height;
    float minAspect, maxAspect;
    float expected;
  };
  // Between the two limits the scale grows linearly from 1 to maxScale: 1600 / 1000 = 1.6 gives
  // (1.6 - 1.3) / (2 - 1.3) = 0.42857, so 1.42857. An aspect of 3 is held at the upper limit and
  // one of 1 at the lower. Equal limits leave no range to divide by, and the scale is then 1, even
  // though 1.6 lies above them.
  for (Case c : {Case{1600, 1000, 1.3f, 2, 1.4285715f}, Case{2000, 1000, 1.3f, 2, 2}, Case{3000, 1000, 1.3f, 2, 2},
                 Case{1000, 1000, 1.3f, 2, 1}, Case{1600, 1000, 1.5f, 1.5f, 1}}) {
    world().SetScreenSize(c.width, c.height);
    auto* object = GameObject::Create("Scaled");
    auto* scaler = object->AddComponent<UIAspectRatioScaler>();
    scaler->minAspect = c.minAspect;
    scaler->maxAspect = c.maxAspect;
    scaler->maxScale = {2, 2, 2};
    scaler->ApplyScale();
    Vector3 scale = object->transform()->localScale();
    EXPECT_NEAR(c.expected, scale.x, 1e-5f) << c.width;
    EXPECT_NEAR(c.expected, scale.y, 1e-5f);
    EXPECT_NEAR(c.expected, scale.z, 1e-5f);
    EXPECT_TRUE(scaler->localScaleRx()->value() == scale);
    EXPECT_NEAR(static_cast<float>(c.width) / static_cast<float>(c.height), scaler->aspectRatio()->value(), 1e-6f);
  }
}

TEST_F(LayoutComponentsTest, AspectScalerReappliesOnlyWhenTheAspectMoves) {
  world().SetScreenSize(1600, 1000);
  auto* object = GameObject::Create("Scaled");
  auto* scaler = object->AddComponent<UIAspectRatioScaler>();
  scaler->maxScale = {2, 2, 2};
  Step();
  EXPECT_NEAR(1.6f, scaler->lastAspect, 1e-6f);
  // The scaler would not produce this value here, so it shows whether the scale has been written
  // again.
  object->transform()->set_localScale({5, 5, 5});
  world().SetScreenSize(1605, 1000);  // aspect moves by 0.005
  Step();
  EXPECT_EQ(Vector3(5, 5, 5), object->transform()->localScale());
  // The aspect goes from 1.6 to 2, far more than the 0.005 that was ignored, so the scale is
  // written again and reaches maxScale.
  world().SetScreenSize(2000, 1000);
  Step();
  EXPECT_EQ(Vector3(2, 2, 2), object->transform()->localScale());
  world().SetScreenSize(2000, 0);  // no height: skipped
  Step();
  EXPECT_EQ(Vector3(2, 2, 2), object->transform()->localScale());
}

TEST_F(LayoutComponentsTest, MaxWidthCapsTheTextsNaturalWidth) {
  auto* rect = MakeRect("Label", nullptr, {100, 50});
  auto* text = rect->gameObject()->AddComponent<Text>();
  text->set_fontSize(20);  // the core measurer advances 10 units per letter
  auto* element = rect->gameObject()->AddComponent<LayoutElement>();
  auto* cap = rect->gameObject()->AddComponent<MaxWidthLayoutElement>();
  // The cap reads the text and writes to the layout element, and the test links both by hand
  // before the first frame.
  cap->_layoutElement = element;
  cap->_text = text;
  text->set_text(std::string(30, 'a'));
  Step();
  // Thirty letters of 10 units make 300, which is below the cap and passes through. Ninety would
  // make 900, so the width stops at the component's default of 620.
  EXPECT_FLOAT_EQ(300, element->preferredWidth());
  text->set_text(std::string(90, 'a'));
  Step();
  EXPECT_FLOAT_EQ(620, element->preferredWidth());
}

TEST_F(LayoutComponentsTest, AlignEdgeMovesOnlyHorizontally) {
  RectTransform* target = MakeRect("Target", nullptr, {100, 100});
  target->set_position({50, 10, 0});  // right edge at x 100
  RectTransform* own = MakeRect("Own", nullptr, {40, 20});
  own->set_position({-300, 70, 5});
  auto* align = own->gameObject()->AddComponent<UIAlignEdge>();
  align->target = target;
  align->thisEdge = UIAlignEdge::Edge::Left;
  align->targetEdge = UIAlignEdge::Edge::Right;
  Step();
  EXPECT_FLOAT_EQ(100, UIAlignEdge::GetWorldEdgePosition(*own, UIAlignEdge::Edge::Left));
  // The rect is 40 wide, so a left edge at 100 puts its centre at 100 + 20 = 120. Its y of 70 and
  // z of 5 stay, although the target has other values.
  EXPECT_EQ(Vector3(120, 70, 5), own->position());
}

TEST_F(LayoutComponentsTest, PassthroughReportsAndSizesTheFirstChildWithAnElement) {
  RectTransform* parent = MakeRect("Parent", nullptr, {10, 10});
  auto* passthrough = parent->gameObject()->AddComponent<LayoutSizePassthrough>();
  // This child comes first but has no layout element, so the passthrough has to skip it and use
  // the next one.
  MakeRect("Plain", parent, {1, 1});
  RectTransform* child = MakeRect("Child", parent, {1, 1});
  auto* element = child->gameObject()->AddComponent<LayoutElement>();
  element->set_minWidth(5);
  element->set_preferredWidth(120);
  element->set_preferredHeight(40);
  element->set_flexibleHeight(2);
  EXPECT_FLOAT_EQ(5, passthrough->minWidth());
  EXPECT_FLOAT_EQ(120, passthrough->preferredWidth());
  EXPECT_FLOAT_EQ(40, passthrough->preferredHeight());
  EXPECT_FLOAT_EQ(2, passthrough->flexibleHeight());
  EXPECT_EQ(1, passthrough->layoutPriority());
  // The horizontal pass gives the child its preferred width and the vertical pass its preferred
  // height, so 1 by 1 becomes 120 by 40. The minimum of 5 plays no part.
  passthrough->SetLayoutHorizontal();
  passthrough->SetLayoutVertical();
  EXPECT_EQ(Vector2(120, 40), child->rect().size());
}

TEST_F(LayoutComponentsTest, PassthroughWithoutAChildElementReportsZeroAndDrivesNothing) {
  RectTransform* parent = MakeRect("Parent", nullptr, {10, 10});
  auto* passthrough = parent->gameObject()->AddComponent<LayoutSizePassthrough>();
  RectTransform* plain = MakeRect("Plain", parent, {7, 8});
  EXPECT_FLOAT_EQ(0, passthrough->preferredWidth());
  EXPECT_FLOAT_EQ(0, passthrough->flexibleWidth());
  EXPECT_FLOAT_EQ(0, passthrough->minHeight());
  // The priority falls from 1 to 0 when there is no child element to speak for.
  EXPECT_EQ(0, passthrough->layoutPriority());
  passthrough->SetLayoutHorizontal();
  // The plain child keeps its 7 by 8, so the zero reported above is not written to it as a width.
  EXPECT_EQ(Vector2(7, 8), plain->rect().size());
}

}  // namespace
