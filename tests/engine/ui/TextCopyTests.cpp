#include <gtest/gtest.h>

#include "engine/scenes/Instantiate.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "engine/ui/Text.hpp"
#include "tests/engine/ui/UiTestSupport.hpp"

namespace Engine {
namespace {

using UiTestSupport::MakeRect;

class TextCopyTests : public Testing::WorldTest {};

// A copy reads the original's fields after the original's listing has ended, so the sizes must live
// in the components, not in the listing.
TEST_F(TextCopyTests, ACopyKeepsTheFontSizesAndTheTextOfItsLabels) {
  GameObject* original = MakeRect("Labels")->gameObject();
  auto* rich = MakeRect("Rich", original->transform())->gameObject()->AddComponent<RichTextLabel>();
  rich->set_fontSize(46.6675f);
  rich->set_text("Read <link=\"terms\">the terms</link>");
  auto* plain = MakeRect("Plain", original->transform())->gameObject()->AddComponent<Text>();
  plain->set_fontSize(37);
  plain->set_text("Plain");

  GameObject* copy = Instantiate(original);
  auto* richCopy = copy->transform()->Find("Rich")->GetComponent<RichTextLabel>();
  auto* plainCopy = copy->transform()->Find("Plain")->GetComponent<Text>();
  EXPECT_FLOAT_EQ(richCopy->fontSize(), 46.6675f);
  EXPECT_EQ(richCopy->links().size(), 1u);
  EXPECT_EQ(plainCopy->fontSize(), 37);
  EXPECT_EQ(plainCopy->text(), "Plain");
  EXPECT_GT(plainCopy->preferredWidth(), 0);
}

}  // namespace
}  // namespace Engine
