/*
 * Checks how one asset file points at another. Two small asset types are registered by name, JSON
 * files are added in memory, and a Palette is loaded whose list of handles is filled from
 * {"asset": path} entries. Paths are relative to Resources and leave out the file suffix.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/data/FieldVisitor.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/scenes/AssetObject.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Type.hpp"

namespace Engine {
namespace {

class Swatch final : public AssetObject {
 public:
  static constexpr std::string_view typeNamespace = "Samples", typeName = "Swatch";
  const Support::Type& GetType() const override { return Support::TypeOf<Swatch>(); }
};

class Palette final : public AssetObject {
 public:
  static constexpr std::string_view typeNamespace = "Samples", typeName = "Palette";
  std::vector<Handle<Swatch>> swatches;
  // The name given here is the key looked up under "fields" in the JSON.
  void VisitFields(FieldVisitor& v) override { v("swatches", swatches); }
  const Support::Type& GetType() const override { return Support::TypeOf<Palette>(); }
};

class AssetFileReferenceTests : public Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The registered name is what an asset file gives as its "type".
    TypeRegistry<AssetObject>::current().Register<Swatch>("Swatch");
    TypeRegistry<AssetObject>::current().Register<Palette>("Palette");
  }
};

TEST_F(AssetFileReferenceTests, AnAssetFileRefersToOtherAssetsByPath) {
  Content::current().AddFile("Resources/Swatches/Red.asset.json", R"({"type": "Swatch", "fields": {}})");
  Content::current().AddFile("Resources/Palette.asset.json",
                             R"({"type": "Palette", "fields": {"swatches": [{"asset": "Swatches/Red"}, null]}})");
  auto* palette = Resources::Load<Palette>("Palette");
  ASSERT_NE(nullptr, palette);
  ASSERT_EQ(2u, palette->swatches.size());
  // The reference and a direct load give the same object, not two copies. The null entry still
  // takes a place in the list, hence the size of 2.
  EXPECT_EQ(Resources::Load<Swatch>("Swatches/Red"), palette->swatches[0].get());
  EXPECT_FALSE(palette->swatches[1]);
}

// A dangling path costs only that one reference: the palette itself still loads, and the console
// gets a warning, not an error.
TEST_F(AssetFileReferenceTests, AMissingAssetLeavesTheReferenceEmptyWithAWarning) {
  Content::current().AddFile("Resources/Palette.asset.json",
                             R"({"type": "Palette", "fields": {"swatches": [{"asset": "Swatches/Gone"}]}})");
  auto* palette = Resources::Load<Palette>("Palette");
  ASSERT_NE(nullptr, palette);
  EXPECT_FALSE(palette->swatches[0]);
  EXPECT_TRUE(console().Contains(ConsoleLevel::Warning, "refers to the missing asset 'Swatches/Gone'"));
}

}  // namespace
}  // namespace Engine
