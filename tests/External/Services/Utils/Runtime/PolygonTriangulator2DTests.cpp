#include "External/Services/Utils/Runtime/PolygonTriangulator2D.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using Engine::Vector3;
using Quillon::Services::Utils::PolygonTriangulator2D;

std::vector<int32_t> Triangulate(const std::vector<Vector3>& points) {
  return PolygonTriangulator2D(points).TriangulateCopy();
}

TEST(PolygonTriangulator2D, TrianglesComeInEarOrderWithThePolygonsWinding) {
  struct Case {
    const char* name;
    std::vector<Vector3> points;
    std::vector<int32_t> triangles;
  };
  const std::vector<Case> cases{
      {"square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {3, 0, 1, 1, 2, 3}},
      {"L hexagon",
       {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}},
       {5, 0, 1, 5, 1, 2, 5, 2, 3, 3, 4, 5}},
      {"clockwise square", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {3, 0, 1, 1, 2, 3}},
      {"triangle", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}},
      {"too few points", {{0, 0, 0}, {1, 0, 0}}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.triangles, Triangulate(c.points)) << c.name;
}

TEST(PolygonTriangulator2D, ADegeneratePolygonGivesFewerTrianglesAndNoClosingOne) {
  // Four of the five points lie on one line, folded over itself: after the first ear no pass finds one.
  const std::vector<Vector3> folded{{1, 4, 0}, {4, 1, 0}, {2, 4, 0}, {3, 4, 0}, {0, 4, 0}};
  EXPECT_EQ((std::vector<int32_t>{0, 1, 2}), Triangulate(folded));
}

TEST(PolygonTriangulator2D, TheSharedBufferGrowsForLargePolygons) {
  constexpr int32_t kPoints = 5000;
  std::vector<Vector3> circle;
  for (int32_t i = 0; i < kPoints; ++i) {
    float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kPoints;
    circle.emplace_back(100 * std::cos(angle), 100 * std::sin(angle), 0);
  }
  int32_t count = 0;
  PolygonTriangulator2D triangulator(circle);
  const std::vector<int32_t>& indices = triangulator.Triangulate(count);
  EXPECT_EQ(3 * (kPoints - 2), count);
  EXPECT_GE(indices.size(), static_cast<size_t>(count));

  // The buffer is shared: a later, smaller triangulation overwrites its start.
  const std::vector<Vector3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  int32_t squareCount = 0;
  const std::vector<int32_t>& again = PolygonTriangulator2D(square).Triangulate(squareCount);
  EXPECT_EQ(&indices, &again);
  EXPECT_EQ(6, squareCount);
  EXPECT_EQ(3, again[0]);
}

}  // namespace
