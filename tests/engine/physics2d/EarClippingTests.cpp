/*
 * Checks the cutting of outlines into triangles and the writing of convex pieces into Box2D
 * shapes. Cuts are judged by triangle count, winding and total area, so the algorithm is free to
 * choose other triangles. Pieces are judged by the returned flag and the vertex count left in the
 * shape.
 */
#include "engine/physics2d/EarClipping.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics2d/PolygonPiece.hpp"

namespace Engine {
namespace {

// Sums half the cross product of two edges of each triangle. A clockwise triangle would count as
// negative and could hide an overlap, so the winding is checked along the way.
float Area(const EarClipping& cut) {
  float area = 0;
  for (const auto& t : cut.triangles) {
    Vector2 a = t[1] - t[0], b = t[2] - t[0];
    float twice = a.x * b.y - a.y * b.x;
    EXPECT_GT(twice, 0) << "every triangle is counter-clockwise";
    area += twice * 0.5f;
  }
  return area;
}

TEST(EarClippingTest, PathsCutIntoTrianglesThatCoverThem) {
  struct Case {
    const char* name;
    std::vector<Vector2> path;
    size_t triangles;  // at most
    float area;
    bool complete;
  };
  // An outline of n distinct points needs at most n - 2 triangles: the L has seven, hence 5. Two
  // points leave nothing to cut and count as complete, but a line or a crossing outline of three
  // or more points does not.
  const std::vector<Case> cases{
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2, 1, true},
      {"clockwise square", {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, 2, 1, true},
      {"L with a straight point and repeats", {{0, 0}, {2, 0}, {2, 0}, {2, 0.5f}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}},
       5, 3, true},
      {"comb", {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 6, 5, true},
      {"two points", {{0, 0}, {1, 0}}, 0, 0, true},
      {"a line", {{0, 0}, {1, 0}, {2, 0}}, 0, 0, false},
      {"a figure eight", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 0, 0, false},
  };
  for (const Case& c : cases) {
    EarClipping cut = EarClipping::Cut(c.path);
    EXPECT_LE(cut.triangles.size(), c.triangles) << c.name;
    // The upper limit alone would accept an empty result, so emptiness is checked separately.
    EXPECT_EQ(c.triangles == 0, cut.triangles.empty()) << c.name;
    EXPECT_NEAR(c.area, Area(cut), 1e-5f) << c.name;
    EXPECT_EQ(c.complete, cut.complete) << c.name;
  }
}

TEST(EarClippingTest, ALongConcaveOutlineIsCutWhole) {
  // A star of 300 points: every other point pulled in, so half the corners are reflex.
  std::vector<Vector2> star;
  float area = 0;
  for (int32_t i = 0; i < 300; ++i) {
    // Even points lie at radius 10 and odd ones at 6, spread over one full turn of 2π.
    float angle = 6.2831853f * static_cast<float>(i) / 300, radius = i % 2 == 0 ? 10.0f : 6.0f;
    star.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  for (size_t i = 0; i < star.size(); ++i) {
    Vector2 a = star[i], b = star[(i + 1) % star.size()];
    // The shoelace sum gives the area from the outline alone, independent of the cut; the modulo
    // closes the last edge.
    area += (a.x * b.y - a.y * b.x) * 0.5f;
  }
  EarClipping cut = EarClipping::Cut(star);
  EXPECT_TRUE(cut.complete);
  // No three neighbours are in line, so no point can be dropped and the count is exactly 300 - 2.
  EXPECT_EQ(298u, cut.triangles.size());
  EXPECT_NEAR(area, Area(cut), area * 1e-4f);
}

TEST(PolygonPieceTest, OnlyPiecesTheLibraryWouldAcceptAreWritten) {
  struct Case {
    const char* name;
    std::vector<b2Vec2> vertices;
    bool written;
  };
  // Box2D holds at most 8 vertices by default. The close pair is 0.002 apart, below its linear
  // slop of 0.005, and in the last case (1, 0.5) dents the outline.
  const std::vector<Case> cases{
      {"triangle", {{0, 0}, {1, 0}, {0, 1}}, true},
      {"clockwise box", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true},
      {"two vertices", {{0, 0}, {1, 0}}, false},
      {"nine vertices", {{1, 0}, {0.77f, 0.64f}, {0.17f, 0.98f}, {-0.5f, 0.87f}, {-0.94f, 0.34f}, {-0.94f, -0.34f},
                         {-0.5f, -0.87f}, {0.17f, -0.98f}, {0.77f, -0.64f}}, false},
      {"vertices too close", {{0, 0}, {1, 0}, {1, 0.002f}, {0, 1}}, false},
      {"no area", {{0, 0}, {1, 0}, {2, 0}}, false},
      {"not convex", {{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}}, false},
  };
  for (const Case& c : cases) {
    b2PolygonShape shape;
    shape.m_count = 0;
    EXPECT_EQ(c.written, WritePolygonPiece(c.vertices, shape)) << c.name;
    // A refused piece must leave the count at the 0 set above.
    EXPECT_EQ(c.written ? static_cast<int32>(c.vertices.size()) : 0, shape.m_count) << c.name;
  }
  b2PolygonShape box;
  // The vertices run clockwise, while Box2D expects counter-clockwise order, so writing has to
  // turn them round for Validate to pass.
  ASSERT_TRUE(WritePolygonPiece(std::vector<b2Vec2>{{0, 0}, {0, 2}, {2, 2}, {2, 0}}, box));
  // Box2D's constructor gives polygons a small skin; here the radius must be exactly 0.
  EXPECT_EQ(0.0f, box.m_radius);
  EXPECT_NEAR(1, box.m_centroid.x, 1e-6f);
  EXPECT_NEAR(1, box.m_centroid.y, 1e-6f);
  EXPECT_TRUE(box.Validate());
  EXPECT_TRUE(box.TestPoint(b2Transform(b2Vec2(0, 0), b2Rot(0)), b2Vec2(1.9f, 0.1f)));
}

}  // namespace
}  // namespace Engine
