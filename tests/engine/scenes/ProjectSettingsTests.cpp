/*
 * Loads project.json in several shapes and checks what reaches the settings, the clock, the layer
 * names and the component order. Fields that are missing or wrong fall back to defaults, with a
 * warning for wrong ones and an error for text that is not JSON. Where a test replaces the file
 * through AddFile, it calls Reload before looking at the result.
 */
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
  // A scene's build index is its place in the list, and it is found by its full path or by the
  // last part alone.
  EXPECT_EQ(1, settings.BuildIndexOf("Intro"));
  EXPECT_EQ(1, settings.BuildIndexOf("Levels/Intro"));
  EXPECT_EQ(-1, settings.BuildIndexOf("Game"));
  EXPECT_EQ(std::vector<std::string>{"Player"}, settings.tags);
  EXPECT_EQ(8, settings.NameToLayer("Ground"));
  // Empty entries only hold a layer number open, so looking up the empty name finds nothing.
  EXPECT_EQ(-1, settings.NameToLayer(""));
  EXPECT_EQ("Ground", settings.LayerToName(8));
  EXPECT_EQ("", settings.LayerToName(31));
  EXPECT_EQ(0.01f, Time::fixedDeltaTime());
  EXPECT_EQ(-50, GameObject::Create<Mover>("M")->GetComponent<Mover>()->executionOrder());
  // The unknown type Ghost gives the single warning and does not stop Mover's order from being
  // applied.
  EXPECT_EQ(1, console().Count(ConsoleLevel::Warning));
  EXPECT_TRUE(console().Contains(ConsoleLevel::Warning, "unknown component type 'Ghost'"));
}

TEST_F(ProjectSettingsTest, BadSettingsKeepTheDefaults) {
  // Belongs to the second file below, the lone "[", whose input ends at column 2. The first file
  // is valid JSON with two fields of the wrong type, which gives two warnings.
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
  // The empty entry for layer 1 leaves the built-in name in place, while "Glass" replaces the one
  // for layer 2 until the reload below brings it back.
  EXPECT_EQ("TransparentFX", LayerMask::LayerToName(1));
  Content::current().AddFile("project.json", "{}");
  ProjectSettings::Reload();
  EXPECT_EQ(-1, LayerMask::NameToLayer("Ground"));
  EXPECT_EQ("Ignore Raycast", LayerMask::LayerToName(2));
}

TEST_F(ProjectSettingsTest, TheLayerCollisionMatrixPairsLayersBothEntriesAllow) {
  // Layer 0 leaves out layer 8; layer 9 leaves out itself; layer 3 has no entry.
  WriteFile("project.json", R"({"layerCollisionMatrix": [4294967039, 4294967295, 4294967295, 4294967295,
    4294967295, 4294967295, 4294967295, 4294967295, 4294967295, 4294966783]})");
  // Bit n of a layer's mask allows layer n. 4294967039 is 4294967295 - 256, which clears bit 8,
  // and 4294966783 is 4294967295 - 512, which clears bit 9.
  const ProjectSettings& settings = ProjectSettings::current();
  EXPECT_FALSE(settings.LayersCollide(0, 8));
  EXPECT_FALSE(settings.LayersCollide(8, 0));  // layer 8 allows 0, but layer 0 does not allow 8
  EXPECT_FALSE(settings.LayersCollide(9, 9));
  EXPECT_TRUE(settings.LayersCollide(9, 8));
  // The list ends at layer 9, and a layer beyond it, such as 31, allows every layer.
  EXPECT_TRUE(settings.LayersCollide(0, 31));
  EXPECT_TRUE(settings.LayersCollide(31, 31));
}

TEST_F(ProjectSettingsTest, AMalformedLayerCollisionMatrixIsWarnedAbout) {
  Content::current().AddFile("project.json", R"({"layerCollisionMatrix": [0, -1, "all"]})");
  ProjectSettings::Reload();
  EXPECT_LE(1, console().Count(ConsoleLevel::Warning));
  // The valid 0 is still used despite the bad entries after it, so layer 0 collides with nothing,
  // itself included.
  EXPECT_FALSE(ProjectSettings::current().LayersCollide(0, 0));
  EXPECT_TRUE(ProjectSettings::current().LayersCollide(5, 5));

  std::string many = "{\"layerCollisionMatrix\": [0";
  // Makes 40 entries, 8 more than the 32 that are kept.
  for (int32_t i = 1; i < 40; ++i) many += ", 0";
  Content::current().AddFile("project.json", many + "]}");
  ProjectSettings::Reload();
  EXPECT_EQ(32u, ProjectSettings::current().layerCollisionMatrix.size());
  EXPECT_TRUE(console().Contains(ConsoleLevel::Warning, "collision masks after the 32nd are ignored"));
}

}  // namespace
}  // namespace Engine::Samples
