#include "External/Services/Utils/Runtime/PolygonTriangulator2D.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/PolygonUtils.hpp"

namespace {

using Engine::Vector2;
using Engine::Vector3;
namespace PolygonUtils = Quillon::Services::Utils::PolygonUtils;
using Quillon::Services::Utils::PolygonTriangulator2D;

std::vector<int32_t> Triangulate(const std::vector<Vector3>& points) {
  return PolygonTriangulator2D(points).TriangulateCopy();
}

// Twice the signed area of a triangle: positive when counter-clockwise.
float Turn(Vector3 a, Vector3 b, Vector3 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

float SignedArea(const std::vector<Vector3>& polygon) {
  float area = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    Vector3 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    area += (a.x * b.y - b.x * a.y) / 2;
  }
  return area;
}

// Whether the open segments ab and cd cross at a single point inside both.
bool CrossProperly(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
  auto side = [](float turn) { return turn > 0 ? 1 : turn < 0 ? -1 : 0; };
  int abc = side(Turn(a, b, c)), abd = side(Turn(a, b, d)), cda = side(Turn(c, d, a)), cdb = side(Turn(c, d, b));
  return abc * abd < 0 && cda * cdb < 0;
}

// Whether p lies on the open segment ab.
bool OnOpenSegment(Vector3 p, Vector3 a, Vector3 b) {
  if (Turn(a, b, p) != 0 || p == a || p == b) return false;
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

bool IsPolygonEdge(int32_t a, int32_t b, int32_t n) { return (a + 1) % n == b || (b + 1) % n == a; }

// A cut between two corners stays inside: it crosses no side, passes through no other corner and its
// middle lies inside the polygon.
void ExpectCutInside(const std::vector<Vector3>& polygon, int32_t a, int32_t b) {
  const auto n = static_cast<int32_t>(polygon.size());
  if (IsPolygonEdge(a, b, n)) return;
  Vector3 from = polygon[static_cast<size_t>(a)], to = polygon[static_cast<size_t>(b)];
  for (int32_t i = 0; i < n; ++i) {
    Vector3 c = polygon[static_cast<size_t>(i)], d = polygon[static_cast<size_t>((i + 1) % n)];
    EXPECT_FALSE(CrossProperly(from, to, c, d)) << "cut " << a << "-" << b << " crosses side " << i;
    if (i != a && i != b) {
      EXPECT_FALSE(OnOpenSegment(c, from, to)) << "cut " << a << "-" << b << " meets corner " << i;
    }
  }
  std::vector<Vector2> outline;
  for (Vector3 p : polygon) outline.emplace_back(p.x, p.y);
  Vector3 middle = (from + to) / 2;
  EXPECT_TRUE(PolygonUtils::IsPointInsidePolygon({middle.x, middle.y}, outline))
      << "cut " << a << "-" << b << " runs outside";
}

// A simple polygon gives n - 2 triangles of its winding, none flat, whose cuts stay inside and whose
// areas add up to the polygon's: together they cover it exactly once.
void ExpectTriangulation(const std::vector<Vector3>& polygon) {
  const std::vector<int32_t> triangles = Triangulate(polygon);
  ASSERT_EQ(3 * (polygon.size() - 2), triangles.size());
  const float area = SignedArea(polygon);
  float covered = 0;
  for (size_t t = 0; t < triangles.size(); t += 3) {
    const int32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    const float twice = Turn(polygon[static_cast<size_t>(a)], polygon[static_cast<size_t>(b)],
                             polygon[static_cast<size_t>(c)]);
    EXPECT_GT(twice * area, 0) << "triangle " << t / 3 << " is flat or turns the other way";
    covered += std::abs(twice) / 2;
    ExpectCutInside(polygon, a, b);
    ExpectCutInside(polygon, b, c);
    ExpectCutInside(polygon, c, a);
  }
  EXPECT_NEAR(std::abs(area), covered, 1e-4f * std::abs(area));
}

// The corners cut as the ground tools round them: per corner a point towards the previous corner, one
// pulled 0.6 of the way from the corner to the middle of the two cuts, one towards the next corner.
std::vector<Vector3> Rounded(const std::vector<Vector3>& corners, float offset) {
  std::vector<Vector3> rounded;
  for (size_t i = 0; i < corners.size(); ++i) {
    Vector3 corner = corners[i], previous = corners[(i + corners.size() - 1) % corners.size()],
            next = corners[(i + 1) % corners.size()];
    Vector3 p1 = Vector3::MoveTowards(corner, previous, offset), p2 = Vector3::MoveTowards(corner, next, offset);
    rounded.insert(rounded.end(), {p1, corner + ((p1 + p2) / 2 - corner) * 0.6f, p2});
  }
  return rounded;
}

std::vector<Vector3> RegularPolygon(int32_t corners) {
  std::vector<Vector3> polygon;
  for (int32_t i = 0; i < corners; ++i) {
    float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(corners);
    polygon.emplace_back(3 * std::cos(angle), 3 * std::sin(angle), 0);
  }
  return polygon;
}

TEST(PolygonTriangulator2D, SimplePolygonsAreCoveredOnceByNMinusTwoTrianglesFromEveryStartAndBothWindings) {
  const std::vector<Vector3> l{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
  const std::vector<Vector3> dart{{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {2, 1, 0}, {0, 3, 0}};
  const std::vector<Vector3> strip{{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {0, 4, 0}};
  struct Case {
    const char* name;
    std::vector<Vector3> points;
  };
  const std::vector<Case> cases{
      {"triangle", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
      {"square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}},
      {"regular hexagon", RegularPolygon(6)},
      {"L: its reflex corner lies on the cut of the opposite corner", l},
      {"dart", dart},
      {"U", {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {2, 3, 0}, {2, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}}},
      {"stairs: two reflex corners on one cut",
       {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}, {1, 3, 0}, {0, 3, 0}}},
      {"plus",
       {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {3, 1, 0}, {3, 2, 0}, {2, 2, 0}, {2, 3, 0}, {1, 3, 0}, {1, 2, 0}, {0, 2, 0},
        {0, 1, 0}, {1, 1, 0}}},
      {"triangle with points on its base", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {1.5f, 3, 0}}},
      {"square with a point on each side",
       {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}, {0, 2, 0}, {0, 1, 0}}},
      {"L with points on its long sides",
       {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 1, 0}}},
      {"rounded strip", Rounded(strip, 0.1f)},
      {"rounded L", Rounded(l, 0.1f)},
      {"rounded dart", Rounded(dart, 0.1f)},
  };
  for (const Case& c : cases) {
    for (bool reversed : {false, true}) {
      std::vector<Vector3> polygon = c.points;
      if (reversed) std::reverse(polygon.begin(), polygon.end());
      for (size_t start = 0; start < polygon.size(); ++start) {
        SCOPED_TRACE(std::string(c.name) + (reversed ? ", clockwise" : ", counter-clockwise") + ", from corner " +
                     std::to_string(start));
        ExpectTriangulation(polygon);
        std::rotate(polygon.begin(), polygon.begin() + 1, polygon.end());
      }
    }
  }
}

TEST(PolygonTriangulator2D, TrianglesComeInEarOrderWithThePolygonsWinding) {
  struct Case {
    const char* name;
    std::vector<Vector3> points;
    std::vector<int32_t> triangles;
  };
  const std::vector<Case> cases{
      {"square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {3, 0, 1, 1, 2, 3}},
      // The first corner's cut runs through the reflex corner 3: that ear is refused.
      {"L hexagon",
       {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}},
       {0, 1, 2, 0, 2, 3, 5, 0, 3, 3, 4, 5}},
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
