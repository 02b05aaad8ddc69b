/*
 * Replaces the flat sprites of a floor's ground and ledges with generated meshes that share one
 * material. For each shape the sprite is taken off its object, its box becomes four corner points
 * on a new object beside it, and a designer tool turns the points into a mesh. That mesh is then
 * written to the content set and loaded back by path, so that the scene refers to a resource and
 * not to a mesh in memory. The floor must already have its children "Ground", "Ledge1" and
 * "Ledge2", each with a sprite renderer.
 */
#include "tools/content/GroundShapes.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshManifest.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scenes/Resources.hpp"
#include "game/CreateCube.hpp"
#include "game/IconManager.hpp"
#include "game/PolygonBuilding.hpp"
#include "tools/content/ContentSet.hpp"
#include "tools/content/Workbench.hpp"

namespace GroundShapes {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// How much darker the ground's contour is than the ground.
constexpr float kContourShade = 0.7f;

// A flat sprite's box: its lower-left corner and its size (the sprite is a unit square scaled to it).
struct Box {
  Vector3 corner;
  float width;
  float height;
};

// Takes the flat sprite off the object and gives its box.
Box TakeFlat(GameObject& flat) {
  // The sprite is placed by its centre, the new shape by its lower-left corner: centre (0, 2) and
  // size (40, 1) give the corner (-20, 1.5). The depth is kept.
  Vector3 centre = flat.transform()->localPosition(), size = flat.transform()->localScale();
  Engine::Object::DestroyImmediate(flat.GetComponent<Engine::SpriteRenderer>());
  return {{centre.x - size.x / 2, centre.y - size.y / 2, centre.z}, size.x, size.y};
}

std::string Text(const nlohmann::ordered_json& manifest) { return manifest.dump(2) + "\n"; }

// The manifest goes into the set first, since Load then asks for the same path. The floor's name
// in the path keeps one floor's colour from replacing another's.
Engine::Material* GroundMaterial(ContentSet& set, const std::string& floorName, Color color) {
  const std::string path = "Game/Materials/" + floorName + "Ground";
  nlohmann::ordered_json material;
  material["shader"] = "Sprites/Default";
  material["properties"] = {{{"name", "_Color"},
                             {"type", "Color"},
                             {"value", {{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}}}}};
  set.Add("Resources/" + path + ".mat.json", Text(material));
  return Engine::Resources::Load<Engine::Material>(path);
}

// Saves the mesh the tool made for the filter and has the filter draw the saved one.
void SaveMesh(ContentSet& set, Engine::MeshFilter& filter, const std::string& path) {
  // The generated mesh has to be written out before the next call puts the loaded one in its
  // place.
  set.Add("Resources/" + path + ".mesh.json", Engine::WriteMeshManifest(*filter.sharedMesh()));
  filter.set_sharedMesh(Engine::Resources::Load<Engine::Mesh>(path));
}

void Strip(Workbench& bench, ContentSet& set, Transform* floor, const std::string& meshes, Engine::Material* material,
           Color color) {
  GameObject* ground = floor->Find("Ground")->gameObject();
  Box box = TakeFlat(*ground);
  auto* building = bench.Object("GroundShape", floor, box.corner)->AddComponent<PolygonBuilding>();
  int32_t name = 0;
  // The corners run anticlockwise from the lower left and are relative to the new object, which
  // stands at the box's corner. A 40 × 1 strip gives (0, 0), (40, 0), (40, 1), (0, 1).
  for (Vector3 corner : {Vector3(0, 0, 0), Vector3(box.width, 0, 0), Vector3(box.width, box.height, 0),
                         Vector3(0, box.height, 0)}) {
    GameObject* point = bench.Object("Point" + std::to_string(name++), building->transform(), corner);
    building->m_GroundVertexes.emplace_back(point->transform());
  }
  // Rounding comes first: the mesh is made from the rounded points, not from the four corners.
  building->CreateRoundCorners();
  building->CreateMesh(building->m_RoundedGroundVertexes);
  building->m_MeshRenderer->set_sharedMaterial(material);
  SaveMesh(set, *building->m_MeshFilter, meshes + "Ground");
  auto* contour = building->transform()->Find("Contour")->GetComponent<Engine::LineRenderer>();
  // The colour channels are scaled but alpha is fixed at 1, so the contour is opaque even on a
  // translucent ground: red 0.5 becomes 0.35.
  Color shade(color.r * kContourShade, color.g * kContourShade, color.b * kContourShade, 1);
  contour->set_startColor(shade);
  contour->set_endColor(shade);
}

void Ledge(Workbench& bench, ContentSet& set, Transform* floor, const std::string& name, const std::string& meshes,
           Engine::Material* material) {
  Box box = TakeFlat(*floor->Find(name)->gameObject());
  auto* cube = bench.Object(name + "Shape", floor, box.corner)->AddComponent<CreateCube>();
  for (Vector3 corner : {Vector3(0, 0, 0), Vector3(box.width, 0, 0), Vector3(box.width, box.height, 0),
                         Vector3(0, box.height, 0)})
    cube->AddPoint(cube->m_GroundVertexes, corner.x, corner.y, corner.z, IconManager::LabelIcon::Gray);
  cube->CreateMesh();
  cube->m_MeshRenderer->set_sharedMaterial(material);
  SaveMesh(set, *cube->m_MeshFilter, meshes + name);
}

}  // namespace

void Build(Workbench& bench, ContentSet& set, Transform* floor, const std::string& floorName, Color color) {
  const std::string meshes = "Game/Meshes/" + floorName + "/";
  Engine::Material* material = GroundMaterial(set, floorName, color);
  Strip(bench, set, floor, meshes, material, color);
  // The names serve three times: to find the flat ledge, to name its new object ("Ledge1Shape")
  // and to name its mesh file.
  for (const char* ledge : {"Ledge1", "Ledge2"}) Ledge(bench, set, floor, ledge, meshes, material);
}

}  // namespace GroundShapes
