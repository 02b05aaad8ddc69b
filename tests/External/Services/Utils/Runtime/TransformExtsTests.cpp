/*
 * Checks the upward walks through a hierarchy: the test for an ancestor, the search for the
 * nearest component and the lazy list of components. Each test gets a new chain of three objects,
 * in which the middle one has no Tag and the leaf has two. A search that stops at an object
 * without the component, or counts an object twice, therefore gives a wrong answer. A null start
 * is expected to find nothing rather than to fail.
 */
#include "External/Services/Utils/Runtime/TransformExts.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using Engine::GameObject;

struct Tag final : Engine::Behaviour {
  static constexpr std::string_view typeName = "Tag";
};

class TransformExtsTest : public Engine::Testing::WorldTest {
 protected:
  // Root (Tag) / Middle / Leaf (Tag, Tag)
  void SetUp() override {
    WorldTest::SetUp();
    root = GameObject::Create("Root");
    rootTag = root->AddComponent<Tag>();
    middle = GameObject::Create("Middle", root->transform());
    leaf = GameObject::Create("Leaf", middle->transform());
    leafTag = leaf->AddComponent<Tag>();
    // The second Tag is there to be passed over: the searches answer with leafTag, the first one
    // on the object.
    leaf->AddComponent<Tag>();
  }
  GameObject* root = nullptr;
  GameObject* middle = nullptr;
  GameObject* leaf = nullptr;
  Tag* rootTag = nullptr;
  Tag* leafTag = nullptr;
};

TEST_F(TransformExtsTest, IsParentOfIncludesTheTransformItselfAndItsAncestors) {
  EXPECT_TRUE(TransformExts::IsParentOf(leaf->transform(), leaf->transform()));
  // The walk starts at the first argument and looks for the second, so swapping the two turns the
  // answer to false.
  EXPECT_TRUE(TransformExts::IsParentOf(leaf->transform(), root->transform()));
  EXPECT_FALSE(TransformExts::IsParentOf(root->transform(), leaf->transform()));
  EXPECT_FALSE(TransformExts::IsParentOf(leaf->transform(), nullptr));
  EXPECT_FALSE(TransformExts::IsParentOf(nullptr, root->transform()));
}

TEST_F(TransformExtsTest, GetComponentInParentsFindsTheNearestFirstComponent) {
  EXPECT_EQ(TransformExts::GetComponentInParents<Tag>(leaf->transform()).unsafeGet(), leafTag);
  // With false the start itself is left out; the search passes Middle, which has no Tag, and ends
  // at Root.
  EXPECT_EQ(TransformExts::GetComponentInParents<Tag>(leaf->transform(), false).unsafeGet(), rootTag);
  EXPECT_EQ(TransformExts::GetComponentInParents<Tag>(middle->transform()).unsafeGet(), rootTag);
  EXPECT_FALSE(TransformExts::GetComponentInParents<Tag>(root->transform(), false).isSome());
  EXPECT_FALSE(TransformExts::GetComponentInParents<Tag>(nullptr).isSome());
}

TEST_F(TransformExtsTest, GetComponentInParentTamoLooksStrictlyAbove) {
  EXPECT_EQ(TransformExts::GetComponentInParent_tamo<Tag>(leaf->transform()).unsafeGet(), rootTag);
  EXPECT_FALSE(TransformExts::GetComponentInParent_tamo<Tag>(root->transform()).isSome());
}

TEST_F(TransformExtsTest, GetComponentsInParentsIsLazyAndStartsAfreshOnEveryTraversal) {
  // Neither sequence has walked yet. Each ToVector climbs again from the leaf, which is why the
  // Tag added to Middle later on appears in a sequence made before it.
  auto all = TransformExts::GetComponentsInParents<Tag>(leaf->transform());
  auto above = TransformExts::GetComponentsInParents<Tag>(leaf->transform(), false);
  EXPECT_EQ(all.ToVector(), (std::vector<Tag*>{leafTag, rootTag}));
  EXPECT_EQ(above.ToVector(), (std::vector<Tag*>{rootTag}));

  Tag* middleTag = middle->AddComponent<Tag>();
  EXPECT_EQ(all.ToVector(), (std::vector<Tag*>{leafTag, middleTag, rootTag}));
  Engine::Object::DestroyImmediate(leaf);
  // Once its start is destroyed, the same sequence is empty, although Middle and Root still have
  // their Tags.
  EXPECT_TRUE(all.ToVector().empty());
  EXPECT_TRUE(TransformExts::GetComponentsInParents<Tag>(nullptr).ToVector().empty());
}

}  // namespace
