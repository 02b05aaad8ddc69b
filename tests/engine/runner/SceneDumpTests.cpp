/*
 * Checks the text listing of every scene, object and component by building a small world and
 * comparing the whole dump with literal lines. Depth shows as two spaces per level, and an
 * object's components come before its children. The comparison is exact, so any change to number
 * format, wording or order in the dump has to be made here too.
 */
#include "engine/runner/SceneDump.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Transform.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

class Lantern : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Lantern";
};

class SceneDumpTest : public Testing::WorldTest {
 protected:
  // The dump prints this registered name, "Old Lantern", and not the typeName "Lantern"; the two
  // differ so that a mix-up shows.
  void RegisterComponents(ComponentRegistry& registry) override { registry.Register<Lantern>("Old Lantern"); }
};

TEST_F(SceneDumpTest, ListsScenesObjectsInPreOrderAndComponentsWithTheirFlags) {
  GameObject* post = GameObject::Create("Post");
  post->transform()->set_localPosition({1, -2.5f, 0.25f});
  post->transform()->set_localEulerAngles({0, 0, 90});
  post->AddComponent<Lantern>()->set_enabled(false);
  GameObject* lamp = GameObject::Create("Lamp", post->transform());
  lamp->set_layer(8);
  lamp->transform()->set_localScale({2, 2, 1});
  lamp->SetActive(false);
  GameObject* kept = GameObject::Create("Kept");
  kept->AddComponent<Lantern>();
  // Moves Kept out of the active scene. Its scene is expected last, even after "Empty", which is
  // created later and stays inactive.
  Object::DontDestroyOnLoad(kept);
  SceneManager::CreateScene("Empty");

  EXPECT_EQ(SceneDump::Lines(),
            (Lines{"scene \"Untitled\" (active)",
                   "  \"Post\" active, layer 0, at (1.000, -2.500, 0.250), turned (0.000, 0.000, 90.000), "
                   "scaled (1.000, 1.000, 1.000)",
                   "    + Old Lantern disabled",
                   "    \"Lamp\" inactive, layer 8, at (0.000, 0.000, 0.000), turned (0.000, 0.000, 0.000), "
                   "scaled (2.000, 2.000, 1.000)",
                   "scene \"Empty\"", "scene \"DontDestroyOnLoad\"",
                   "  \"Kept\" active, layer 0, at (0.000, 0.000, 0.000), turned (0.000, 0.000, 0.000), "
                   "scaled (1.000, 1.000, 1.000)",
                   "    + Old Lantern enabled"}));
}

}  // namespace
}  // namespace Engine
