#include "External/Services/Utils/Runtime/Functional/RecordText.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "tests/External/Services/Utils/Runtime/Functional/RecordSamples.hpp"

namespace {

using namespace RecordSamples;

TEST(RecordTextTest, NameThenEachFieldWithItsText) {
  EXPECT_EQ(Entry(nullptr, "Sprite", "menu", true).ToString(),
            "Entry(obj: , type: Sprite, context: menu, isFromBundleAssetRef: True)");
  EXPECT_EQ(TamoAnalyzer::RecordToString(Bounds{0.5f, 2.0f}), "Bounds(min: 0.5, max: 2)");
  // A field without a text form of its own prints its type's full name.
  EXPECT_EQ(Entry(std::make_shared<Seconds>(1.0f), "", "", false).ToString(),
            "Entry(obj: Seconds, type: , context: , isFromBundleAssetRef: False)");
}

}  // namespace
