/*
 * Checks colour and vector helpers against values worked out by hand: colour to tagged text,
 * packed integer to colour and back, and engine vector to float3 and back. The tests share no
 * state and need no engine world. Their inputs sit on exact halves, out-of-range channels and null
 * pointers, where the rounding and conversion rules show.
 */
#include <gtest/gtest.h>

#include <memory>

#include "External/Services/Utils/Runtime/ColorConverter.hpp"
#include "External/Services/Utils/Runtime/ColorExtention.hpp"
#include "External/Services/Utils/Runtime/float3.hpp"
#include "support/Exceptions.hpp"

namespace {

using Engine::Color;

TEST(ColourHelpersTests, HtmlTaggedTextShowsTheHexAndTheChannels) {
  // Only the hex digits are limited to a byte per channel: in the second case -1 becomes 00 there,
  // while the text still prints -1.000.
  EXPECT_EQ("<color=#FF0000FF>RGBA(1.000, 0.000, 0.000, 1.000)</color>",
            ColorExtention::ToStringWithHtmlTagsColoring(Color(1, 0, 0, 1)));
  // 0.5 × 255 = 127.5 rounds to the even 128.
  EXPECT_EQ("<color=#80000A00>RGBA(0.500, -1.000, 0.040, 0.000)</color>",
            ColorExtention::ToStringWithHtmlTagsColoring(Color(0.5f, -1, 0.04f, 0)));
  EXPECT_TRUE(ColorExtention::WithAlpha(Color(1, 1, 1, 1), 0.5f).Equals({1, 1, 1, 0.5f}));
  EXPECT_TRUE(ColorExtention::WithGreen(Color(1, 1, 1, 1), 0).Equals({1, 0, 1, 1}));
}

TEST(ColourHelpersTests, PackedIntegersAreAarrggbb) {
  Color color = ColorConverter::Convert(0x80FF0000u);
  EXPECT_TRUE(color.Equals({1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(0x80FF0000u, ColorConverter::Convert(color));
  EXPECT_EQ(0x04010203u, ColorConverter::Convert(Engine::Color32(1, 2, 3, 4)));
}

TEST(ColourHelpersTests, Float3RoundsVectorsToThreeDecimalsHalfToEven) {
  // Scaled by 1000 the inputs are 62.5, 187.5 and -62.5, which go to 62, 188 and -62.
  float3 rounded(Engine::Vector3(0.0625f, 0.1875f, -0.0625f));
  EXPECT_EQ(0.062, rounded.x);
  EXPECT_EQ(0.188, rounded.y);
  EXPECT_EQ(-0.062, rounded.z);
  EXPECT_EQ(1.235, float3(Engine::Vector3(1.2345f, 0, 0)).x);
  // Built from three numbers, a float3 keeps them unrounded; only the vector conversion rounds.
  float3 exact(0.0625f, 1, 2);
  EXPECT_EQ(0.0625, exact.x);
  EXPECT_EQ("float3(0.0625, 1, 2)", exact.ToString());
  EXPECT_TRUE(Engine::Vector3(exact).Equals({0.0625f, 1, 2}));
  EXPECT_TRUE(float3::ToVector3(nullptr).Equals(Engine::Vector3::zero));
  EXPECT_TRUE(float3::IsZero(std::make_shared<float3>()));
  EXPECT_FALSE(float3::IsZero(std::make_shared<float3>(exact)));
  EXPECT_THROW(float3::IsZero(nullptr), Support::NullReferenceException);
}

}  // namespace
