/*
 * Follows a mesh from memory to manifest text and back through Resources::Load, then checks that a
 * template refers to it by path instead of holding its data. Files are added to the current
 * Content under Resources, and loaded by the path below that folder without the extension.
 * Optional lists may be absent, while malformed manifests log an error naming the file and load as
 * null.
 */
#include "engine/render/MeshManifest.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/scenes/SceneWriter.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

class MeshManifestTest : public Testing::WorldTest {
 protected:
  // Registers the render module, which supplies the MeshFilter that the template needs. The
  // parameter stays unused because the registration takes the World.
  void RegisterComponents(ComponentRegistry& /*registry*/) override { RegisterRenderModule(world()); }
  static void AddFile(const std::string& path, const std::string& text) { Content::current().AddFile(path, text); }
};

TEST_F(MeshManifestTest, AWrittenMeshLoadsBackWithItsListsAndTemplatesReferToItByPath) {
  Mesh* made = Mesh::New();
  // Neither 0.1 nor its float has a short exact binary form, and the lists are compared exactly
  // below, so the written text must bring back the very same float.
  made->set_vertices({{0, 0, 0}, {1.5f, 0, 0.1f}, {0, 2, 0}});
  made->set_uv({{0, 0}, {1, 0}, {0, 1}});
  made->set_triangles({0, 2, 1});
  // Fills the normals, so the written manifest has a third vertex list to carry.
  made->RecalculateNormals();
  AddFile("Resources/Meshes/Ground.mesh.json", WriteMeshManifest(*made));
  auto* mesh = Resources::Load<Mesh>("Meshes/Ground");
  ASSERT_NE(nullptr, mesh);
  EXPECT_EQ("Ground", mesh->name());
  EXPECT_EQ(made->vertices(), mesh->vertices());
  EXPECT_EQ(made->uv(), mesh->uv());
  EXPECT_EQ(made->normals(), mesh->normals());
  EXPECT_EQ(made->triangles(), mesh->triangles());
  // The corner combines two vertices: x and z come from the second, y from the third.
  EXPECT_EQ(Vector3(1.5f, 2, 0.1f), mesh->bounds().max());

  AddFile("Resources/Props/Floor.template.json", R"({"format": 1, "objects": [
    {"id": 1, "name": "Floor", "components": [
      {"id": 2, "type": "MeshFilter", "fields": {"m_Mesh": {"asset": "Meshes/Ground"}}}]}]})");
  auto* floor = Resources::Load<GameObject>("Props/Floor");
  ASSERT_NE(nullptr, floor);
  // The same pointer, not an equal copy: the template's reference resolves to the mesh that was
  // already loaded.
  EXPECT_EQ(mesh, floor->GetComponent<MeshFilter>()->sharedMesh());
  // Writing the template again must find the path from the mesh object, as the filter holds a
  // pointer and not the text it was loaded from.
  std::string written = SceneWriter::WriteTemplate(*floor, false);
  EXPECT_NE(std::string::npos, written.find(R"("m_Mesh":{"asset":"Meshes/Ground"})")) << written;
}

TEST_F(MeshManifestTest, AMeshWithoutUvOrNormalsLoads) {
  AddFile("Resources/Meshes/Bare.mesh.json", R"({"vertices": [{"x": 0, "y": 0, "z": 0}, {"x": 1, "y": 0, "z": 0},
    {"x": 0, "y": 1, "z": 0}], "triangles": [0, 1, 2]})");
  auto* mesh = Resources::Load<Mesh>("Meshes/Bare");
  ASSERT_NE(nullptr, mesh);
  // Three vertices arrive although neither optional list is given. The absent uv stays empty
  // instead of being filled with zeros.
  EXPECT_EQ(3, mesh->vertexCount());
  EXPECT_TRUE(mesh->uv().empty());
}

TEST_F(MeshManifestTest, BrokenMeshesAreErrorsNamingTheFileAndLoadAsAbsent) {
  // A valid vertex list shared by the cases, so that what follows it is the sole fault. With three
  // vertices the valid indices are 0 to 2, which makes 3 the first one out of range.
  const std::string three =
      R"("vertices": [{"x": 0, "y": 0, "z": 0}, {"x": 1, "y": 0, "z": 0}, {"x": 0, "y": 1, "z": 0}])";
  struct Case {
    const char* name;
    std::string text;
    const char* error;
  };
  // The list lengths must equal the vertex count, and indices must come in threes. The NaN case
  // spells its value as text, so it is refused for not being finite rather than as broken JSON.
  const Case cases[] = {
      {"Text", "[1, 2]", "Bad/Text.mesh.json: a manifest is a JSON object"},
      {"Uv", "{" + three + R"(, "uv": [{"x": 0, "y": 0}]})", "Bad/Uv.mesh.json: 1 uv for 3 vertices"},
      {"Normals", "{" + three + R"(, "normals": [{"x": 0, "y": 0, "z": 1}]})",
       "Bad/Normals.mesh.json: 1 normals for 3 vertices"},
      {"Partial", "{" + three + R"(, "triangles": [0, 1]})", "Bad/Partial.mesh.json: 2 triangle indices"},
      {"Index", "{" + three + R"(, "triangles": [0, 1, 3]})",
       "Bad/Index.mesh.json: the triangle index 3 names no vertex of 3"},
      {"Negative", "{" + three + R"(, "triangles": [0, -1, 2]})", "Bad/Negative.mesh.json: the triangle index -1"},
      {"NaN", R"({"vertices": [{"x": "NaN", "y": 0, "z": 0}]})", "Bad/NaN.mesh.json: a value is not finite"},
  };
  for (const Case& c : cases) {
    AddFile("Resources/Bad/" + std::string(c.name) + ".mesh.json", c.text);
    // Each expected error is announced before the loads in the second loop raise it.
    ExpectConsoleError(c.error);
  }
  for (const Case& c : cases) EXPECT_EQ(nullptr, Resources::Load<Mesh>("Bad/" + std::string(c.name))) << c.name;
}

}  // namespace
}  // namespace Engine
