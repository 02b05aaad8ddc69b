/*
 * Checks where a layout group would start its content, by passing the content size directly to
 * GetStartOffset() instead of adding children and running a layout.
 */
#include <gtest/gtest.h>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"
#include "tests/engine/ui/UiTestSupport.hpp"

namespace Engine {
namespace {

// Opens the start offset to the test.
class OffsetProbe : public HorizontalLayoutGroup {
 public:
  // The using declaration below makes the inherited method public here, so the test can call it on
  // the component.
  static constexpr std::string_view typeNamespace = "", typeName = "OffsetProbe";
  using LayoutGroup::GetStartOffset;
};

class LayoutGroupStartOffsetTests : public Testing::WorldTest {};

// Axis 0 measures from the left edge and axis 1 from the top, so upper alignment leaves the 4 of
// top padding alone. The surplus is weighted 0, 0.5 or 1: centred across gives 10 + 0.5 × 100 =
// 60.
TEST_F(LayoutGroupStartOffsetTests, LeadingPaddingPlusTheSurplusTimesTheAlignment) {
  struct Case {
    TextAnchor alignment;
    float x, y;
  };
  // A 200 × 100 group with padding 10/30 across and 4/16 down: 60 × 20 leaves 100 × 60 spare.
  const Case cases[] = {
      {TextAnchor::UpperLeft, 10, 4},
      {TextAnchor::MiddleCenter, 10 + 50, 4 + 30},
      {TextAnchor::LowerRight, 10 + 100, 4 + 60},
  };
  for (const Case& c : cases) {
    auto* group = UiTestSupport::MakeRect("Group", nullptr, {200, 100})->gameObject()->AddComponent<OffsetProbe>();
    group->set_padding({10, 30, 4, 16});
    group->set_childAlignment(c.alignment);
    EXPECT_FLOAT_EQ(group->GetStartOffset(0, 60), c.x) << static_cast<int>(c.alignment);
    EXPECT_FLOAT_EQ(group->GetStartOffset(1, 20), c.y) << static_cast<int>(c.alignment);
    // Each case gets a fresh group, destroyed before the next one begins.
    Object::DestroyImmediate(group->gameObject());
  }
}

}  // namespace
}  // namespace Engine
