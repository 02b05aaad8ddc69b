/*
 * Builds polygon meshes from child points and compares vertices, colours, triangles and texture
 * coordinates with values worked out by hand. MakePolygon creates the points, applies a setup
 * callback to the component and returns it with its mesh built. For n points the mesh holds three
 * runs of n vertices: the fill, the inner border of the soft edge and its faded rim, so corner i
 * is found at i, n + i and 2n + i. Later tests step frames to see what is refreshed while playing
 * or editing, and the last one covers the component that rounds a ring of points.
 */
#include "External/Services/Utils/Runtime/ColorPolygonEx.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Hermite.hpp"
#include "External/Services/Utils/Runtime/TransformPolygonRounderEx.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/testing/WorldTest.hpp"
#include "tests/External/Services/Utils/Runtime/MeshObjectTest.hpp"

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Quillon::Services::Utils::AutoRebuildType;
using Quillon::Services::Utils::ColorPolygonEx;
using Quillon::Services::Utils::ColorPolygonGenUvType;

// Listed counter-clockwise, so m_CCW = true puts the soft edge outside the square and the default
// puts it inside.
const std::vector<Vector3> kUnitSquare{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

class ColorPolygonTest : public MeshObjectTest {
 protected:
  ColorPolygonEx* MakePolygon(const std::vector<Vector3>& points, const std::function<void(ColorPolygonEx&)>& setup) {
    return MakeOnChildren<ColorPolygonEx>(points, setup);
  }
};

TEST_F(ColorPolygonTest, TheSoftEdgeLiesOutsideACounterClockwisePolygonWithItsFlag) {
  constexpr float w = 0.25f;
  auto* outside = MakePolygon(kUnitSquare, [](ColorPolygonEx& p) {
    p.m_CCW = true;
    p.m_Width = w;
    p.m_Color = Color(1, 0, 0, 1);
  });
  const auto& v = Vertices(outside);
  ASSERT_EQ(12u, v.size());
  // Each side moves outwards by w and the rim corner lies where the two moved sides meet: corner
  // (0, 0) goes to (-w, -w), which is farther away than w.
  const std::vector<Vector3> rim{{-w, -w, 0}, {1 + w, -w, 0}, {1 + w, 1 + w, 0}, {-w, 1 + w, 0}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(v[i].Equals(kUnitSquare[i]));
    EXPECT_TRUE(v[4 + i].Equals(kUnitSquare[i]));
    EXPECT_TRUE(v[8 + i] == rim[i]) << i << v[8 + i].ToString();
  }
  const auto colors = outside->m_Mesh->colors32();
  // The fill and the inner border have the full colour, while the rim has the same red with alpha
  // 0, which makes the edge fade out.
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(Color32(255, 0, 0, 255), colors[i]) << i;
  for (size_t i = 8; i < 12; ++i) EXPECT_EQ(Color32(255, 0, 0, 0), colors[i]) << i;
  // The fill takes 2 triangles and the edge takes 2 for each of 4 sides, so 6 + 24 = 30 indices.
  // The first side joins inner vertices 4 and 5 to rim vertices 8 and 9.
  const std::vector<int32_t> expectedStart{3, 0, 1, 1, 2, 3, 8, 4, 5, 8, 5, 9};
  const auto& triangles = outside->m_Mesh->triangles();
  ASSERT_EQ(30u, triangles.size());
  EXPECT_EQ(expectedStart, std::vector<int32_t>(triangles.begin(), triangles.begin() + 12));
  // The last side has to wrap round from corner 3 to corner 0, joining 11 and 7 back to 8 and 4.
  EXPECT_EQ((std::vector<int32_t>{11, 7, 4, 11, 4, 8}), std::vector<int32_t>(triangles.end() - 6, triangles.end()));

  // The same points without the flag: the rim moves into the square, from (0, 0) to (w, w).
  auto* inside = MakePolygon(kUnitSquare, [](ColorPolygonEx& p) { p.m_Width = w; });
  EXPECT_TRUE(Vertices(inside)[8] == Vector3(w, w, 0)) << Vertices(inside)[8].ToString();
  EXPECT_TRUE(Vertices(inside)[10] == Vector3(1 - w, 1 - w, 0));
}

// At (1, 0) both sides lie on one line, so their moved copies have no single crossing point. With
// 5 points its rim vertex is 2 * 5 + 1 = 11, expected straight below at a distance of 0.5.
TEST_F(ColorPolygonTest, AStraightCornerIsOffsetByExactlyTheWidth) {
  auto* polygon = MakePolygon({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}, [](ColorPolygonEx& p) {
    p.m_CCW = true;
    p.m_Width = 0.5f;
  });
  EXPECT_TRUE(Vertices(polygon)[11] == Vector3(1, -0.5f, 0)) << Vertices(polygon)[11].ToString();
}

TEST_F(ColorPolygonTest, AGradientBlendsBetweenItsEndsAndClampsBeyondThem) {
  GameObject* from = GameObject::Create("from");
  GameObject* to = GameObject::Create("to");
  to->transform()->set_position({10, 0, 0});
  auto* polygon = MakePolygon(kUnitSquare, [&](ColorPolygonEx& p) {
    p.m_UseGradient = true;
    p.m_From = from->transform();
    p.m_To = to->transform();
    p.m_Color = Color(0, 0, 0, 1);
    p.m_ColorTo = Color(1, 1, 1, 1);
  });
  // Only the position along the line between the ends counts, so y = 3 has no effect.
  EXPECT_EQ(Color32(128, 128, 128, 255), polygon->GetColor({5, 3, 0}));  // s = 0.5, 127.5 rounds to even
  EXPECT_EQ(Color32(0, 0, 0, 255), polygon->GetColor({-5, 0, 0}));
  EXPECT_EQ(Color32(255, 255, 255, 255), polygon->GetColor({20, 0, 0}));
  // The mesh uses the same blend: 0.1 * 255 = 25.5, which rounds to the even 26.
  EXPECT_EQ(Color32(26, 26, 26, 255), polygon->m_Mesh->colors32()[1]);  // x = 1: s = 0.1

  // With one end missing, the gradient falls back to m_Color even though m_UseGradient is still
  // set.
  polygon->m_To = nullptr;
  EXPECT_EQ(Color32(0, 0, 0, 255), polygon->GetColor({5, 0, 0}));
}

TEST_F(ColorPolygonTest, TextureCoordinatesArePlanarOrSampleTheSpriteCentre) {
  auto* planar = MakePolygon({{0, 0, 0}, {2, 0, 1}, {2, 2, 2}}, [](ColorPolygonEx& p) {
    p.m_GemerateUvs = true;
    p.m_UvType = ColorPolygonGenUvType::XZ;
    p.m_UvScale = {0.5f, 2};
    p.m_UvOffset = {1, 0};
  });
  // Point (2, 0, 1) uses x and z: 2 * 0.5 + 1 = 2 and 1 * 2 + 0 = 2. The next point has z = 2,
  // which gives 4.
  EXPECT_TRUE(planar->m_Mesh->uv()[1].Equals({2, 2}));
  EXPECT_TRUE(planar->m_Mesh->uv()[2].Equals({2, 4}));

  Engine::Texture2D* texture = Engine::Texture2D::New(200, 100);
  Engine::Sprite* sprite = Engine::Sprite::Create(texture, {100, 0, 100, 50}, {0.5f, 0.5f});
  Engine::Material* material = Engine::Material::New("Polygon");
  auto* imitation = MakePolygon(kUnitSquare, [&](ColorPolygonEx& p) {
    p.m_GemerateUvs = true;
    p.m_UseSpriteImitation = true;
    p.m_Sprite = sprite;
    p.m_Material = material;
  });
  // The sprite covers x 100 to 200 and y 0 to 50 of a 200 by 100 texture. Its centre (150, 25)
  // becomes (0.75, 0.25), and all vertices share it, so the polygon samples a single spot.
  for (Vector2 uv : imitation->m_Mesh->uv()) EXPECT_TRUE(uv.Equals({0.75f, 0.25f})) << uv.ToString();
  EXPECT_EQ(texture, material->mainTexture());
  EXPECT_EQ(material, root_->GetComponent<Engine::MeshRenderer>()->sharedMaterial());

  auto* plain = MakePolygon(kUnitSquare, [](ColorPolygonEx&) {});
  for (Vector2 uv : plain->m_Mesh->uv()) EXPECT_TRUE(uv.Equals(Vector2::zero));
}

TEST_F(ColorPolygonTest, WhilePlayingColoursAndPositionsFollowTheirEntriesOnly) {
  auto* polygon = MakePolygon(kUnitSquare, [](ColorPolygonEx& p) {
    p.m_CCW = true;
    p.m_Width = 0.1f;
    // While playing, the listed entries decide what is refreshed; nothing here asks for a change
    // in the number of points.
    p.m_AutoRebuilding = {AutoRebuildType::ColorUpdate, AutoRebuildType::InputVertexPositionsUpdate};
  });
  const std::vector<int32_t> triangles = polygon->m_Mesh->triangles();
  polygon->SetColors(Color(0, 1, 0, 1), Color(0, 0, 1, 1));
  // No frame has passed, so SetColors writes to the mesh at once. Without a gradient its first
  // colour is the one used.
  EXPECT_EQ(Color32(0, 255, 0, 255), polygon->m_Mesh->colors32()[0]);

  root_->transform()->GetChild(2)->set_localPosition({3, 3, 0});
  Step();
  EXPECT_TRUE(Vertices(polygon)[2].Equals({3, 3, 0}));
  // Vertex 6 is corner 2 in the inner border (4 + 2). It must move together with the fill, or a
  // gap would open between them.
  EXPECT_TRUE(Vertices(polygon)[6].Equals({3, 3, 0}));
  EXPECT_EQ(triangles, polygon->m_Mesh->triangles());
  GameObject::Create("late", root_->transform());
  Step();
  // The late point is ignored: the mesh keeps 3 * 4 = 12 vertices and does not grow to 15.
  EXPECT_EQ(12, polygon->m_Mesh->vertexCount());
}

TEST_F(ColorPolygonTest, WhileEditingANewPointRebuildsTheWholePolygon) {
  Engine::Application::SetEditMode(true);
  GameObject* to = GameObject::Create("to");
  auto* polygon = MakePolygon(kUnitSquare, [&](ColorPolygonEx& p) {
    p.m_UseGradient = true;
    p.m_From = p.transform();
    p.m_To = to->transform();
    p.m_ColorTo = Color(1, 1, 1, 1);
  });
  Step();
  GameObject::Create("4", root_->transform())->transform()->set_localPosition({-1, 0.5f, 0});
  Step();
  // Five points give 3 * 5 = 15 vertices, 3 fill triangles (9 indices) and 2 edge triangles for
  // each of 5 sides (30 indices).
  EXPECT_EQ(15, polygon->m_Mesh->vertexCount());
  EXPECT_EQ(9u + 30u, polygon->m_Mesh->triangles().size());
  // Moving the gradient's end while editing refreshes the stored end and the colours.
  to->transform()->set_position({2, 0, 0});
  Step();
  EXPECT_TRUE(polygon->m_ToVector.Equals({2, 0, 0}));
  // Vertex 1 at x = 1 is halfway to the end at x = 2. The start colour was left at its default, so
  // alpha is blended to 128 as well.
  EXPECT_EQ(Color32(128, 128, 128, 128), polygon->m_Mesh->colors32()[1]);  // from transparent black
}

// The width is set to show that no soft edge is built either; the mesh object itself still exists.
TEST_F(ColorPolygonTest, FewerThanThreePointsBuildAnEmptyMesh) {
  auto* polygon = MakePolygon({{0, 0, 0}, {1, 0, 0}}, [](ColorPolygonEx& p) { p.m_Width = 1; });
  EXPECT_EQ(0, polygon->m_Mesh->vertexCount());
  EXPECT_TRUE(polygon->m_Mesh->triangles().empty());
}

using TransformPolygonRounderTest = Engine::Testing::WorldTest;

TEST_F(TransformPolygonRounderTest, RoundDoublesThePointsWithRoundedMidpoints) {
  GameObject* root = GameObject::Create("Rounder");
  // The root stands away from the origin, so mixing up local and world positions would fail the
  // comparisons below.
  root->transform()->set_position({5, 0, 0});
  std::vector<Vector3> corners{{5, 0, 0}, {6, 0, 0}, {6, 1, 0}, {5, 1, 0}};
  std::vector<Engine::Handle<GameObject>> old;
  for (Vector3 corner : corners) {
    GameObject* point = GameObject::Create("p", root->transform());
    point->transform()->set_position(corner);
    old.emplace_back(point);
  }
  root->AddComponent<Quillon::Services::Utils::TransformPolygonRounderEx>()->Round();
  // Counted without stepping a frame, so Round itself must have removed the old points.
  ASSERT_EQ(8, root->transform()->childCount());
  for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(std::to_string(i), root->transform()->GetChild(i)->name());
  for (int32_t j = 0; j < 4; ++j) {
    EXPECT_TRUE(root->transform()->GetChild(2 * j)->position().Equals(corners[static_cast<size_t>(j)]));
    // The curve between corners j and j + 1 is asked for with the index before j, since the spline
    // also uses the neighbours on both sides. For j = 0 that is (0 + 3) % 4 = 3, the last corner
    // of the loop.
    const Vector3 mid = Quillon::Services::Utils::Hermite::Hermite3DLoop(corners, (j + 3) % 4, 0.5f);
    EXPECT_TRUE(root->transform()->GetChild(2 * j + 1)->position().Equals(mid));
  }
  // The midpoint between the first two corners bulges outwards.
  EXPECT_LT(root->transform()->GetChild(1)->position().y, 0);
  // The corners keep their positions but not their objects: Round creates new points, so
  // references to the old ones end here.
  for (const auto& point : old) EXPECT_FALSE(point.alive());
}

}  // namespace
