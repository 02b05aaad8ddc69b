/*
 * Checks that the test World knows the engine's component types and that they load from a scene.
 * Names from several modules are looked up in the registry, then a scene generated from that same
 * registry is loaded, and any type missing from it or any console problem fails the test.
 * Registering a second time must leave the list of names unchanged.
 */
#include "engine/registration/RegisterEngineComponents.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/console/ConsoleEntry.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "engine/testing/EveryComponentScene.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

class RegisterEngineComponentsTest : public Testing::WorldTest {
 protected:
  // The console's warnings, errors and exceptions.
  Lines Problems() {
    Lines problems;
    for (const ConsoleEntry& entry : console().entries())
      if (entry.level != ConsoleLevel::Log) problems.push_back(entry.ToString());
    return problems;
  }
};

TEST_F(RegisterEngineComponentsTest, EveryEngineModuleIsRegisteredInTheFixtureAndItsTypesLoadFromAScene) {
  // A sample, since the generated scene is built from the registry and could not reveal a module
  // that was never registered.
  const Lines someOfEachModule = {"SpriteRenderer", "ParticleSystemRenderer", "Camera",       "Animator",
                                  "ParticleSystem", "Rigidbody2D",            "BoxCollider2D", "AudioSource",
                                  "RectTransform",  "Canvas",                 "Button",        "ScrollRect"};
  Lines names = world().registry().names();
  for (const std::string& name : someOfEachModule)
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " is not registered";

  Content::current().AddFile("Scenes/Every.scene.json", Testing::EveryComponentScene(world().registry()));
  // The scene is asked for by its file name without folder and extension. One Step must be enough
  // to finish the load.
  auto load = SceneManager::LoadSceneAsync("Every", LoadSceneMode::Additive);
  Step();
  ASSERT_TRUE(load->isDone());
  EXPECT_EQ(load->error(), "");
  // Comparing with an empty list, here and for the problems, makes a failure print the offending
  // entries.
  EXPECT_EQ(Testing::TypesMissingFromEveryComponentScene(world().registry()), Lines{});
  EXPECT_EQ(Problems(), Lines{});
}

TEST_F(RegisterEngineComponentsTest, RegisteringAgainChangesNothing) {
  Lines before = world().registry().names();
  // The fixture's World is already registered, so this is the repeated call. Comparing whole lists
  // would show duplicates, lost names and a changed order.
  RegisterEngineComponents(world());
  EXPECT_EQ(world().registry().names(), before);
}

}  // namespace
}  // namespace Engine
