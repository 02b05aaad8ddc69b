/*
 * Covers conversion between float and byte colours, the two kinds of equality, HSV conversion both
 * ways, interpolation and text. Comparisons through == allow a small difference, while Equals
 * demands exact values, so the tests choose between them on purpose.
 */
#include "engine/maths/Color.hpp"

#include <gtest/gtest.h>

#include "engine/maths/Color32.hpp"

namespace Engine {
namespace {

TEST(Color, ToColor32RoundsHalfToEvenAfterClamping) {
  struct Case {
    float channel;
    uint8_t byte;
  };
  const Case cases[] = {
      {0.0f, 0}, {1.0f, 255}, {-0.5f, 0}, {2.0f, 255},
      {0.5f, 128},                 // 127.5 → 128 (even)
      {1.5f / 255.0f, 2},          // 1.5 → 2
      {2.5f / 255.0f, 2},          // 2.5 → 2
      {0.2f, 51}, {0.999f, 255},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.channel);
    // Only red varies, so a wrong byte points to the rounding or clamping of that one channel.
    EXPECT_EQ(c.byte, Color32(Color(c.channel, 0, 0, 1)).r);
  }
  // The way back divides by 255, so 51 gives 0.2, and the exact Equals leaves no room for drift.
  EXPECT_TRUE(Color(Color32(255, 51, 0, 128)).Equals(Color(1, 0.2f, 0, 128 / 255.0f)));
}

TEST(Color, EqualityIsApproximate) {
  // The same difference of 0.000005 passes == and fails Equals. Alpha takes part in the comparison
  // too, as the third line shows.
  EXPECT_TRUE(Color(1, 0, 0) == Color(1, 0.000005f, 0));
  EXPECT_FALSE(Color(1, 0, 0).Equals(Color(1, 0.000005f, 0)));
  EXPECT_FALSE(Color(1, 0, 0) == Color(1, 0, 0, 0.9f));
  EXPECT_TRUE(Color32(1, 2, 3, 4) == Color32(1, 2, 3, 4));
  EXPECT_FALSE(Color32(1, 2, 3, 4) == Color32(1, 2, 3, 5));
}

TEST(Color, HsvRoundTrip) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  // Hue is a fraction of the full circle, so green is 1/3. For (0.5, 0.25, 0.25) the value is 0.5
  // and the saturation (0.5 - 0.25) / 0.5 = 0.5. Gray has no hue of its own and reports 0.
  const Case cases[] = {
      {Color::red, 0, 1, 1},
      {Color::green, 1.0f / 3, 1, 1},
      {Color::blue, 2.0f / 3, 1, 1},
      {Color(1, 0, 1), 5.0f / 6, 1, 1},
      {Color(0.5f, 0.25f, 0.25f), 0, 0.5f, 0.5f},
      {Color::gray, 0, 0, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rgb.ToString());
    // -1 lies outside the range of all three results, so one that is not written fails the checks.
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(c.h, h, 1e-5f);
    EXPECT_NEAR(c.s, s, 1e-5f);
    EXPECT_NEAR(c.v, v, 1e-5f);
    EXPECT_TRUE(Color::HSVToRGB(h, s, v) == c.rgb);
  }
  EXPECT_TRUE(Color::HSVToRGB(1, 1, 1) == Color::red);  // the hue wraps
  // The last argument decides whether channels above 1 survive: false limits the value 2 to white,
  // true keeps it.
  EXPECT_TRUE(Color::HSVToRGB(0, 0, 2, false) == Color::white);
  EXPECT_TRUE(Color::HSVToRGB(0, 0, 2, true) == Color(2, 2, 2));
}

TEST(Color, InterpolationAndText) {
  EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 2) == Color::white);
  EXPECT_TRUE(Color::Lerp(Color::clear, Color::white, 0.5f) == Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(Color32(5, 10, 0, 255), Color32::Lerp({0, 0, 0, 255}, {10, 21, 0, 255}, 0.5f));  // truncated
  // The factor 7 is limited to 1, so the end colour comes back unchanged.
  EXPECT_EQ(Color32(10, 21, 0, 255), Color32::Lerp({0, 0, 0, 255}, {10, 21, 0, 255}, 7));
  EXPECT_EQ("RGBA(1.000, 0.000, 0.000, 1.000)", Color::red.ToString());
  // 0.125 is exact in binary, so 0.13 shows that this tie is rounded up, not to the even digit.
  EXPECT_EQ("RGBA(0.25, 0.50, 0.13, 1.00)", Color(0.25f, 0.5f, 0.125f).ToString("F2"));
  EXPECT_EQ("RGBA(255, 0, 7, 128)", Color32(255, 0, 7, 128).ToString());
  EXPECT_NEAR(0.587f, Color::green.grayscale(), 1e-6f);
}

}  // namespace
}  // namespace Engine
