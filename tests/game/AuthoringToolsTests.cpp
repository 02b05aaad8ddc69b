/*
 * Checks the tools that build outlines, meshes and contour lines from point objects. The points
 * are transforms held in an ordered list, and that order decides which corners are neighbours and
 * how the rounded outline runs. The tools are called directly and change their objects at once;
 * only the cube test steps a frame, to run Start. Turn serves as the measure for meshes: its sign
 * gives a triangle's winding and half its size the area, so an outline's mesh can be checked
 * without fixing how it is split.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Gizmos.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/PolygonCollider2D.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/testing/WorldTest.hpp"
#include "game/CreateCube.hpp"
#include "game/DrawPolyCollider.hpp"
#include "game/IconManager.hpp"
#include "game/LineRendererContours.hpp"
#include "game/MeshSubdivision.hpp"
#include "game/PolygonBuilding.hpp"
#include "game/RegisterAuthoringTools.hpp"

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Points = std::vector<Engine::Handle<Engine::Transform>>;

constexpr float kNear = 1e-5f;

void ExpectNear(Vector3 expected, Vector3 actual, const std::string& what) {
  EXPECT_NEAR(expected.x, actual.x, kNear) << what;
  EXPECT_NEAR(expected.y, actual.y, kNear) << what;
  EXPECT_NEAR(expected.z, actual.z, kNear) << what;
}

// Twice the signed area of a triangle in the x-y plane: positive when counter-clockwise.
float Turn(Vector3 a, Vector3 b, Vector3 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

class AuthoringToolsTest : public Engine::Testing::WorldTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override { RegisterAuthoringToolsComponents(registry); }

  // A building at `at` whose ground points lie at the local positions, in order.
  PolygonBuilding* Building(const std::vector<Vector3>& corners, Vector3 at = {}) {
    GameObject* object = GameObject::Create("Building");
    object->transform()->set_position(at);
    auto* building = object->AddComponent<PolygonBuilding>();
    for (size_t i = 0; i < corners.size(); ++i) {
      GameObject* point = GameObject::Create("P" + std::to_string(i), object->transform());
      point->transform()->set_localPosition(corners[i]);
      // List order is outline order: neighbours in the list are joined by a side, and the last
      // point joins the first.
      building->m_GroundVertexes.emplace_back(point->transform());
    }
    return building;
  }
};

TEST_F(AuthoringToolsTest, RoundCornersOfAUnitSquareCutEachCornerIntoThreeNamedPointsAndOutlineThem) {
  const Vector3 at{5, 2, 0};
  PolygonBuilding* building = Building({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, at);
  building->CreateRoundCorners();

  // Per corner: P1 towards the previous corner, P2 towards the next, P3 0.6 of the way to their middle.
  struct Cut {
    Vector3 p1, p2, p3;
  };
  // The offset is 0.1 along each side. At corner (0, 0) P1 is (0, 0.1) and P2 is (0.1, 0); their
  // middle is (0.05, 0.05), and 0.6 of the way there from the corner gives P3 at (0.03, 0.03).
  const std::vector<Cut> cuts{{{0, 0.1f, 0}, {0.1f, 0, 0}, {0.03f, 0.03f, 0}},
                              {{0.9f, 0, 0}, {1, 0.1f, 0}, {0.97f, 0.03f, 0}},
                              {{1, 0.9f, 0}, {0.9f, 1, 0}, {0.97f, 0.97f, 0}},
                              {{0.1f, 1, 0}, {0, 0.9f, 0}, {0.03f, 0.97f, 0}}};
  // Corner 0 gives P3 and P2; the others P1, P3, P2; corner 0's P1 closes the list.
  std::vector<Vector3> expected{cuts[0].p3, cuts[0].p2};
  // Starting at corner 0's P3 leaves its P1 for the end, which makes 2 + 3 × 3 + 1 = 12 points.
  for (size_t i = 1; i < cuts.size(); ++i) expected.insert(expected.end(), {cuts[i].p1, cuts[i].p3, cuts[i].p2});
  expected.push_back(cuts[0].p1);
  const Points& rounded = building->m_RoundedGroundVertexes;
  ASSERT_EQ(expected.size(), rounded.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    ExpectNear(at + expected[i], rounded[i]->position(), "point " + std::to_string(i));
    EXPECT_EQ(building->transform(), rounded[i]->parent());
  }
  // Named in the order P1, P2, P3 of each corner.
  EXPECT_EQ("2", rounded[0]->gameObject()->name());
  // Names count from 0 to 11, three to a corner, and differ from the places in the list: corner
  // 3's P2 is 3 × 3 + 1 = 10, though it stands second to last.
  EXPECT_EQ("1", rounded[1]->gameObject()->name());
  EXPECT_EQ("0", rounded.back()->gameObject()->name());
  EXPECT_EQ("10", rounded[rounded.size() - 2]->gameObject()->name());

  Engine::Transform* contour = building->transform()->Find("Contour");
  ASSERT_NE(nullptr, contour);
  // The contour is set back by 0.1 in z, so relative to it the points would lie at z −0.1; the
  // line checks below expect 0, the flattened value.
  ExpectNear({0, 0, 0.1f}, contour->localPosition(), "contour");
  auto* line = contour->GetComponent<Engine::LineRenderer>();
  ASSERT_NE(nullptr, line);
  EXPECT_FALSE(line->useWorldSpace());
  EXPECT_FLOAT_EQ(0.1f, line->startWidth());
  EXPECT_FLOAT_EQ(0.1f, line->endWidth());
  // Three points per corner plus the closing repeat, relative to the contour, flat.
  ASSERT_EQ(13, line->positionCount());
  for (int32_t i = 0; i < 12; ++i) ExpectNear(expected[static_cast<size_t>(i)], line->GetPosition(i), "line");
  ExpectNear(line->GetPosition(0), line->GetPosition(12), "closing point");
}

TEST_F(AuthoringToolsTest, RoundCornersPutACutOnTheNeighbourWhenTheSideIsShorterThanTheOffset) {
  // The side between corners 0 and 1 is 0.05 long, less than the offset of 0.1, so a cut stops at
  // the neighbouring corner instead of running past it. In the rounded list, index 1 is corner 0's
  // P2, and 2 to 4 are corner 1's P1, P3 and P2.
  PolygonBuilding* building = Building({{0, 0, 0}, {0.05f, 0, 0}, {0.05f, 1, 0}, {0, 1, 0}});
  building->CreateRoundCorners();
  const Points& rounded = building->m_RoundedGroundVertexes;
  ASSERT_EQ(12u, rounded.size());
  ExpectNear({0.05f, 0, 0}, rounded[1]->position(), "corner 0's P2 on corner 1");
  ExpectNear({0, 0, 0}, rounded[2]->position(), "corner 1's P1 on corner 0");
  ExpectNear({0.05f, 0.1f, 0}, rounded[4]->position(), "corner 1's P2 along the long side");
}

TEST_F(AuthoringToolsTest, RoundCornersWithoutGroundPointsMakeNothing) {
  PolygonBuilding* building = Building({});
  // With no corners not even the contour child may appear.
  building->CreateRoundCorners();
  EXPECT_TRUE(building->m_RoundedGroundVertexes.empty());
  EXPECT_EQ(0, building->transform()->childCount());
}

TEST_F(AuthoringToolsTest, MeshOfAConcaveOutlineHasClockwiseTrianglesOfTheirOwnCoveringItsAreaWithUvInTheBox) {
  // Both areas can be worked out by hand: the dart is a 4 × 3 box less a triangle of base 4 and
  // height 2, 12 − 4 = 8, and the L is a 2 × 2 square less a unit square, 3.
  struct Outline {
    const char* name;
    std::vector<Vector3> corners;
    float area, width, height;
  };
  // Placed away from the origin: the mesh uses the points' local positions. The L's reflex corner lies
  // on the cut of its first corner.
  const std::vector<Outline> outlines{
      {"dart", {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {2, 1, 0}, {0, 3, 0}}, 8, 4, 3},
      {"L", {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}, 3, 2, 2},
  };
  for (const Outline& shape : outlines) {
    PolygonBuilding* building = Building(shape.corners, {10, 3, 0});
    for (bool reversed : {false, true}) {
      SCOPED_TRACE(std::string(shape.name) + (reversed ? ", clockwise outline" : ", counter-clockwise outline"));
      // A copy, because reversing the building's own list would change the outline it keeps.
      Points outline = building->m_GroundVertexes;
      if (reversed) std::reverse(outline.begin(), outline.end());
      building->CreateMesh(outline);
      ASSERT_TRUE(building->m_MeshFilter);
      EXPECT_TRUE(building->m_MeshRenderer);
      const Engine::Mesh* mesh = building->m_MeshFilter->sharedMesh();
      ASSERT_NE(nullptr, mesh);
      const auto& vertices = mesh->vertices();
      const auto& triangles = mesh->triangles();
      // An outline of n corners splits into n − 2 triangles, and each brings its own three
      // vertices: the dart's 5 corners give 9 vertices, the L's 6 give 12.
      const size_t corners = 3 * (shape.corners.size() - 2);
      ASSERT_EQ(corners, vertices.size());
      ASSERT_EQ(corners, triangles.size());
      float area = 0;
      for (size_t i = 0; i < triangles.size(); i += 3) {
        EXPECT_EQ(static_cast<int32_t>(i), triangles[i]);
        EXPECT_EQ(static_cast<int32_t>(i + 1), triangles[i + 1]);
        EXPECT_EQ(static_cast<int32_t>(i + 2), triangles[i + 2]);
        float turn = Turn(vertices[i], vertices[i + 1], vertices[i + 2]);
        // Winding must not depend on the outline's direction. A triangle of no area fails here
        // too: cutting the L from (2, 0) to (0, 2) would run through (1, 1) and could leave those
        // three points as a flat triangle.
        EXPECT_LT(turn, 0) << "triangle " << i / 3 << " is clockwise";
        // Turn is twice the area and negative here, hence the subtraction. A hole or an overlap
        // would move the sum away from the outline's area.
        area -= turn / 2;
      }
      EXPECT_NEAR(shape.area, area, kNear);
      ASSERT_EQ(vertices.size(), mesh->uv().size());
      for (size_t i = 0; i < vertices.size(); ++i) {
        EXPECT_EQ(0, vertices[i].z);
        // The box's lower corner is the local origin, so dividing by its size is enough: the
        // dart's (2, 1) maps to (0.5, 0.333).
        EXPECT_NEAR(vertices[i].x / shape.width, mesh->uv()[i].x, kNear);
        EXPECT_NEAR(vertices[i].y / shape.height, mesh->uv()[i].y, kNear);
      }
      EXPECT_EQ(vertices.size(), mesh->normals().size());
    }
  }
}

TEST_F(AuthoringToolsTest, CubicUvMappingRoundsTheUvOfATwoTriangleMeshHalvesToEvenAndLogsEachChange) {
  PolygonBuilding* building = Building({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  building->CreateMesh(building->m_GroundVertexes);
  Engine::Mesh* mesh = building->m_MeshFilter->sharedMesh();
  ASSERT_EQ(6, mesh->vertexCount());
  // These values separate the rounding rules: 0.5 goes to 0 and 2.5 to 2, where rounding halves up
  // would give 1 and 3. Values that are already whole stay as they are.
  mesh->set_uv({{0.5f, 1.5f}, {2.5f, 0.4f}, {0.6f, 1}, {0, 0}, {1, 1}, {0.49f, 0.51f}});
  building->CubicUVMapping();
  const Engine::Mesh* mapped = building->m_MeshFilter->sharedMesh();
  // The result sits on another mesh object, so the old one can serve as the reference for vertices
  // and triangles.
  ASSERT_NE(mesh, mapped);
  const std::vector<Vector2> expected{{0, 2}, {2, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
  EXPECT_EQ(expected, mapped->uv());
  EXPECT_EQ(mesh->vertices(), mapped->vertices());
  EXPECT_EQ(mesh->triangles(), mapped->triangles());
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "Convert 0.5:1.5 to (0.00, 2.00)"));
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "Convert 2.5:0.4 to (2.00, 0.00)"));
}

TEST_F(AuthoringToolsTest, CubicUvMappingOfAnyOtherMeshOnlySaysHowManyVerticesItHas) {
  // The message ends with the count that was found: 0 without a mesh filter, 4 for the quad. In
  // the second case the filter must keep its mesh, with the UV of 0.5 unrounded.
  PolygonBuilding* building = Building({});
  building->CubicUVMapping();
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "Mesh must have 4 vertices! 0"));
  auto* filter = building->gameObject()->AddComponent<Engine::MeshFilter>();
  Engine::Mesh* quad = Engine::Mesh::New();
  quad->set_vertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  quad->set_uv({{0.5f, 0.5f}, {1, 0}, {1, 1}, {0, 1}});
  quad->set_triangles({0, 1, 2, 0, 2, 3});
  filter->set_sharedMesh(quad);
  building->CubicUVMapping();
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "Mesh must have 4 vertices! 4"));
  EXPECT_EQ(quad, filter->sharedMesh());
  EXPECT_EQ(Vector2(0.5f, 0.5f), quad->uv()[0]);
  EXPECT_FALSE(console().Contains(Engine::ConsoleLevel::Log, "Convert"));
}

TEST_F(AuthoringToolsTest, ResetDestroysTheGroundPointsAndTheMeshPartsAndToggleIconsFlips) {
  PolygonBuilding* building = Building({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  building->CreateMesh(building->m_GroundVertexes);
  building->ToggleIcons();
  EXPECT_FALSE(building->m_EnabledIcons);
  building->ToggleIcons();
  EXPECT_TRUE(building->m_EnabledIcons);
  // Nothing is stepped between Reset and the checks, so the points and both mesh components must
  // be gone as soon as it returns.
  building->Reset();
  EXPECT_TRUE(building->m_GroundVertexes.empty());
  EXPECT_EQ(0, building->transform()->childCount());
  EXPECT_EQ(nullptr, building->gameObject()->GetComponent<Engine::MeshFilter>());
  EXPECT_EQ(nullptr, building->gameObject()->GetComponent<Engine::MeshRenderer>());
  building->Reset();  // nothing left to destroy
}

TEST_F(AuthoringToolsTest, CubeStartAddsItsFourPointsOnceAndItsMeshSplitsEachTriangleIntoThirtySix) {
  GameObject* object = GameObject::Create("Cube");
  object->transform()->set_position({3, 1, 0});
  auto* cube = object->AddComponent<CreateCube>();
  Step();
  // A trapezoid with parallel sides of 2 and 1 and a height of 1, so its area is (2 + 1) / 2 × 1 =
  // 1.5.
  const std::vector<Vector3> corners{{0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  ASSERT_EQ(4u, cube->m_GroundVertexes.size());
  for (size_t i = 0; i < corners.size(); ++i) {
    EXPECT_EQ(std::to_string(i + 1), cube->m_GroundVertexes[i]->gameObject()->name());
    ExpectNear(corners[i], cube->m_GroundVertexes[i]->localPosition(), "point");
  }
  cube->Start();  // a cube that has its points keeps them
  EXPECT_EQ(4u, cube->m_GroundVertexes.size());

  // Each triangle becomes a grid of 28 vertices; its corners a, b, c sit at grid places 0, 6 and 27.
  struct Case {
    // Chooses the diagonal: the plain triangles share the one between corners 1 and 3, the
    // mirrored ones that between 0 and 2.
    bool mirrored;
    std::vector<size_t> corners;  // a, b, c of the two triangles before the subdivision
  };
  for (const Case& c : {Case{false, {3, 1, 0, 3, 2, 1}}, Case{true, {0, 2, 1, 0, 3, 2}}}) {
    SCOPED_TRACE(c.mirrored ? "mirrored" : "plain");
    cube->m_MiroredTriangle = c.mirrored;
    cube->CreateMesh();
    ASSERT_TRUE(cube->m_MeshFilter);
    EXPECT_TRUE(cube->m_MeshRenderer);
    const Engine::Mesh* mesh = cube->m_MeshFilter->sharedMesh();
    // Six steps per side give rows of 7 down to 1 vertices, 28 in all, and 6 × 6 = 36 triangles.
    // Row 0 runs from a to b over places 0 to 6, and the last row is c alone at 27.
    ASSERT_EQ(56, mesh->vertexCount());
    ASSERT_EQ(72u * 3, mesh->triangles().size());
    const std::vector<Vector2> uv{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (size_t t = 0; t < 2; ++t)
      for (size_t k = 0; k < 3; ++k) {
        size_t place = t * 28 + std::vector<size_t>{0, 6, 27}[k];
        ExpectNear(corners[c.corners[t * 3 + k]], mesh->vertices()[place], "corner");
        EXPECT_EQ(uv[c.corners[t * 3 + k]], mesh->uv()[place]);
      }
    float area = 0;
    const auto& v = mesh->vertices();
    const auto& triangles = mesh->triangles();
    for (size_t i = 0; i < triangles.size(); i += 3) {
      // Triangles within a grid share vertices, so their corners have to be looked up through the
      // index list.
      float turn = Turn(v[static_cast<size_t>(triangles[i])], v[static_cast<size_t>(triangles[i + 1])],
                        v[static_cast<size_t>(triangles[i + 2])]);
      EXPECT_LT(turn, 0) << "triangle " << i / 3 << " is clockwise";
      area += std::abs(turn) / 2;
    }
    EXPECT_NEAR(1.5f, area, 1e-4f);
  }
}

TEST_F(AuthoringToolsTest, CubeMeshNeedsFourPoints) {
  GameObject* object = GameObject::Create("Cube");
  auto* cube = object->AddComponent<CreateCube>();
  // No step has run Start here, so the list holds just this one point.
  cube->AddPoint(cube->m_GroundVertexes, 0, 0, 0, IconManager::LabelIcon::Gray);
  ExpectConsoleError("CreateCube on Cube needs 4 points, has 1.");
  cube->CreateMesh();
  EXPECT_FALSE(cube->m_MeshFilter);
  // The factor scales the way from the first point to the second and may exceed 1: twice (2, 1)
  // ends at (4, 2), beyond the second point.
  EXPECT_EQ(Vector3(4, 2, 0), CreateCube::GetPointOnLineWithFactor({0, 0, 0}, {2, 1, 0}, 2));
}

TEST_F(AuthoringToolsTest, SubdivisionInterpolatesPositionsAndUvAcrossTheGrid) {
  Engine::Mesh* mesh = Engine::Mesh::New();
  mesh->set_vertices({{0, 0, 0}, {3, 0, 0}, {0, 3, 0}});
  mesh->set_uv({{0, 0}, {1, 0}, {0, 1}});
  mesh->set_triangles({0, 1, 2});
  // Three steps per side give 4 + 3 + 2 + 1 = 10 vertices and 9 triangles. UV starts out as
  // position / 3, so linear interpolation has to keep that true for the new vertices.
  MeshSubdivision::Subdivide(*mesh, 3);
  ASSERT_EQ(10, mesh->vertexCount());
  ASSERT_EQ(27u, mesh->triangles().size());
  for (size_t i = 0; i < mesh->vertices().size(); ++i) {
    EXPECT_NEAR(mesh->vertices()[i].x / 3, mesh->uv()[i].x, kNear);
    EXPECT_NEAR(mesh->vertices()[i].y / 3, mesh->uv()[i].y, kNear);
  }
  // Row 0 takes places 0 to 3, so row 1 starts at 4 and its place 1 is index 5.
  ExpectNear({1, 1, 0}, mesh->vertices()[5], "row 1, place 1");
  MeshSubdivision::Subdivide(*mesh, 1);
  EXPECT_EQ(10, mesh->vertexCount());
}

TEST_F(AuthoringToolsTest, ContoursTakeTheirLineRendererAndStayEmptyWithoutVertices) {
  GameObject* object = GameObject::Create("Outline");
  auto* contours = object->AddComponent<LineRendererContours>();
  contours->CreateContours();
  ASSERT_TRUE(contours->m_Contour);
  EXPECT_EQ(object->GetComponent<Engine::LineRenderer>(), contours->m_Contour.get());
  EXPECT_EQ(0, contours->m_Contour->positionCount());
  GameObject* point = GameObject::Create("Point");
  point->transform()->set_position({2, 3, 4});
  // SetVertices only stores the points; the line changes with the next CreateContours. One point
  // then gives two positions, itself and the closing repeat, with z flattened from 4 to 0.
  contours->SetVertices({point->transform()});
  EXPECT_EQ(0, contours->m_Contour->positionCount());
  contours->CreateContours();
  ASSERT_EQ(2, contours->m_Contour->positionCount());
  EXPECT_EQ(Vector3(2, 3, 0), contours->m_Contour->GetPosition(1));
  contours->ClearPoints();
  EXPECT_TRUE(contours->m_Vertices.empty());
  EXPECT_EQ(0, contours->m_Contour->positionCount());
}

TEST_F(AuthoringToolsTest, PolyColliderDrawingTakesItsColourOnlyWithAPolygonCollider) {
  GameObject* object = GameObject::Create("Shape");
  auto* drawing = object->AddComponent<DrawPolyCollider>();
  EXPECT_EQ(Engine::Color(1, 0, 0, 1), drawing->m_Color);
  // The gizmo colour is shared, so green is set first as a known value: it must survive without a
  // collider and give way to the component's red with one.
  Engine::Gizmos::set_color(Engine::Color::green);
  drawing->OnDrawGizmos();
  EXPECT_EQ(Engine::Color::green, Engine::Gizmos::color());
  object->AddComponent<Engine::PolygonCollider2D>();
  drawing->OnDrawGizmos();
  EXPECT_EQ(Engine::Color(1, 0, 0, 1), Engine::Gizmos::color());
}

TEST_F(AuthoringToolsTest, IconsAreEmptyInTheGame) {
  // The last argument sets the length of the result, which holds null textures; −1 has to give an
  // empty list and not be taken as a huge size.
  EXPECT_EQ(std::vector<Engine::Texture2D*>(5, nullptr), IconManager::GetTextures("Label", "", 2, 5));
  EXPECT_TRUE(IconManager::GetTextures("Label", "", 0, -1).empty());
  EXPECT_EQ(8u, IconManager::labelIcons().size());
  EXPECT_EQ(16u, IconManager::largeIcons().size());
  GameObject* object = GameObject::Create("Point");
  IconManager::SetIcon(object, IconManager::Icon::DiamondPurple);
  IconManager::SetIcon(object, IconManager::LabelIcon::Purple);
  IconManager::RemoveIcon(object);
}

}  // namespace
