/*
 * Casts rays at box colliders placed in a test World and checks which collider is reported, at
 * what distance and with what normal. MakeBox builds the scene, Physics::Raycast fills a
 * RaycastHit, and the expected numbers come from the box geometry. One hit variable is reused
 * between casts, so a cast that misses must also clear it. In the layer test each step changes the
 * scene the step before it left, so the order matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/physics3d/BoxCollider.hpp"
#include "engine/physics3d/Physics.hpp"
#include "engine/physics3d/Physics3DModule.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using RaycastTest = Testing::WorldTest;

BoxCollider* MakeBox(const char* name, Vector3 at, Vector3 size = Vector3::one) {
  GameObject* object = GameObject::Create(name);
  object->transform()->set_position(at);
  auto* box = object->AddComponent<BoxCollider>();
  box->set_size(size);
  return box;
}

TEST_F(RaycastTest, ARotatedBoxIsHitAtItsTurnedFace) {
  BoxCollider* box = MakeBox("Door", {5, 0, 0}, {2, 2, 2});
  // Half the diagonal of a 2 by 2 square is √2, so the near edge lies at x = 5 - 1.414 = 3.586.
  box->transform()->set_eulerAngles({0, 0, 45});  // a corner points at the ray
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(box, hit.collider());
  EXPECT_EQ(box->transform(), hit.transform());
  EXPECT_NEAR(5 - std::sqrt(2.0f), hit.distance(), 1e-5f);
  EXPECT_NEAR(5 - std::sqrt(2.0f), hit.point().x, 1e-5f);
  EXPECT_NEAR(0, hit.point().y, 1e-5f);

  box->transform()->set_eulerAngles({0, 90, 0});  // a face toward the ray again
  // The turned centre offset moves the box to x = 4, so with a half size of 1 its near face is at
  // x = 3. The direction {2, 0, 0} must still give 3 and not 1.5: distance is in world units,
  // whatever the direction's length. A limit of 2.9 stops short of the face.
  box->set_center({0, 0, -1});                   // local z is world x now
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {2, 0, 0}, hit));
  EXPECT_NEAR(3, hit.distance(), 1e-5f);
  EXPECT_NEAR(-1, hit.normal().x, 1e-5f);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 2.9f));
}

TEST_F(RaycastTest, AStretchedBoxKeepsItsNormalsUpright) {
  BoxCollider* box = MakeBox("Ramp", {0, 5, 0});
  box->transform()->set_localScale({4, 1, 1});
  box->transform()->set_eulerAngles({0, 0, 30});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, hit));
  // The lower face's normal is the box's turned −y.
  EXPECT_NEAR(std::sin(30 * 3.14159265f / 180), hit.normal().x, 1e-5f);
  EXPECT_NEAR(-std::cos(30 * 3.14159265f / 180), hit.normal().y, 1e-5f);
}

TEST_F(RaycastTest, ARayStartingInsideABoxMissesIt) {
  MakeBox("Room", {0, 0, 0}, {4, 4, 4});
  BoxCollider* wall = MakeBox("Wall", {5, 0, 0});
  RaycastHit hit;
  // Room spans x from -2 to 2 and contains the origin, so neither its inside nor its exit face
  // counts. Wall's near face is at 4.5, which is 3.5 from x = 1.
  ASSERT_TRUE(Physics::Raycast({1, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(wall, hit.collider());
  EXPECT_NEAR(3.5f, hit.distance(), 1e-5f);
  EXPECT_FALSE(Physics::Raycast({1, 0, 0}, {-1, 0, 0}));
  // A zero direction hits nothing, and the collider left from the Wall hit is reset to null.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::zero, hit));
  EXPECT_EQ(nullptr, hit.collider());
}

TEST_F(RaycastTest, LayersTriggersSwitchesAndTiesChooseTheHit) {
  BoxCollider* first = MakeBox("First", {3, 0, 0});
  BoxCollider* twin = MakeBox("Twin", {3, 0, 0});
  BoxCollider* far = MakeBox("Far", {6, 0, 0});
  RaycastHit hit;
  // Both boxes lie at the same distance, and the tie goes to the one created first.
  Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit);
  EXPECT_EQ(first, hit.collider());
  // The default mask leaves layer 2 out, so the twin behind the tie is now found. First stays on
  // this layer and is what the AllLayers cast at the end still hits.
  first->gameObject()->set_layer(2);
  Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit);
  EXPECT_EQ(twin, hit.collider());
  twin->set_isTrigger(true);
  Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore);
  EXPECT_EQ(far, hit.collider());
  twin->set_enabled(false);
  Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit);
  EXPECT_EQ(far, hit.collider());
  far->gameObject()->SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100, Physics::AllLayers));
}

TEST_F(RaycastTest, TheBoxIsFoundByNameWithItsStoredDefaults) {
  RegisterPhysics3DComponents(World::current().registry());
  // Adding by name needs the registration above; the cast gives null if no BoxCollider came back.
  auto* box = dynamic_cast<BoxCollider*>(GameObject::Create("Box")->AddComponent("BoxCollider"));
  ASSERT_NE(nullptr, box);
  EXPECT_EQ(Vector3::one, box->size());
  EXPECT_EQ(Vector3::zero, box->center());
  EXPECT_FALSE(box->isTrigger());
}

}  // namespace
}  // namespace Engine
