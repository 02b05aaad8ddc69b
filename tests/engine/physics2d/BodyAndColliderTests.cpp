/*
 * Pins how 2D bodies and colliders behave as components in a test world. A body's position and
 * rotation read and write its transform, other values are stored, and a collider finds its body by
 * looking up the hierarchy.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Physics2DModule.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using BodyTest = Testing::WorldTest;

// Collider2D is abstract in use; a bare shape stands in for the concrete kinds.
class PlainCollider2D : public Collider2D {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "PlainCollider2D";
};

TEST_F(BodyTest, PositionAndRotationGoStraightToTheTransform) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->set_position({10, 0, 0});
  GameObject* object = GameObject::Create("Body");
  object->transform()->SetParent(parent->transform(), false);
  // These are local values; the unrotated parent at x = 10 makes the world position (11, 2, 3).
  object->transform()->set_localPosition({1, 2, 3});
  auto* body = object->AddComponent<Rigidbody2D>();

  EXPECT_EQ(Vector2(11, 2), body->position());
  body->set_position({5, 6});
  // Only x and y are replaced in world space. The depth of 3 has to survive, since a 2D position
  // cannot carry it.
  EXPECT_EQ(Vector3(5, 6, 3), object->transform()->position());

  body->set_rotation(90);
  // Degrees about z go through the transform's rotation, so a small rounding error is allowed.
  EXPECT_NEAR(90, object->transform()->eulerAngles().z, 1e-3);
  EXPECT_NEAR(90, body->rotation(), 1e-3);
}

TEST_F(BodyTest, DefaultsAndStoredValues) {
  // Registration has to come before the lookup by name below.
  RegisterPhysics2DComponents(World::current().registry());
  auto* body = dynamic_cast<Rigidbody2D*>(GameObject::Create("Body")->AddComponent("Rigidbody2D"));
  // The cast gives null for a missing component or another type, so the test must stop before
  // using it.
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(RigidbodyType2D::Dynamic, body->bodyType());
  EXPECT_TRUE(body->simulated());
  body->set_velocity({3, 4});
  body->set_bodyType(RigidbodyType2D::Kinematic);
  // At this velocity a simulated step of 0.1 would move the body by (0.3, 0.4).
  Step(0.1f);
  EXPECT_EQ(Vector2(3, 4), body->velocity());
  EXPECT_EQ(Vector3::zero, body->transform()->position());  // nothing is simulated
}

TEST_F(BodyTest, ColliderAttachesToTheNearestBodyUpTheHierarchy) {
  GameObject* root = GameObject::Create("Root");
  auto* rootBody = root->AddComponent<Rigidbody2D>();
  GameObject* child = GameObject::Create("Child");
  child->transform()->SetParent(root->transform());
  auto* collider = child->AddComponent<PlainCollider2D>();
  EXPECT_EQ(rootBody, collider->attachedRigidbody());

  auto* ownBody = child->AddComponent<Rigidbody2D>();
  // The body was added after the first query, so the answer must follow the hierarchy and not stay
  // with the root's body.
  EXPECT_EQ(ownBody, collider->attachedRigidbody());

  auto* ground = GameObject::Create("Ground")->AddComponent<PlainCollider2D>();
  // With no body on the object or above it, the result is null.
  EXPECT_EQ(nullptr, ground->attachedRigidbody());
  EXPECT_FALSE(ground->isTrigger());
  ground->set_isTrigger(true);
  ground->set_offset({1, 2});
  EXPECT_TRUE(ground->isTrigger());
  EXPECT_EQ(Vector2(1, 2), ground->offset());
}

}  // namespace
}  // namespace Engine
