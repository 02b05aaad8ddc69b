/*
 * Creates a box collider by its registered name and checks its default size and offset and that
 * new values are kept.
 */
#include "engine/physics2d/BoxCollider2D.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics2d/Physics2DModule.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using BoxCollider2DTest = Testing::WorldTest;

TEST_F(BoxCollider2DTest, FoundByNameAndKeepsSizeAndOffset) {
  // The name is looked up in this registry, so registration comes first.
  RegisterPhysics2DComponents(World::current().registry());
  auto* box = dynamic_cast<BoxCollider2D*>(GameObject::Create("Box")->AddComponent("BoxCollider2D"));
  ASSERT_NE(nullptr, box);
  EXPECT_EQ(Vector2::one, box->size());
  EXPECT_EQ(Vector2::zero, box->offset());
  // Size and offset differ in both axes, so swapped fields or axes would show.
  box->set_size({200, 100});
  box->set_offset({100, 50});
  EXPECT_EQ(Vector2(200, 100), box->size());
  EXPECT_EQ(Vector2(100, 50), box->offset());
}

}  // namespace
}  // namespace Engine
