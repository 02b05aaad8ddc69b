/*
 * Checks the hooks that run before the first scene loads: they wait until RunBeforeFirstSceneLoad,
 * run in order, and run at once when registered after that call.
 */
#include "engine/core/World.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;
using BeforeFirstSceneLoad = Testing::WorldTest;

TEST_F(BeforeFirstSceneLoad, HooksRunOnceInRegistrationOrderAndFailuresStayContained) {
  Lines ran;
  World::RegisterBeforeFirstSceneLoad([&] { ran.push_back("first"); });
  World::RegisterBeforeFirstSceneLoad([] { throw std::runtime_error("hook failed"); });
  // Runs although the hook before it threw. The hook it registers joins the same pass, at the end,
  // so the list of hooks may grow while it is being run.
  World::RegisterBeforeFirstSceneLoad([&] {
    ran.push_back("third");
    World::RegisterBeforeFirstSceneLoad([&] { ran.push_back("registered while running"); });
  });
  EXPECT_TRUE(ran.empty()) << "registering runs nothing";
  ExpectConsoleError("hook failed");
  world().RunBeforeFirstSceneLoad();
  EXPECT_EQ(ran, (Lines{"first", "third", "registered while running"}));
  world().RunBeforeFirstSceneLoad();
  EXPECT_EQ(3u, ran.size()) << "the hooks run once";
  World::RegisterBeforeFirstSceneLoad([&] { ran.push_back("late"); });
  EXPECT_EQ(ran.back(), "late") << "a hook registered after the boot runs at once";
}

// Uses plain TEST without the fixture, so that no world is current and registering has to throw.
TEST(BeforeFirstSceneLoadWithoutWorld, RegisteringNeedsACurrentWorld) {
  EXPECT_THROW(World::RegisterBeforeFirstSceneLoad([] {}), Support::InvalidOperationException);
}

}  // namespace
}  // namespace Engine
