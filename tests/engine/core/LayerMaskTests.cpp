/*
 * Pins how layer numbers, layer names and bit masks map to one another. Names given to
 * SetLayerNames are laid over the built-in ones; lookups in both directions read the result, and
 * so does GetMask, which turns names into bits. The names are reached through static calls, so the
 * last test creates two worlds in turn to show that one world's names do not carry over to the
 * next.
 */
#include "engine/core/LayerMask.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using LayerMaskTests = Testing::WorldTest;

TEST_F(LayerMaskTests, BuiltInLayersAreNamedUntilTheSettingsNameThem) {
  struct Case {
    int32_t layer;
    const char* name;
  };
  for (const Case& c : {Case{0, "Default"}, Case{1, "TransparentFX"}, Case{2, "Ignore Raycast"}, Case{3, ""},
                        Case{4, "Water"}, Case{5, "UI"}, Case{6, ""}, Case{31, ""}, Case{32, ""}, Case{-1, ""}}) {
    EXPECT_EQ(c.name, LayerMask::LayerToName(c.layer)) << c.layer;
    // Unnamed layers are not looked up in reverse: an empty name gives -1, not the first unnamed
    // layer, 3.
    if (*c.name) {
      EXPECT_EQ(c.layer, LayerMask::NameToLayer(c.name));
    }
  }
  EXPECT_EQ(-1, LayerMask::NameToLayer(""));
  EXPECT_EQ(-1, LayerMask::NameToLayer("default")) << "names match exactly";

  // The index is the layer number. The empty entry at 1 leaves the built-in name, Glass at 2
  // displaces Ignore Raycast, and Ground stands at both 8 and 9.
  const std::vector<std::string> names{"Default", "", "Glass", "", "", "", "", "", "Ground", "Ground"};
  LayerMask::SetLayerNames(names);
  EXPECT_EQ("TransparentFX", LayerMask::LayerToName(1)) << "an unnamed built-in layer keeps its name";
  EXPECT_EQ("Glass", LayerMask::LayerToName(2));
  EXPECT_EQ(-1, LayerMask::NameToLayer("Ignore Raycast"));
  EXPECT_EQ(8, LayerMask::NameToLayer("Ground")) << "the lowest layer of a name";
  EXPECT_EQ("Water", LayerMask::LayerToName(4));

  LayerMask::SetLayerNames(std::vector<std::string>{});
  EXPECT_EQ("Ignore Raycast", LayerMask::LayerToName(2)) << "new names replace the earlier ones";
  EXPECT_EQ("", LayerMask::LayerToName(8));
}

TEST_F(LayerMaskTests, GetMaskSetsTheBitsOfTheNamedLayers) {
  std::vector<std::string> names(32);
  names[8] = "Ground";
  names[31] = "Top";
  LayerMask::SetLayerNames(names);
  EXPECT_EQ(0, LayerMask::GetMask({}));
  // Bits 0, 4 and 8 give 1 + 16 + 256 = 273; the unknown name adds nothing.
  EXPECT_EQ((1 << 0) | (1 << 4) | (1 << 8), LayerMask::GetMask({"Default", "Water", "Ground", "Nowhere"}));
  // Layer 31 is the sign bit of the 32-bit mask, so this mask is negative.
  EXPECT_EQ(static_cast<int32_t>(0x80000000u), LayerMask::GetMask({"Top"}));
  EXPECT_EQ(1 << 8, LayerMask::GetMask({"Ground", "Ground"}));

  LayerMask mask = LayerMask::GetMask({"Ground", "UI"});
  EXPECT_EQ((1 << 8) | (1 << 5), mask.value);
  int32_t number = mask;
  EXPECT_EQ(mask.value, number);
  EXPECT_TRUE(mask & (1 << LayerMask::NameToLayer("UI")));
}

TEST_F(LayerMaskTests, LayersAreNumbersFrom0To31) {
  GameObject* object = GameObject::Create("Stone");
  EXPECT_EQ(0, object->layer());
  object->set_layer(31);
  EXPECT_EQ(31, object->layer());
  ExpectConsoleError("A layer is a number from 0 to 31; 32 was given.");
  ExpectConsoleError("A layer is a number from 0 to 31; -1 was given.");
  object->set_layer(32);
  object->set_layer(-1);
  EXPECT_EQ(31, object->layer());
}

TEST(LayerMask, EachWorldStartsWithTheBuiltInNames) {
  auto first = World::Create();
  LayerMask::SetLayerNames(std::vector<std::string>{"Floor"});
  EXPECT_EQ("Floor", LayerMask::LayerToName(0));
  // The first world is released before the second is created, so the two do not overlap.
  first.reset();
  auto second = World::Create();
  EXPECT_EQ("Default", LayerMask::LayerToName(0));
}

}  // namespace
}  // namespace Engine
