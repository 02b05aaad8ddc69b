/*
 * Checks how world-space boxes are computed for renderers and merged into one. GetBoundsAdvanced
 * gives a box for a single renderer or None when there is nothing usable to show; CombinedBounds
 * merges the boxes that remain, and Encapsulated joins two given boxes. MeshBox builds the mesh
 * cases in a test world, so expected corners follow directly from the corner and position passed
 * to it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "External/Services/Utils/Runtime/BoundsExts.hpp"
#include "External/Services/Utils/Runtime/EnumerableExts.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystemRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using Engine::Bounds;
using Engine::GameObject;
using Engine::Handle;
using Engine::Renderer;
using Engine::Vector3;
using Quillon::Services::Functional::None;
using Quillon::Services::Functional::Option;
namespace EE = Exts::EnumerableExts;

using EnumerableExtsBoundsTest = Engine::Testing::WorldTest;

// A mesh renderer at `position` whose mesh spans the box from the origin to `corner`.
Engine::MeshRenderer* MeshBox(Vector3 corner, Vector3 position = {}) {
  GameObject* object = GameObject::Create("Box");
  object->transform()->set_position(position);
  Engine::Mesh* mesh = Engine::Mesh::New();
  // Two opposite corners are enough to fix a box. No triangles are set, so the bounds are computed
  // explicitly on the next line.
  mesh->set_vertices({{0, 0, 0}, corner});
  mesh->RecalculateBounds();
  object->AddComponent<Engine::MeshFilter>()->set_sharedMesh(mesh);
  return object->AddComponent<Engine::MeshRenderer>();
}

// Each renderer here fails for one reason of its own: switched off, no mesh filter, no mesh in the
// filter, a mesh with no vertices, a line, a particle system, or a box too small to count. The
// renderer's name in the message tells which case broke.
TEST_F(EnumerableExtsBoundsTest, OnlyRenderersThatDrawSomethingVisibleHaveBounds) {
  auto* disabled = MeshBox({1, 1, 1});
  disabled->set_enabled(false);
  auto* withoutFilter = GameObject::Create("NoFilter")->AddComponent<Engine::MeshRenderer>();
  auto* withoutMesh = GameObject::Create("NoMesh")->AddComponent<Engine::MeshRenderer>();
  withoutMesh->gameObject()->AddComponent<Engine::MeshFilter>();
  auto* emptyMesh = MeshBox({1, 1, 1});
  // The mesh is emptied after creation, so the filter still refers to a mesh, but one without
  // vertices.
  emptyMesh->GetComponent<Engine::MeshFilter>()->sharedMesh()->Clear();
  auto* line = GameObject::Create("Line")->AddComponent<Engine::LineRenderer>();
  line->SetPositions({{0, 0, 0}, {3, 3, 3}});
  auto* particles = GameObject::Create("Particles")->AddComponent<Engine::ParticleSystemRenderer>();
  auto* tiny = MeshBox({0.005f, 0.005f, 0.005f});
  for (Renderer* renderer :
       std::vector<Renderer*>{disabled, withoutFilter, withoutMesh, emptyMesh, line, particles, tiny})
    EXPECT_EQ(None::_, EE::GetBoundsAdvanced(renderer)) << renderer->name();

  // One side above the limit is enough: 0.02 in x passes with no height or depth, while 0.005 on
  // all three sides does not. The centre is half the length, 0.01.
  auto* thin = MeshBox({0.02f, 0, 0});
  EXPECT_EQ(Option<>::Some(Bounds(Vector3(0.01f, 0, 0), Vector3(0.02f, 0, 0))), EE::GetBoundsAdvanced(thin));
  // An empty handle is an error and throws, unlike a live renderer with nothing to show, which
  // gives None.
  EXPECT_THROW(EE::GetBoundsAdvanced(Handle<Renderer>()), Support::MissingReferenceException);
}

TEST_F(EnumerableExtsBoundsTest, SpriteBoundsFollowRectPivotAndPixelsPerUnitUnderARotatedScaledParent) {
  Engine::Texture2D* texture = Engine::Texture2D::New(100, 100);
  // 40 × 20 pixels at 20 per unit: 2 × 1 units, the pivot a quarter in from the left, halfway up.
  Engine::Sprite* sprite = Engine::Sprite::Create(texture, Engine::Rect(10, 10, 40, 20), {0.25f, 0.5f}, 20);
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->set_localScale({3, 2, 1});
  // The uneven scale acts before the quarter turn, so the factor 3 ends up along world y and 2
  // along world x. Mixing up that order would swap the extents.
  parent->transform()->set_localEulerAngles({0, 0, 90});
  auto* renderer = GameObject::Create("Child", parent->transform())->AddComponent<Engine::SpriteRenderer>();
  renderer->set_sprite(sprite);
  renderer->transform()->set_localPosition({1, 0, 0});

  // The sprite spans x from -0.5 to 1.5 and y from -0.5 to 0.5 around its pivot; the child sits 1 to
  // the right, the parent scales by (3, 2) and turns a quarter: world x = -2y, world y = 3(x + 1).
  Option<Bounds> bounds = EE::GetBoundsAdvanced(renderer);
  ASSERT_TRUE(bounds.isSome());
  // With y from -0.5 to 0.5, -2y runs from -1 to 1. With x from -0.5 to 1.5, 3(x + 1) runs from
  // 1.5 to 7.5. The tolerance allows for the rounding of the rotation.
  EXPECT_NEAR(-1, bounds.unsafeGet().min().x, 1e-5);
  EXPECT_NEAR(1, bounds.unsafeGet().max().x, 1e-5);
  EXPECT_NEAR(1.5f, bounds.unsafeGet().min().y, 1e-5);
  EXPECT_NEAR(7.5f, bounds.unsafeGet().max().y, 1e-5);
}

TEST_F(EnumerableExtsBoundsTest, CombinedBoundsHoldsTheUsableBoxesWithoutTheOrigin) {
  auto* unusable = MeshBox({0.001f, 0.001f, 0.001f});
  // An empty list and a list with nothing usable both give None, not an empty box at the origin.
  EXPECT_EQ(None::_, EE::CombinedBounds(std::vector<Renderer*>{}));
  EXPECT_EQ(None::_, EE::CombinedBounds(std::vector<Renderer*>{unusable}));

  // The box lies well away from the origin, so a merge that began with a default box at zero would
  // stretch down to it and fail the comparison.
  auto* far = MeshBox({2, 2, 2}, {10, 10, 10});
  Bounds farBox = far->bounds();
  // This call passes handles and the others raw pointers; both kinds of list are accepted.
  Option<Bounds> one = EE::CombinedBounds(std::vector<Handle<Renderer>>{unusable, far});
  ASSERT_TRUE(one.isSome());
  EXPECT_TRUE(one.unsafeGet().Equals(farBox)) << one.unsafeGet().ToString();

  // This box spans (20, 5, 10) to (21, 6, 11) and the far one (10, 10, 10) to (12, 12, 12). The
  // result takes the lowest and highest value on each axis, so its corners belong to neither box
  // alone.
  auto* other = MeshBox({1, 1, 1}, {20, 5, 10});
  Option<Bounds> two = EE::CombinedBounds(std::vector<Renderer*>{far, unusable, other});
  ASSERT_TRUE(two.isSome());
  EXPECT_EQ(Vector3(10, 5, 10), two.unsafeGet().min());
  EXPECT_EQ(Vector3(21, 12, 12), two.unsafeGet().max());
}

TEST(BoundsExtsTest, EncapsulatedHoldsBothBoxes) {
  Bounds box(Vector3(1, 2, 3), Vector3(2, 2, 2));
  Bounds same = Exts::BoundsExts::Encapsulated(box, box);
  EXPECT_TRUE(same.Equals(box));
  // In x the boxes span 0 to 2 and 3 to 5. The result covers 0 to 5, gap included, which gives
  // centre 2.5 and extent 2.5.
  Bounds both = Exts::BoundsExts::Encapsulated(box, Bounds(Vector3(4, 2, 3), Vector3(2, 2, 2)));
  EXPECT_TRUE(both.center().Equals(Vector3(2.5f, 2, 3))) << both.ToString();
  EXPECT_TRUE(both.extents().Equals(Vector3(2.5f, 1, 1))) << both.ToString();
  // The first box still has its old value, so the merge returns a new box instead of growing its
  // argument.
  EXPECT_TRUE(box.Equals(Bounds(Vector3(1, 2, 3), Vector3(2, 2, 2))));
}

}  // namespace
