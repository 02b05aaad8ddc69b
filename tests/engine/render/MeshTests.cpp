/*
 * Checks a mesh's derived data, its refusal of lists that do not fit together, and the sharing of
 * meshes through MeshFilter. A small rectangle serves as the common input: bounds and normals are
 * derived from it, bad lists are tried against it, and a filter copies it on first access.
 */
#include "engine/render/Mesh.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using MeshTest = Testing::WorldTest;

// A rectangle 2 wide and 1 high. The vertices are set before the triangles because indices are
// checked against the vertex count.
Mesh* Quad() {
  Mesh* mesh = Mesh::New();
  mesh->set_vertices({{0, 0, 0}, {0, 1, 0}, {2, 1, 0}, {2, 0, 0}});
  mesh->set_triangles({0, 1, 2, 2, 3, 0});
  return mesh;
}

TEST_F(MeshTest, BoundsAndNormalsAreRecalculatedFromTheVertices) {
  Mesh* mesh = Quad();
  EXPECT_EQ(4, mesh->vertexCount());
  EXPECT_EQ(Bounds(Vector3(1, 0.5f, 0), Vector3(2, 1, 0)), mesh->bounds()) << "set with the triangles";
  mesh->set_vertices({{0, 0, 0}, {0, 1, 0}, {4, 1, 0}, {4, 0, 0}});
  // Needed after moving vertices: setting triangles updates the bounds, and no triangles are set
  // here.
  mesh->RecalculateBounds();
  EXPECT_EQ(Bounds(Vector3(2, 0.5f, 0), Vector3(4, 1, 0)), mesh->bounds());
  mesh->RecalculateNormals();
  ASSERT_EQ(4u, mesh->normals().size());
  // For the first triangle the edges (0, 1, 0) and (2, 1, 0) have the cross product (0, 0, -2),
  // which normalises to this direction. The second winds the same way.
  for (const Vector3& normal : mesh->normals()) EXPECT_EQ(Vector3(0, 0, -1), normal);
  mesh->set_colors32({Color32(255, 0, 0, 255), {}, {}, {}});
  EXPECT_EQ(Color::red, mesh->colors().front());
  EXPECT_EQ(Color32(255, 0, 0, 255), mesh->colors32().front());
  mesh->Clear();
  EXPECT_EQ(0, mesh->vertexCount());
  EXPECT_TRUE(mesh->triangles().empty());
}

TEST_F(MeshTest, ListsThatDoNotFitAreRefused) {
  Mesh* mesh = Quad();
  ExpectConsoleError("the uv list has 3 entries for 4 vertices");
  mesh->set_uv({{0, 0}, {0, 1}, {1, 1}});
  EXPECT_TRUE(mesh->uv().empty());
  ExpectConsoleError("the triangles name vertex 4 of 4");
  mesh->set_triangles({0, 1, 4});
  ExpectConsoleError("are not whole triangles");
  mesh->set_triangles({0, 1});
  // The remaining triangles still use vertex 3, so cutting the list to one vertex is refused. A
  // caller changing to a smaller mesh has to clear it first.
  ExpectConsoleError("the triangles use vertex 3");
  mesh->set_vertices({{0, 0, 0}});
  // Six indices and four vertices are the original lists, so none of the refused calls replaced
  // them in part.
  EXPECT_EQ(6u, mesh->triangles().size());
  EXPECT_EQ(4, mesh->vertexCount());
}

TEST_F(MeshTest, AFilterCopiesItsSharedMeshOnFirstAccess) {
  Mesh* shared = Quad();
  shared->set_name("Quad");
  GameObject* object = GameObject::Create("Shape");
  object->transform()->set_localScale({2, 2, 1});
  auto* filter = object->AddComponent<MeshFilter>();
  auto* renderer = object->AddComponent<MeshRenderer>();
  filter->set_sharedMesh(shared);
  // The local centre (1, 0.5) and size (2, 1) are both doubled by the object's scale.
  EXPECT_EQ(Bounds(Vector3(2, 1, 0), Vector3(4, 2, 0)), renderer->bounds());

  // The first access replaces the filter's shared mesh with a copy of its own, so clearing that
  // copy leaves the original's four vertices alone.
  Mesh* own = filter->mesh();
  EXPECT_NE(shared, own);
  EXPECT_EQ("Quad Instance", own->name());
  EXPECT_EQ(own, filter->sharedMesh());
  own->Clear();
  EXPECT_EQ(4, shared->vertexCount());

  auto* empty = GameObject::Create("Empty")->AddComponent<MeshFilter>();
  // A filter without a mesh makes an empty one on access instead of answering null.
  ASSERT_NE(nullptr, empty->mesh());
  EXPECT_EQ(0, empty->mesh()->vertexCount());
}

}  // namespace
}  // namespace Engine
