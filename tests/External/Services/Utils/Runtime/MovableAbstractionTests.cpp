/*
 * Checks a value that wraps either a Rigidbody2D or a Transform and offers the same position calls
 * for both. The tests build objects in a test world, convert a component pointer to the value,
 * write through it and read the component back. Equality, hashing, text, liveness and a case
 * outside the enum are covered at the end.
 */
#include "External/Services/Utils/Runtime/MovableAbstraction.hpp"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"

namespace {

using Engine::GameObject;
using Engine::Rigidbody2D;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

using MovableAbstractionTest = Engine::Testing::WorldTest;

TEST_F(MovableAbstractionTest, ABodyValueMovesThroughTheBody) {
  GameObject* object = GameObject::Create("Body");
  object->transform()->set_position({0, 0, 4});
  auto* body = object->AddComponent<Rigidbody2D>();
  MovableAbstraction movable = body;

  EXPECT_EQ(MovableAbstraction::Case::Body2D, movable._case);
  ASSERT_TRUE(movable.AsBody2D().isSome());
  EXPECT_EQ(body, movable.AsBody2D().unsafeGet().get());
  // The two views differ on purpose: the optional one is empty for a body value, while
  // unsafeGetTransform still reaches the transform of the body's object.
  EXPECT_FALSE(movable.AsUnsafeGetTransform().isSome());
  EXPECT_EQ(object->transform(), movable.unsafeGetTransform.get());

  // A 2D write goes to x and y only, so the z of 4 set on the transform above must still be there.
  movable.SetPosition2D(Vector2(3, 5));
  EXPECT_EQ(Vector2(3, 5), body->position());
  EXPECT_EQ(WorldPosition2D(3, 5), movable.position2D());
  EXPECT_EQ(4, movable.z());
  EXPECT_EQ(Vector3(1, 2, 4), movable.SetPosition3D(Vector3(1, 2, 4)));
  EXPECT_EQ(Vector2(1, 2), body->position());
  EXPECT_EQ(object, movable.sceneObject());
  EXPECT_EQ("Body", movable.name());
  EXPECT_EQ("Body2D", movable.Fold(0, [](int, auto) { return std::string("T"); }, [](int, auto) {
    return std::string("Body2D");
  }));
}

TEST_F(MovableAbstractionTest, ATransformValueKeepsItsZ) {
  Transform* parent = GameObject::Create("Parent")->transform();
  parent->set_position({10, 0, 0});
  Transform* t = GameObject::Create("T", parent)->transform();
  t->set_localPosition({0, 0, 3});
  MovableAbstraction movable = t;

  EXPECT_FALSE(movable.AsBody2D().isSome());
  // The parent stands at x = 10, so local (1, 2) reads as world (11, 2), with z left at 3.
  movable.SetLocalPosition(Vector2(1, 2));
  EXPECT_EQ(Vector3(11, 2, 3), t->position());
  movable.SetPosition2D(WorldPosition2D(0, 0));
  EXPECT_EQ(Vector3(0, 0, 3), t->position());
  movable.SetLocalPosition(LocalPosition2D(5, 6));
  EXPECT_EQ(Vector3(5, 6, 3), t->localPosition());
  EXPECT_EQ(LocalPosition2D(5, 6), movable.localPosition2D());

  // The earlier writes have marked the transform as changed, so the flag has to be cleared before
  // it can show that nothing is written.
  t->set_hasChanged(false);
  movable.SetPositionZ(t->position().z);
  EXPECT_FALSE(t->hasChanged());  // the same z writes nothing
  movable.SetPositionZ(1);
  EXPECT_EQ(1, movable.z());
  EXPECT_EQ("Parent/T", movable.DebugPath());
}

TEST_F(MovableAbstractionTest, EqualityHashAndText) {
  GameObject* object = GameObject::Create("Thing");
  auto* body = object->AddComponent<Rigidbody2D>();
  MovableAbstraction a = object->transform(), b = object->transform(), c = body;

  EXPECT_TRUE(a == b);
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  // Both values belong to the same object, but one holds its transform and the other its body,
  // which is enough to make them unequal.
  EXPECT_FALSE(a == c);
  EXPECT_TRUE(a.Equals(std::any(b)));
  // An empty any and an any of another type compare as unequal instead of throwing.
  EXPECT_FALSE(a.Equals(std::any()));
  EXPECT_FALSE(a.Equals(std::any(3)));
  EXPECT_EQ(body->instanceId() ^ 397, c.GetHashCode());
  EXPECT_EQ(0, MovableAbstraction().GetHashCode());

  const std::string text = a.ToString();
  EXPECT_EQ(0u, text.find("MovableAbstraction(UnsafeGetTransform, ")) << text;
  EXPECT_EQ(')', text.back());
  EXPECT_EQ(0u, c.ToString().find("MovableAbstraction(Body2D, "));
}

TEST_F(MovableAbstractionTest, LivenessConversionsAndCorruptCase) {
  GameObject* object = GameObject::Create("Thing");
  auto* body = object->AddComponent<Rigidbody2D>();
  MovableAbstraction movable = body;
  EXPECT_TRUE(static_cast<bool>(movable));
  Engine::Handle<Engine::Component> asComponent = movable;
  EXPECT_EQ(body, asComponent.get());

  // 7 matches no enumerator, so Fold must throw rather than fall into one of its two branches.
  movable._case = static_cast<MovableAbstraction::Case>(7);
  EXPECT_THROW(movable.Fold(0, [](int, auto) { return 1; }, [](int, auto) { return 2; }),
               Support::ExhaustiveMatchException);

  Engine::Object::DestroyImmediate(body);
  EXPECT_FALSE(static_cast<bool>(MovableAbstraction(Engine::Handle<Rigidbody2D>(nullptr))));
}

}  // namespace
