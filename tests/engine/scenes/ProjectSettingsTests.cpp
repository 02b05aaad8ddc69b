#include "engine/scenes/ProjectSettings.hpp"

#include <gtest/gtest.h>

#include "engine/core/LayerMask.hpp"
#include "engine/core/Time.hpp"
#include "tests/engine/scenes/SceneSamples.hpp"

namespace Engine::Samples {
namespace {

using ProjectSettingsTest = ContentTest;

TEST_F(ProjectSettingsTest, TheContentFoldersSettingsApplyToTheWorld) {
  WriteFile("project.json", R"({"scenes": ["Boot", "Levels/Intro"], "tags": ["Player"],
    "layers": ["Default", "", "", "", "", "", "", "", "Ground"], "fixedDeltaTime": 0.01,
    "executionOrder": [{"type": "Mover", "order": -50}, {"type": "Ghost", "order": 3}]})");
  const ProjectSettings& settings = ProjectSettings::current();
  EXPECT_EQ(1, settings.BuildIndexOf("Intro"));
  EXPECT_EQ(1, settings.BuildIndexOf("Levels/Intro"));
  EXPECT_EQ(-1, settings.BuildIndexOf("Game"));
  EXPECT_EQ(std::vector<std::string>{"Player"}, settings.tags);
  EXPECT_EQ(8, settings.NameToLayer("Ground"));
  EXPECT_EQ(-1, settings.NameToLayer(""));
  EXPECT_EQ("Ground", settings.LayerToName(8));
  EXPECT_EQ("", settings.LayerToName(31));
  EXPECT_EQ(0.01f, Time::fixedDeltaTime());
  EXPECT_EQ(-50, GameObject::Create<Mover>("M")->GetComponent<Mover>()->executionOrder());
  EXPECT_EQ(1, console().Count(ConsoleLevel::Warning));
  EXPECT_TRUE(console().Contains(ConsoleLevel::Warning, "unknown component type 'Ghost'"));
}

TEST_F(ProjectSettingsTest, BadSettingsKeepTheDefaults) {
  ExpectConsoleError("project.json: the project settings are not valid JSON: line 1, column 2: syntax error");
  Content::current().AddFile("project.json", R"({"fixedDeltaTime": "fast", "layers": 3})");
  ProjectSettings::Reload();
  EXPECT_EQ(0.02f, Time::fixedDeltaTime());
  EXPECT_EQ(2, console().Count(ConsoleLevel::Warning));
  EXPECT_EQ(std::vector<std::string>{"Default"}, ProjectSettings::current().layers);
  Content::current().AddFile("project.json", "[");
  ProjectSettings::Reload();
  EXPECT_TRUE(ProjectSettings::current().scenes.empty());
}

TEST_F(ProjectSettingsTest, TheLayerNamesGoToLayerMask) {
  WriteFile("project.json", R"({"layers": ["Default", "", "Glass", "", "", "", "", "", "Ground"]})");
  EXPECT_EQ(8, LayerMask::NameToLayer("Ground"));
  EXPECT_EQ("Glass", LayerMask::LayerToName(2));
  EXPECT_EQ("TransparentFX", LayerMask::LayerToName(1));
  Content::current().AddFile("project.json", "{}");
  ProjectSettings::Reload();
  EXPECT_EQ(-1, LayerMask::NameToLayer("Ground"));
  EXPECT_EQ("Ignore Raycast", LayerMask::LayerToName(2));
}

}  // namespace
}  // namespace Engine::Samples
