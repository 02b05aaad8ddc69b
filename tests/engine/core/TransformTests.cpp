/*
 * Checks the geometry and the hierarchy of Transform on small object trees with results that can
 * be worked out by hand. Objects come from Make, which creates a GameObject and hands back its
 * transform, and they live in the world that the WorldTest fixture provides. The first tests deal
 * with angles, poses and conversions between spaces; the later ones with lookup, sibling order,
 * change flags and the effects of a new parent.
 */
#include "engine/core/Transform.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using TransformTests = Testing::WorldTest;

Transform* Make(const char* name, Transform* parent = nullptr) { return GameObject::Create(name, parent)->transform(); }

// Angles read back in [0, 360), so -10 comes back as 350 and 360 as 0.
TEST_F(TransformTests, EulerAnglesFollowTheZxyConventionAndReadBackInRange) {
  struct Case {
    Vector3 set, readBack;
  };
  const Case cases[] = {
      {{-10, 0, 0}, {350, 0, 0}}, {{0, 0, 90}, {0, 0, 90}}, {{30, 45, 60}, {30, 45, 60}}, {{0, -90, 0}, {0, 270, 0}},
      {{0, 360, 0}, {0, 0, 0}},
  };
  Transform* t = Make("Turner");
  for (const Case& c : cases) {
    t->set_localEulerAngles(c.set);
    Vector3 read = t->localEulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(read[axis], 0.0f);
      EXPECT_LT(read[axis], 360.0f);
      // DeltaAngle compares around the circle: a reading of 359.9999 still matches an expected 0,
      // which a plain subtraction would reject.
      EXPECT_NEAR(Mathf::DeltaAngle(read[axis], c.readBack[axis]), 0.0f, 1e-3f) << c.set.ToString() << " read "
                                                                                  << read.ToString();
    }
  }
  t->set_eulerAngles({0, 0, 90});
  // A quarter turn about z takes right to up, and below one about y takes forward to right; these
  // two fix the direction of positive rotation.
  EXPECT_TRUE(t->TransformDirection(Vector3::right) == Vector3::up);
  t->set_eulerAngles({0, 90, 0});
  EXPECT_TRUE(t->forward() == Vector3::right);
}

TEST_F(TransformTests, SetParentKeepsTheWorldPoseOrTheLocalOne) {
  struct Case {
    Vector3 parentPosition, parentEuler, parentScale;
    Vector3 position, euler;
  };
  // The rotated parents have uniform scale, since a rotated child under a non-uniform scale could
  // be skewed and then has no exact position, rotation and scale to keep.
  const Case cases[] = {
      {{1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {4, 5, 6}, {0, 0, 30}},
      {{-3, 0, 1}, {0, 0, 90}, {2, 2, 2}, {1, 1, 0}, {0, 0, 45}},
      {{0, 5, 0}, {10, 20, 30}, {3, 3, 3}, {2, -1, 4}, {0, 90, 0}},
      {{0, 5, 0}, {0, 0, 0}, {1, 3, 1}, {2, -1, 4}, {0, 0, 0}},  // non-uniform scale, no skew
  };
  for (const Case& c : cases) {
    Transform* parent = Make("Parent");
    parent->set_localPosition(c.parentPosition);
    parent->set_localEulerAngles(c.parentEuler);
    parent->set_localScale(c.parentScale);
    Transform* child = Make("Child");
    child->set_position(c.position);
    child->set_eulerAngles(c.euler);

    // The default keeps the world pose, so the local values are recomputed. Under the parent with
    // scale 2, the child needs a local scale of 0.5 to stay at world scale one.
    child->SetParent(parent);
    EXPECT_TRUE(child->position() == c.position) << child->position().ToString();
    EXPECT_TRUE(child->rotation() == Quaternion::Euler(c.euler));
    EXPECT_TRUE(child->lossyScale() == Vector3::one) << child->lossyScale().ToString();
    EXPECT_EQ(child->parent(), parent);

    Vector3 local = child->localPosition();
    // Passing false keeps the local numbers instead. In the first case the child at (4, 5, 6)
    // under (1, 2, 3) has the local position (3, 3, 3), which becomes its world position once the
    // parent is gone.
    child->SetParent(nullptr, false);
    EXPECT_TRUE(child->position() == local) << "without keeping the world pose the local one stays";
  }
}

TEST_F(TransformTests, PointsDirectionsAndVectorsRoundTrip) {
  Transform* t = Make("Frame");
  t->set_position({1, 2, 3});
  t->set_eulerAngles({0, 0, 90});
  t->set_localScale({2, 2, 2});
  // A point is scaled to (2, 0, 0), rotated to (0, 2, 0) and then moved by (1, 2, 3), giving (1,
  // 4, 3). A vector skips the move, and a direction skips the scale as well.
  EXPECT_TRUE(t->TransformPoint({1, 0, 0}) == Vector3(1, 4, 3));
  EXPECT_TRUE(t->TransformVector({1, 0, 0}) == Vector3(0, 2, 0));
  EXPECT_TRUE(t->TransformDirection({1, 0, 0}) == Vector3(0, 1, 0));
  EXPECT_TRUE(t->InverseTransformPoint(t->TransformPoint({3, -1, 2})) == Vector3(3, -1, 2));
  EXPECT_TRUE(t->InverseTransformVector(t->TransformVector({3, -1, 2})) == Vector3(3, -1, 2));
  EXPECT_TRUE(t->InverseTransformDirection(Vector3::up) == Vector3::right);
}

// The steps build on one another, so their order matters: every expected value follows from the
// pose the previous call left behind.
TEST_F(TransformTests, TranslateRotateAndLookAt) {
  Transform* t = Make("Mover");
  t->set_eulerAngles({0, 0, 90});
  t->Translate({1, 0, 0});
  EXPECT_TRUE(t->position() == Vector3(0, 1, 0)) << "Self space follows the rotation";
  t->Translate({1, 0, 0}, Space::World);
  EXPECT_TRUE(t->position() == Vector3(1, 1, 0));
  t->Rotate({0, 0, -90});
  EXPECT_TRUE(t->rotation() == Quaternion::identity);
  t->Rotate(Vector3::forward, 90, Space::World);
  EXPECT_TRUE(t->rotation() == Quaternion::Euler(0, 0, 90));
  // Turns the position about the origin, from (1, 1, 0) to (-1, 1, 0).
  t->RotateAround(Vector3::zero, Vector3::forward, 90);
  EXPECT_TRUE(t->position() == Vector3(-1, 1, 0));
  // Back to the origin first; seen from (-1, 1, 0), the target would not lie exactly along right.
  t->set_position(Vector3::zero);
  t->LookAt({5, 0, 0});
  EXPECT_TRUE(t->forward() == Vector3::right);
}

TEST_F(TransformTests, HierarchyQueries) {
  Transform* root = Make("Body1");
  Transform* spine = Make("Spine1", root);
  Transform* head = Make("Head 1", spine);
  Transform* arm = Make("Arm", root);
  EXPECT_EQ(root->Find("Spine1/Head 1"), head);
  // Each part of a path is matched against direct children, so a grandchild is not found by its
  // bare name. A miss gives null, not an exception.
  EXPECT_EQ(root->Find("Head 1"), nullptr) << "direct children per segment";
  EXPECT_EQ(root->Find("Spine1/Nope"), nullptr);
  EXPECT_EQ(head->root(), root);
  EXPECT_TRUE(head->IsChildOf(*root));
  // A transform counts as a child of itself, which callers that want strict descendants have to
  // rule out.
  EXPECT_TRUE(head->IsChildOf(*head));
  EXPECT_FALSE(arm->IsChildOf(*spine));
  EXPECT_EQ(root->childCount(), 2);
  EXPECT_EQ(root->GetChild(1), arm);
  // Indices past either end throw; with two children the valid ones are 0 and 1.
  EXPECT_THROW(root->GetChild(2), OutOfRangeError);
  EXPECT_THROW(root->GetChild(-1), Support::ArgumentOutOfRangeException);
}

TEST_F(TransformTests, SiblingOrder) {
  Transform* parent = Make("Shelf");
  Transform* a = Make("A", parent);
  Transform* b = Make("B", parent);
  Transform* c = Make("C", parent);
  // The order goes from A B C to C A B. Index 10 is then clamped to the last place, giving A B C
  // again, and moving A last gives B C A.
  c->SetAsFirstSibling();
  EXPECT_EQ(parent->GetChild(0), c);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  c->SetSiblingIndex(10);
  EXPECT_EQ(parent->GetChild(2), c);
  a->SetAsLastSibling();
  EXPECT_EQ(parent->GetChild(0), b);
  EXPECT_EQ(parent->GetChild(2), a);
  parent->DetachChildren();
  EXPECT_EQ(parent->childCount(), 0);
  EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(TransformTests, HasChangedIsSetByAncestorsAndClearedByCode) {
  Transform* parent = Make("P");
  Transform* child = Make("C", parent);
  // Both flags are cleared first, so that a set flag can come only from the move of the parent.
  child->set_hasChanged(false);
  parent->set_hasChanged(false);
  parent->set_localPosition({1, 0, 0});
  EXPECT_TRUE(child->hasChanged());
  EXPECT_TRUE(child->position() == Vector3(1, 0, 0)) << "the cached world pose follows the parent";
  child->set_hasChanged(false);
  // A frame without movement must not raise the flag again.
  Step();
  EXPECT_FALSE(child->hasChanged());
}

TEST_F(TransformTests, ReparentingIntoOwnSubtreeIsRefused) {
  ExpectConsoleError("cannot be put under itself");
  Transform* parent = Make("P");
  Transform* child = Make("C", parent);
  // The refused call logs an error and leaves the hierarchy as it was; it does not throw.
  parent->SetParent(child);
  EXPECT_EQ(parent->parent(), nullptr);
}

TEST_F(TransformTests, ReparentingAcrossScenesMovesTheObject) {
  Scene other = SceneManager::CreateScene("Other");
  SceneManager::SetActiveScene(other);
  Transform* parent = Make("InOther");
  // New objects go into the active scene, so switching back puts Mover into scene 0. It is the one
  // root there, which is why the count drops to 0 once it follows its parent.
  SceneManager::SetActiveScene(SceneManager::GetSceneAt(0));
  Transform* child = Make("Mover");
  child->SetParent(parent);
  EXPECT_EQ(child->gameObject()->scene(), other);
  EXPECT_EQ(SceneManager::GetSceneAt(0).rootCount(), 0);
}

}  // namespace
}  // namespace Engine
