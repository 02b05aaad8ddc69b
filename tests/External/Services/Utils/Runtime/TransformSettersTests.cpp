/*
 * Checks the helpers that set the position, rotation, scale, parent and layer of a transform, the
 * path printer, and the Misc helpers for global scale, identity and snapshots. A test builds a
 * small hierarchy, calls a helper and reads the outcome back through the engine's own properties,
 * often as local and world values side by side. ExpectNear leaves room for rounding where a value
 * passes through angles or a parent. The tween test also needs Step to move the time on.
 */
#include <gtest/gtest.h>

#include "External/Services/Utils/Runtime/Misc.TransformCopy.hpp"
#include "External/Services/Utils/Runtime/Misc.hpp"
#include "External/Services/Utils/Runtime/TransformExts.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/testing/WorldTest.hpp"
#include "tests/External/Services/Utils/Runtime/NearVectors.hpp"
#include "packages/tweening/Tween.hpp"

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

using TransformSettersTest = Engine::Testing::WorldTest;

TEST_F(TransformSettersTest, DebugPathLimitsTheAncestors) {
  Transform* a = GameObject::Create("A")->transform();
  Transform* b = GameObject::Create("B", a)->transform();
  Transform* c = GameObject::Create("C", b)->transform();
  EXPECT_EQ("NULL", TransformExts::DebugPath(nullptr));
  EXPECT_EQ("A/B/C", TransformExts::DebugPath(c));
  // The number counts the ancestors shown, not the names: 1 gives two names and 0 gives the
  // transform alone. Without it the path starts at the root.
  EXPECT_EQ("B/C", TransformExts::DebugPath(c, 1));
  EXPECT_EQ("C", TransformExts::DebugPath(c, 0));
  EXPECT_EQ("B/C", TransformExts::DebugPathAndBoldLast(c, 1));
  GameObject* gone = GameObject::Create("Gone");
  // The handle is taken while the object lives, so afterwards it refers to something destroyed,
  // which prints the same as a null transform.
  Engine::Handle<Transform> goneTransform = gone->transform();
  Engine::Object::DestroyImmediate(gone);
  EXPECT_EQ("NULL", TransformExts::DebugPath(goneTransform));
}

TEST_F(TransformSettersTest, PlanarSettersKeepTheCurrentZ) {
  Transform* parent = GameObject::Create("Parent")->transform();
  parent->set_position({10, 0, 5});
  Transform* t = GameObject::Create("T", parent)->transform();
  // The parent's z of 5 and the local z of 2 make a world z of 7, so a setter that kept the wrong
  // one of them would be noticed.
  t->set_localPosition({0, 0, 2});

  EXPECT_EQ(Vector2(1, 2), TransformExts::SetLocalPosition2D(t, Vector2(1, 2)));
  EXPECT_EQ(Vector3(1, 2, 2), t->localPosition());
  TransformExts::SetLocalPosition(t, LocalPosition2D(3, 4));
  EXPECT_EQ(Vector3(3, 4, 2), t->localPosition());
  TransformExts::SetWorldPosition2D(t, Vector2(0, 0));
  ExpectNear({0, 0, 7}, t->position());
  // SetX and SetZ work on world values: {0, 0, 7} becomes {4, 0, 1}, whatever the offset of the
  // parent.
  TransformExts::SetX(t, 4);
  TransformExts::SetZ(t, 1);
  ExpectNear({4, 0, 1}, t->position());
  EXPECT_EQ(Vector3(1, 1, 1), TransformExts::SetWorldPosition(t, WorldPosition3D(1, 1, 1)));
  ExpectNear({1, 1, 1}, t->position());
  // Only the parent's position is taken off: 1 - 10 = -9, 1 - 0 = 1 and 1 - 5 = -4.
  ExpectNear({-9, 1, -4}, TransformExts::InverseTransformPointNoRotationOrScale(parent, {1, 1, 1}));
}

TEST_F(TransformSettersTest, BodyPositionMovesTheTransformOnlyForANewZ) {
  GameObject* object = GameObject::Create("Body");
  object->transform()->set_position({0, 0, 1});
  auto* body = object->AddComponent<Engine::Rigidbody2D>();

  // This z is 0.00005 away from the current 1 and counts as unchanged. The 0.001 of the second
  // call is enough for the transform to be written.
  TransformExts::SetWorldPosition3D(body, {2, 3, 1.00005f});
  ExpectNear({2, 3, 1}, object->transform()->position());  // z kept: only the body moved
  TransformExts::SetWorldPosition3D(body, {2, 3, 1.001f});
  ExpectNear({2, 3, 1.001f}, object->transform()->position());
  EXPECT_EQ(Vector2(5, 6), TransformExts::SetWorldPosition2D(Engine::Handle<Engine::Rigidbody2D>(body), Vector2(5, 6)));
  // The new position can be read from the body at once, with no physics step in between.
  EXPECT_EQ(Vector2(5, 6), body->position());
}

TEST_F(TransformSettersTest, ScalesAgainstTheParent) {
  Transform* parent = GameObject::Create("Parent")->transform();
  parent->set_localScale({2, 0, 4});
  Transform* t = GameObject::Create("T", parent)->transform();
  // The wanted scale is divided by the parent's on each axis: 4 / 2 = 2 for x and 4 / 4 = 1 for z.
  // The parent's y is 0 and cannot divide, so the wanted 4 is used as it is.
  TransformExts::SetLossyScale(t, {4, 4, 4});
  EXPECT_EQ(Vector3(2, 4, 1), t->localScale());

  Transform* root = GameObject::Create("Root")->transform();
  TransformExts::SetLossyScale(root, {-3, 1, 1});
  EXPECT_EQ(Vector3(-3, 1, 1), root->localScale());
  // The -3 comes back as -1: the sign is kept and the size dropped.
  EXPECT_EQ(Vector3(-1, 1, 1), TransformExts::GetScaleForXFlipping(root));

  parent->set_localScale({2, 4, 0.5f});
  // Local values are 1 / 2, 1 / 4 and 1 / 0.5, which multiply back to 1 with the parent's scale.
  Misc::SetGlobalScale(t, {1, 1, 1});
  ExpectNear({0.5f, 0.25f, 2}, t->localScale());
  ExpectNear({1, 1, 1}, t->lossyScale());
}

TEST_F(TransformSettersTest, RotationSetters) {
  Transform* t = GameObject::Create("T")->transform();
  TransformExts::SetLocalEulerAngles(t, {30, 0, 0});
  // All three angles are written, not z alone, so the x of 30 set before is gone.
  TransformExts::SetLocalEulerAnglesZ(t, 45);
  ExpectNear({0, 0, 45}, t->localEulerAngles());
  TransformExts::SetLocalRotationToIdentity(t);
  ExpectNear(Vector3::zero, t->localEulerAngles());
  TransformExts::RotateAdvanced(t, 0, 0, 90);
  ExpectNear({0, 0, 90}, t->eulerAngles());
  // The object lies at the origin, one unit left of the pivot. A quarter turn about z carries that
  // offset from (-1, 0) to (0, -1), which added to the pivot gives (1, -1, 0).
  TransformExts::RotateAroundAdvanced(t, {1, 0, 0}, {0, 0, 1}, 90);
  ExpectNear({1, -1, 0}, t->position());
  TransformExts::SetWorldRotation(t, Vector3(0, 0, 10));
  ExpectNear({0, 0, 10}, t->eulerAngles());
  TransformExts::SetWorldRotationToIdentity(t);
  ExpectNear(Vector3::zero, t->eulerAngles());
}

TEST_F(TransformSettersTest, TweenLocalRotateAdvancedTurnsTheShortestWay) {
  Transform* t = GameObject::Create("T")->transform();
  t->set_localEulerAngles({0, 0, 350});
  auto tween = TransformExts::TweenLocalRotateAdvanced(t, {0, 0, 10}, 0.2f);
  Step(0.1f);
  const float z = t->localEulerAngles().z;
  // The short way from 350 to 10 is 20 degrees through 360 and stays outside the span between 10
  // and 350. The long way of 340 degrees would run through that span. The test does not fix where
  // on the short way the tween is at this time.
  EXPECT_TRUE(z > 350 || z < 10) << z;
  Step(0.1f);
  EXPECT_NEAR(10, t->localEulerAngles().z, 1e-3);
  EXPECT_FALSE(tween->IsActive());
}

TEST_F(TransformSettersTest, SetParentAdvancedRestoresWhatItIsAskedToKeep) {
  Transform* parent = GameObject::Create("Parent")->transform();
  parent->set_localScale({2, 2, 2});
  parent->set_localEulerAngles({0, 0, 90});
  Transform* t = GameObject::Create("T")->transform();
  t->set_localScale({3, 3, 3});

  // With both flags the local values survive the move: the scale stays 3 and the angles stay 0, so
  // in the world the object grows to 6 and turns by 90 degrees.
  TransformExts::SetParentAdvanced(t, parent, true, true);
  EXPECT_EQ(parent, t->parent());
  EXPECT_EQ(Vector3(3, 3, 3), t->localScale());
  ExpectNear(Vector3::zero, t->localEulerAngles());

  TransformExts::SetParentAdvanced(t, nullptr);
  EXPECT_EQ(nullptr, t->parent());
  // Without the flags the world size is kept instead: 3 times the parent's 2 becomes a local scale
  // of 6.
  ExpectNear({6, 6, 6}, t->localScale());
}

TEST_F(TransformSettersTest, LayersReachInactiveDescendants) {
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", root->transform());
  GameObject* grandChild = GameObject::Create("GrandChild", child->transform());
  // Switched off before the layers are set, so the recursion has to pass through an inactive
  // object to reach GrandChild.
  TransformExts::SetActiveAdvanced(child, false);
  EXPECT_FALSE(child->activeSelf());
  TransformExts::SetLayerRecursively(root->transform(), 5);
  EXPECT_EQ(5, grandChild->layer());
  EXPECT_EQ(7, TransformExts::SetLayer(Engine::Handle<GameObject>(root), 7));
  EXPECT_EQ(7, root->layer());
  // SetLayer changes one object only, so the child still has the 5 from the recursive call.
  EXPECT_EQ(5, child->layer());
}

TEST_F(TransformSettersTest, IdentityAndSnapshots) {
  Transform* t = GameObject::Create("T")->transform();
  t->set_localPosition({1, 2, 3});
  t->set_localEulerAngles({0, 0, 30});
  t->set_localScale({2, 2, 2});

  Misc::TransformCopy copy;
  // Has to come before the reset below; the snapshot keeps its own values, so they outlast the
  // change to the transform.
  copy.TakeCopy(t);
  Misc::TransformIdentity(t);
  EXPECT_EQ(Vector3::zero, t->localPosition());
  EXPECT_EQ(Vector3::one, t->localScale());
  ExpectNear(Vector3::zero, t->localEulerAngles());

  copy.GiveCopy(t);
  EXPECT_EQ(Vector3(1, 2, 3), t->localPosition());
  EXPECT_EQ(Vector3(2, 2, 2), t->localScale());
  ExpectNear({0, 0, 30}, t->localEulerAngles());
}

}  // namespace
