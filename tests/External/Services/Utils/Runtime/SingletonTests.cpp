/*
 * Checks that a lazily made singleton is built on first access, shared afterwards, and built anew
 * in each test world.
 */
#include "External/Services/Utils/Runtime/Singleton.hpp"

#include <gtest/gtest.h>

#include "engine/testing/WorldTest.hpp"

namespace {

int32_t made = 0;

class Registry final : public Singleton<Registry> {
 public:
  Registry() { ++made; }
  int32_t entries = 0;
};

using LazySingletonTest = Engine::Testing::WorldTest;

TEST_F(LazySingletonTest, TheFirstReadMakesTheOneInstance) {
  made = 0;
  Registry::Instance()->entries = 4;
  EXPECT_EQ(made, 1);
  EXPECT_EQ(Registry::Instance().get(), Registry::Instance().get());
  EXPECT_EQ(Registry::Instance()->entries, 4);
  EXPECT_EQ(made, 1);
}

TEST_F(LazySingletonTest, EveryWorldMakesItsOwn) {
  // The counter is a plain global that outlives the world, unlike the instance.
  made = 0;
  EXPECT_EQ(Registry::Instance()->entries, 0);
  EXPECT_EQ(made, 1);
}

}  // namespace
