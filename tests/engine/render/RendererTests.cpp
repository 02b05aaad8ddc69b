/*
 * Checks what a renderer does with its materials, property blocks and bounds. sharedMaterial hands
 * out the material itself, so changes to it reach its other users, while material() swaps in an
 * instance private to that renderer. Such an instance lives as long as a slot of its renderer
 * holds it, and its end shows after the next Step, which is why the tests step before asking a
 * Handle whether its object is alive.
 */
#include "engine/render/Renderer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using RendererTest = Testing::WorldTest;

TEST_F(RendererTest, AnInstanceChangesOnlyItsRendererAndASharedChangeReachesEveryUser) {
  Material* shared = Material::New("Sprites/Default");
  shared->set_name("Wood");
  auto* a = GameObject::Create("A")->AddComponent<SpriteRenderer>();
  auto* b = GameObject::Create("B")->AddComponent<SpriteRenderer>();
  a->set_sharedMaterial(shared);
  b->set_sharedMaterial(shared);

  shared->set_color(Color::green);
  EXPECT_EQ(Color::green, b->sharedMaterial()->color());

  // The first read makes the instance and puts it in the slot, so later reads of both material()
  // and sharedMaterial() return it and don't copy again.
  Material* own = a->material();
  EXPECT_NE(shared, own);
  EXPECT_EQ("Wood (Instance)", own->name());
  EXPECT_EQ(own, a->material());
  EXPECT_EQ(own, a->sharedMaterial());
  own->set_color(Color::red);
  EXPECT_EQ(Color::green, b->sharedMaterial()->color());
  EXPECT_EQ(Color::green, shared->color());

  // Handles can be asked about an object after it is destroyed, when a raw pointer could no longer
  // be used. The instance dies with its renderer; the shared material, still used by b, does not.
  Handle<Material> ownHandle = own, sharedHandle = shared;
  Object::DestroyImmediate(a->gameObject());
  Step();
  EXPECT_FALSE(ownHandle.alive());
  EXPECT_TRUE(sharedHandle.alive());
}

TEST_F(RendererTest, AnInstanceIsDestroyedOnceNoSlotOfItsRendererHoldsIt) {
  Material* shared = Material::New("Sprites/Default");
  auto* renderer = GameObject::Create("A")->AddComponent<SpriteRenderer>();
  std::vector<Handle<Material>> copies;
  // Going back to the shared material drops the instance of the round before, and material() then
  // makes a new one. Without cleaning up, 1000 copies would pile up; just the last, still in its
  // slot, may be left.
  for (int32_t i = 0; i < 1000; ++i) {
    renderer->set_sharedMaterial(shared);
    copies.emplace_back(renderer->material());
  }
  Step();
  auto alive = [&copies] { return std::count_if(copies.begin(), copies.end(), [](const auto& m) { return m.alive(); }); };
  EXPECT_EQ(alive(), 1);
  EXPECT_TRUE(copies.back().alive());

  Handle<Material> own = renderer->material();
  // Setting a renderer's own instance again, or moving it into a longer list of slots, must not
  // count as dropping it.
  renderer->set_material(own.get());
  renderer->set_sharedMaterials({own.get(), shared});
  Step();
  EXPECT_TRUE(own.alive()) << "still drawn with";
  // Reading materials() gives the second slot, which held the shared material, an instance as
  // well.
  std::vector<Material*> perSlot = renderer->materials();
  Handle<Material> first = perSlot[0], second = perSlot[1];
  // Replaces slot 0 and keeps slot 1, so the instance in slot 0 dies and second lives on until the
  // list is emptied below.
  renderer->set_materials({Material::New("Sprites/Default"), second.get()});
  Step();
  EXPECT_FALSE(own.alive());
  EXPECT_FALSE(first.alive());
  EXPECT_TRUE(second.alive());
  renderer->set_sharedMaterials({});
  Step();
  EXPECT_FALSE(second.alive());
}

TEST_F(RendererTest, APropertyBlockOverridesOneRendererWithADefaultForAMissingId) {
  auto* renderer = GameObject::Create("A")->AddComponent<SpriteRenderer>();
  MaterialPropertyBlock block;
  // A renderer that was given no block fills in an empty one.
  renderer->GetPropertyBlock(block);
  EXPECT_TRUE(block.isEmpty());
  int32_t color = Shader::PropertyToID("_Color");
  EXPECT_EQ(color, Shader::PropertyToID("_Color"));
  block.SetColor(color, Color::blue);
  renderer->SetPropertyBlock(block);

  MaterialPropertyBlock read;
  renderer->GetPropertyBlock(read);
  EXPECT_EQ(Color::blue, read.GetColor(color));
  // A missing colour reads as transparent black unless the caller passes a default, as the next
  // check does with white.
  EXPECT_EQ(Color(0, 0, 0, 0), read.GetColor(Shader::PropertyToID("_Missing")));
  EXPECT_EQ(Color::white, read.GetColor("_Missing", Color::white));
}

TEST_F(RendererTest, SpriteBoundsFollowParentScaleAndRotation) {
  Texture2D* texture = Texture2D::New(200, 100);
  // 200 x 100 pixels at 100 per unit, pivot at the bottom left: 2 x 1 units from the origin.
  Sprite* sprite = Sprite::Create(texture, Rect(0, 0, 200, 100), Vector2(0, 0));
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->set_localScale({2, 3, 1});
  auto* renderer = GameObject::Create("Child", parent->transform())->AddComponent<SpriteRenderer>();
  renderer->set_sprite(sprite);
  renderer->transform()->set_localPosition({1, 0, 0});

  // The parent's scale of (2, 3) applies to the child's offset as well as to the sprite: x starts
  // at 1 x 2 = 2 and is 2 x 2 = 4 wide, and y goes from 0 to 1 x 3 = 3.
  Bounds bounds = renderer->bounds();
  EXPECT_FLOAT_EQ(2, bounds.min().x);
  EXPECT_FLOAT_EQ(6, bounds.max().x);
  EXPECT_FLOAT_EQ(0, bounds.min().y);
  EXPECT_FLOAT_EQ(3, bounds.max().y);

  // A quarter turn takes (x, y) to (-y, x), so x 2 to 6 and y 0 to 3 become x -3 to 0 and y 2 to
  // 6. The turn isn't exact in floats, hence the tolerance.
  parent->transform()->set_localEulerAngles({0, 0, 90});
  bounds = renderer->bounds();
  EXPECT_NEAR(-3, bounds.min().x, 1e-5);
  EXPECT_NEAR(0, bounds.max().x, 1e-5);
  EXPECT_NEAR(2, bounds.min().y, 1e-5);
  EXPECT_NEAR(6, bounds.max().y, 1e-5);
}

}  // namespace
}  // namespace Engine
