// A camera's end-of-frame picture may be owed to its target and drawn when first read, and
// orthographic views gather their renderers without walking every object: both must give exactly
// what drawing at the frame's end after a full walk gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DrawingScenes.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/drawing/Rasteriser.hpp"
#include "engine/drawing/RenderSnapshot.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using namespace DrawingScenes;

class FrameEndDrawingTest : public Testing::WorldTest {};

Texture2D* Checks() {
  return Picture(4, 4, [](int32_t x, int32_t y) {
    return (x + y) % 2 ? Color32(250, 40, 40, 255) : Color32(40, 40, 250, 200);
  });
}

// What the camera's view draws over a whole target now (without touching the target).
std::vector<Color32> DrawnNow(const Camera& camera) {
  std::vector<Color32> pixels(camera.targetTexture()->pixelCount());
  Render::Rasterise(Render::BuildSnapshot(camera), pixels);
  return pixels;
}

struct AfterFrame {
  std::string name;
  // Changes the World after the frame's end, before the target is read.
  std::function<void(SpriteRenderer& sprite, Texture2D& texture, Camera& camera)> change;
};

TEST_F(FrameEndDrawingTest, ATargetReadAfterLaterChangesHoldsThePictureOfTheFrameEnd) {
  const AfterFrame cases[] = {
      {"the sprite moves", [](SpriteRenderer& s, Texture2D&, Camera&) { s.transform()->set_position({1, 1, 0}); }},
      {"its texture is painted", [](SpriteRenderer&, Texture2D& t, Camera&) { t.SetPixel(0, 0, Color(0, 1, 0, 1)); }},
      {"its texture is painted whole",
       [](SpriteRenderer&, Texture2D& t, Camera&) { t.SetPixels32(std::vector<Color32>(16, Color32(0, 255, 0, 255))); }},
      {"its texture is made anew", [](SpriteRenderer&, Texture2D& t, Camera&) { t.Reinitialize(2, 2, t.format()); }},
      {"its texture is destroyed", [](SpriteRenderer&, Texture2D& t, Camera&) { Object::DestroyImmediate(&t); }},
      {"the camera turns away", [](SpriteRenderer&, Texture2D&, Camera& c) { c.transform()->set_position({50, 0, -10}); }},
      {"the camera is disabled", [](SpriteRenderer&, Texture2D&, Camera& c) { c.set_enabled(false); }},
  };
  for (const AfterFrame& c : cases) {
    SCOPED_TRACE(c.name);
    RenderTexture* target = RenderTexture::New(32, 32);
    Camera* camera = OrthographicCamera(target, 2, {0.1f, 0.2f, 0.3f, 1});
    Texture2D* texture = Checks();
    SpriteRenderer* sprite = SpriteAt(SpriteOf(texture, 2), {0.3f, -0.2f, 0}, Color::white);
    Step();
    std::vector<Color32> expected = DrawnNow(*camera);
    EXPECT_TRUE(target->owesPicture());
    c.change(*sprite, *texture, *camera);

    EXPECT_EQ(target->pixels(), expected);
    EXPECT_FALSE(target->owesPicture());
    Object::DestroyImmediate(camera->gameObject());
    Object::DestroyImmediate(sprite->gameObject());
  }
}

struct Layering {
  std::string name;
  std::function<void(Camera& camera)> setUp;
};

// Pictures that depend on what the target held, or on another target: drawn at the frame's end.
TEST_F(FrameEndDrawingTest, PicturesOverThePreviousOnesOrOfOtherTargetsAreWhatDrawingInOrderGives) {
  const Layering cases[] = {
      {"no clear", [](Camera& c) { c.set_clearFlags(CameraClearFlags::Nothing); }},
      {"a viewport inside the target", [](Camera& c) { c.set_rect(Rect(0.25f, 0, 0.5f, 1)); }},
      {"a second camera clearing half the target over the first",
       [](Camera& c) {
         Camera* second = OrthographicCamera(c.targetTexture(), 1, {1, 1, 0, 1});
         second->set_depth(5);
         second->set_rect(Rect(0, 0, 1, 0.5f));
       }},
  };
  for (const Layering& c : cases) {
    SCOPED_TRACE(c.name);
    RenderTexture* target = RenderTexture::New(24, 16);
    Camera* camera = OrthographicCamera(target, 2, {0.5f, 0.2f, 0.3f, 1});
    SpriteRenderer* sprite = SpriteAt(SpriteOf(Checks(), 4), {-0.5f, 0, 0}, Color(1, 1, 1, 0.5f));
    c.setUp(*camera);
    target->Fill(Color32(9, 9, 9, 255));
    std::vector<Color32> expected = target->pixels();
    for (int32_t frame = 0; frame < 3; ++frame) {
      sprite->transform()->set_position({-0.5f + 0.4f * static_cast<float>(frame), 0, 0});
      for (Camera* drawing : Camera::allCameras()) {
        if (drawing->targetTexture() != target) continue;
        Render::Rasterise(Render::BuildSnapshot(*drawing), expected);
      }
      Step();
    }
    EXPECT_EQ(target->pixels(), expected);
    for (Camera* drawing : Camera::allCameras()) Object::DestroyImmediate(drawing->gameObject());
    Object::DestroyImmediate(sprite->gameObject());
  }
}

TEST_F(FrameEndDrawingTest, AnUnreadPictureIsReplacedByTheNextAndAnExplicitRenderDrawsAtOnce) {
  RenderTexture* target = RenderTexture::New(16, 16);
  Camera* camera = OrthographicCamera(target, 2, {0, 0, 0, 1});
  SpriteRenderer* sprite = SpriteAt(SpriteOf(Checks(), 4), {0, 0, 0}, Color::white);
  Step();
  sprite->transform()->set_position({0.7f, 0.3f, 0});
  Step();
  EXPECT_EQ(target->pixels(), DrawnNow(*camera));

  sprite->transform()->set_position({-0.7f, 0, 0});
  camera->Render();
  EXPECT_FALSE(target->owesPicture());
  std::vector<Color32> rendered = target->pixels();
  sprite->transform()->set_position({0, 0, 0});
  EXPECT_EQ(target->pixels(), rendered);
}

// One scene of many placements, drawn by an orthographic view gathering its renderers and by one
// walking every object: the same items, vertices and pixels.
TEST_F(FrameEndDrawingTest, GatheringTheEnabledRenderersGivesTheWalksSnapshot) {
  RenderTexture* target = RenderTexture::New(40, 30);
  Camera* camera = OrthographicCamera(target, 3, {0.2f, 0.2f, 0.2f, 1});  // x in ±4, y in ±3
  Sprite* square = SpriteOf(Checks(), 4);                                   // a unit square
  auto at = [&](Vector3 position, Transform* parent = nullptr, int32_t order = 0) {
    SpriteRenderer* sprite = SpriteAt(square, position, Color::white, order);
    if (parent) sprite->transform()->SetParent(parent, false);
    return sprite;
  };
  // Equal sort keys: the walk's order decides, across roots, children and siblings moved about.
  SpriteRenderer* root = at({0, 0, 0});
  SpriteRenderer* child = at({0.2f, 0.1f, 0}, root->transform());
  at({-0.1f, 0.2f, 0}, child->transform());
  at({0.3f, 0, 0}, root->transform())->transform()->SetAsFirstSibling();
  at({-0.3f, -0.2f, 0});
  root->transform()->SetAsLastSibling();
  // Two renderers on one object (the mask first), and a masked sprite.
  auto* mask = child->gameObject()->AddComponent<SpriteMask>();
  mask->set_sprite(square);
  at({0.1f, 0.1f, 0}, nullptr, 3)->set_maskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  // At the edges of the view: just in, just out, in only through a rotated or scaled parent.
  at({4.49f, 0, 0});
  at({4.51f, 0, 0});
  at({0, -3.5f + 0.001f, 0});
  at({-4.5f - 0.001f, 0, 0});
  SpriteRenderer* turned = at({5.2f, 0, 0});
  turned->transform()->set_localScale({3, 1, 1});
  SpriteRenderer* pivot = at({6, 6, 0});
  pivot->transform()->set_eulerAngles({0, 0, 45});
  at({-7, 0, 0}, pivot->transform());
  SpriteRenderer* flipped = at({4.6f, 0, 0});
  flipped->set_flipX(true);
  // Sliced with a negative border (its inner quads leave its bounds), tiled, far off.
  SpriteRenderer* sliced = SpriteAt(SpriteOf(Checks(), 4, {-8, 0, 0, 0}), {-4.8f, 0, 0}, Color::white);
  sliced->set_drawMode(SpriteDrawMode::Sliced);
  sliced->set_size({1, 1});
  SpriteRenderer* tiled = at({0, 20, 0});
  tiled->set_drawMode(SpriteDrawMode::Tiled);
  tiled->set_size({2, 50});
  // Meshes: one reaching in, one beyond, one with a vertex far in while its triangles are out.
  auto mesh = [&](std::vector<Vector3> vertices, std::vector<int32_t> triangles) {
    auto* renderer = GameObject::Create("Mesh")->AddComponent<MeshRenderer>();
    Mesh* shape = Mesh::New();
    shape->set_vertices(std::move(vertices));
    shape->set_triangles(std::move(triangles));
    renderer->gameObject()->AddComponent<MeshFilter>()->set_sharedMesh(shape);
    renderer->set_sharedMaterial(Material::New("Sprites/Default"));
  };
  mesh({{3.8f, 2.8f, 0}, {6, 2.8f, 0}, {6, 6, 0}}, {0, 1, 2});
  mesh({{5, 5, 0}, {6, 5, 0}, {6, 6, 0}}, {0, 1, 2});
  mesh({{5, 5, 0}, {6, 5, 0}, {6, 6, 0}, {0, 0, 0}}, {0, 1, 2});
  // Left out by both: inactive, disabled, off the culling mask.
  at({0, 0.5f, 0})->gameObject()->SetActive(false);
  at({0, 0.6f, 0})->set_enabled(false);
  at({0, 0.7f, 0})->gameObject()->set_layer(4);
  camera->set_cullingMask(~(1 << 4));

  Render::SetGatherByWalk(true);
  Render::RenderSnapshot walked = Render::BuildSnapshot(*camera);
  Render::SetGatherByWalk(false);
  Render::RenderSnapshot gathered = Render::BuildSnapshot(*camera);

  ASSERT_EQ(gathered.items.size(), walked.items.size());
  for (size_t i = 0; i < walked.items.size(); ++i) EXPECT_EQ(gathered.items[i].instanceId, walked.items[i].instanceId) << i;
  EXPECT_EQ(gathered.vertices.size(), walked.vertices.size());
  EXPECT_EQ(gathered.indices, walked.indices);
  std::vector<Color32> fromWalk(40 * 30), fromGathering(40 * 30);
  Render::Rasterise(walked, fromWalk);
  Render::Rasterise(gathered, fromGathering);
  EXPECT_EQ(fromGathering, fromWalk);
  EXPECT_GT(walked.items.size(), 10u);
}

}  // namespace
}  // namespace Engine
