/*
 * Checks the vector helpers with small values worked out by hand: replacing or combining
 * components, projecting a point onto a line, finding the nearest point of a segment, and writing
 * vectors as text. Degenerate segments with equal ends have defined results.
 */
#include "External/Services/Utils/Runtime/VectorExts.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::Vector2;
using Engine::Vector3;

TEST(VectorExtsTests, ComponentCopiesAndProducts) {
  EXPECT_TRUE(VectorExts::WithZ(Vector2(1, 2), 3).Equals({1, 2, 3}));
  EXPECT_TRUE(VectorExts::WithY(Vector3(1, 2, 3), 9).Equals({1, 9, 3}));
  EXPECT_TRUE(VectorExts::WithX(Vector2(1, 2), 9).Equals({9, 2}));
  EXPECT_TRUE(VectorExts::XZ(Vector3(1, 2, 3)).Equals({1, 3}));
  EXPECT_TRUE(VectorExts::Multiply({1, 2, 3}, {2, 3, 4}).Equals({2, 6, 12}));
  EXPECT_TRUE(VectorExts::MultiplyX({1, 2, 3}, 5).Equals({5, 2, 3}));
  EXPECT_TRUE(VectorExts::Abs(Vector3(-1, 2, -3)).Equals({1, 2, 3}));
  EXPECT_FLOAT_EQ(6, VectorExts::RectangleArea({-2, 3}));
  // A difference of 0.00009 still counts as equal, one of 0.001 does not.
  EXPECT_TRUE(VectorExts::Approx({1, 2, 3}, {1.00009f, 2, 3}));
  EXPECT_FALSE(VectorExts::Approx({1, 2, 3}, {1, 2, 3.001f}));
}

// The factor is the dot product over the squared length: (1, 5) on (2, 0) gives 2 / 4 = 0.5, so
// the distance from the line plays no part.
TEST(VectorExtsTests, InverseLerpProjectsOntoTheLine) {
  EXPECT_FLOAT_EQ(0.5f, VectorExts::InverseLerpUnclamped(Vector2(1, 5), {0, 0}, {2, 0}));
  EXPECT_FLOAT_EQ(2, VectorExts::InverseLerpUnclamped(Vector3(4, 1, 0), {0, 0, 0}, {2, 0, 0}));
  EXPECT_FLOAT_EQ(1, VectorExts::InverseLerp(Vector3(4, 1, 0), {0, 0, 0}, {2, 0, 0}));
  EXPECT_FLOAT_EQ(0, VectorExts::InverseLerp(Vector2(-4, 1), {0, 0}, {2, 0}));
  EXPECT_FLOAT_EQ(0, VectorExts::InverseLerpUnclamped(Vector2(4, 1), {1, 1}, {1, 1})) << "an empty segment";
}

TEST(VectorExtsTests, ClosestPointToLineSegmentAlwaysWritesThePoint) {
  struct Case {
    Vector2 p, expected;
    bool onSegment;
  };
  // The result tells whether the projection falls within the segment, ends included. (-1, 3)
  // projects before the start, so it returns false with the start as the nearest point.
  const Case cases[] = {{{1, 3}, {1, 0}, true}, {{-1, 3}, {0, 0}, false}, {{5, 3}, {2, 0}, false}, {{2, 1}, {2, 0}, true}};
  for (const Case& c : cases) {
    // Starts from a value no case expects, so a result left unwritten on false would be noticed.
    Vector2 closest(99, 99);
    EXPECT_EQ(c.onSegment, VectorExts::ClosestPointToLineSegment(c.p, {0, 0}, {2, 0}, closest)) << c.p.ToString();
    EXPECT_TRUE(closest.Equals(c.expected)) << c.p.ToString();
  }
  Vector3 closest;
  EXPECT_TRUE(VectorExts::ClosestPointToLineSegment(Vector3(5, 5, 5), {1, 1, 1}, {1, 1, 1}, closest));
  EXPECT_TRUE(closest.Equals({1, 1, 1}));
}

TEST(VectorExtsTests, PreciseAndComparedTexts) {
  EXPECT_EQ("(1.000000, -2.500000)", VectorExts::ToStringPrecise(Vector2(1, -2.5f)));
  // Texts are compared character by character, and only the differing ones of the second are
  // coloured.
  EXPECT_EQ("((1.000000, 2.000000, 3.000000)) => (1.000000, 2.000000, 3.<color=red>5</color>00000)",
            VectorExts::ToStringCompared({1, 2, 3}, {1, 2, 3.5f}));
  // A longer other text shows its extra characters as differences.
  EXPECT_EQ("((1.000000, 2.000000, 3.000000)) => (1<color=red>0</color><color=red>.</color>00000<color=red>0</color>, 2.000000, 3.000000)",
            VectorExts::ToStringCompared({1, 2, 3}, {10, 2, 3}));
}

}  // namespace
