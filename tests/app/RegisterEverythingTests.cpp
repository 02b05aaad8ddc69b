/*
 * Checks that the program's component registry covers what content names, by building a scene out
 * of the registry itself and loading it. The fixture's test does this in a bare test world set up
 * by RegisterEverything alone. The other test writes the scene into a copy of the real content and
 * lets the whole program load it at its start. In both, the load must leave no registered type
 * missing from the scene and nothing but plain log entries on the console.
 */
#include "app/RegisterEverything.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ProgramSetup.hpp"
#include "engine/console/ConsoleEntry.hpp"
#include "engine/core/World.hpp"
#include "engine/runner/RunWorld.hpp"
#include "engine/runner/RunnerFolders.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "engine/testing/EveryComponentScene.hpp"
#include "engine/testing/WorldTest.hpp"
#include "tests/engine/runner/RunnerSamples.hpp"

namespace PlayHouse {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// The scene components of the utility layer and the bindings that content names by these names.
const Lines kSystemComponents = {
    "Quillon.Services.Utils.TweenAdaptive",
    "Quillon.Services.Utils.LineOnTransformsEx",
    "Quillon.Services.Utils.ColorPolygonEx",
    "Quillon.Services.Utils.TransformPolygonRounderEx",
    "Quillon.Services.Utils.Components.Zone",
    "Quillon.Services.Utils.Components.ZoneManager",
    "Quillon.Services.Utils.GyroParallaxed",
    "Quillon.Services.Utils.KeepRotationAsIdentity",
    "Quillon.Services.Utils.KeepScaleIdentity",
    "Quillon.Services.Utils.KeepScalePositive",
    "Quillon.Services.Utils.ShearTransform",
    "Quillon.Services.Utils.PhysicsCenterRect",
    "Exts.ScrollViewExtension",
    "Exts.GridLayoutCentered",
    "CommentComponent",
    "SpriteViewSortingHelper",
    "OnApplicationPauseForwarder",
    "OptiListAnimation",
    "Quillon.Services.Utils.UniversalServerNegotiator",
    "AsyncImage",
    "MaxWidthLayoutElement",
    "UIAlignEdge",
    "UIAspectRatioScaler",
    "AspectRatioFitterForImage",
    "AspectRatioFitterForRawImage",
    "LayoutSizePassthrough",
    "Rework.ScrollViewWithCustomClamping",
    "Quillon.Services.Utils.RectLayoutSizeUnifier",
    "Quillon.Services.Utils.UIGradientGraphic",
    "Quillon.Services.Utils.SampleImage",
    "Quillon.Services.Utils.Ui.UIButton",
    "Quillon.Services.Utils.Ui.DynamicLayout",
    "Fablet.engine.Tween.fun_tween.serialization.manager.FunTweenManagerV2",
    "Quillon.Services.Bindings.PromoBannerBottomAsset",
    "Validation.Tests.TestNoNull",
    "Services",
    "Tamo.Services.Sound.SoundManager",
    "Camera",
    "Animator",
};

// Keeps whatever is not at Log level, so a mere warning fails a test as an error does; comparing
// with an empty list prints the offending entries.
Lines Problems(const Engine::CaptureSink& console) {
  Lines problems;
  for (const Engine::ConsoleEntry& entry : console.entries())
    if (entry.level != Engine::ConsoleLevel::Log) problems.push_back(entry.ToString());
  return problems;
}

// The setup is installed per suite rather than per test, and the empty one put back at the end
// keeps it from reaching worlds that later suites in this process create.
class RegisterEverythingTest : public Engine::Testing::WorldTest {
 protected:
  static void SetUpTestSuite() { InstallWorldSetup(RegisterEverything); }
  static void TearDownTestSuite() { InstallWorldSetup({}); }
};

TEST_F(RegisterEverythingTest, ASceneNamingEveryRegisteredComponentLoadsWithoutAWarning) {
  Lines names = world().registry().names();
  // This has to be checked against a fixed list: the scene below is generated from the registry,
  // so an unregistered component would simply be absent from it and the load would still pass.
  for (const std::string& name : kSystemComponents)
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " is not registered";

  Engine::Content::current().AddFile("Scenes/Every.scene.json", Engine::Testing::EveryComponentScene(world().registry()));
  auto load = Engine::SceneManager::LoadSceneAsync("Every", Engine::LoadSceneMode::Additive);
  Step();
  ASSERT_TRUE(load->isDone());
  EXPECT_EQ(load->error(), "");
  EXPECT_EQ(Engine::Testing::TypesMissingFromEveryComponentScene(world().registry()), Lines{});
  EXPECT_EQ(Problems(console()), Lines{});
}

// The program's content with the scene that names every component first in its build list (the boot
// scene loads beside it, as in every run of the program).
void WriteContentWithEveryComponent(const Engine::RunnerSamples::TempFolder& temp, const std::string& scene) {
  std::string error;
  auto content = Engine::RunnerFolders::FindContent("", error);
  ASSERT_TRUE(content) << error;
  // The content is copied because the scene and the changed build list are written into it; the
  // checked-out folder stays as it was.
  fs::copy(*content, temp.path() / "content", fs::copy_options::recursive);
  temp.Write("content/Scenes/Every.scene.json", scene);
  std::ifstream in(temp.path() / "content/project.json", std::ios::binary);
  nlohmann::json settings = nlohmann::json::parse(in);
  settings["scenes"].insert(settings["scenes"].begin(), "Every");
  temp.Write("content/project.json", settings.dump(2));
}

TEST(RegisterEverythingProgram, TheProgramLoadsASceneNamingEveryRegisteredComponentWithoutAWarning) {
  std::string scene;
  Lines names;
  {
    // This world serves only to read the registry, as the scene must be on disk before the run
    // starts. The block ends its life before RunWorld makes the world of the run.
    auto world = Engine::World::Create();
    SetUpProgram(*world);
    names = world->registry().names();
    scene = Engine::Testing::EveryComponentScene(world->registry());
  }
  Engine::RunnerSamples::TempFolder temp;
  WriteContentWithEveryComponent(temp, scene);
  Engine::RunnerOptions options = Engine::RunnerSamples::FastRun(temp / "content", temp / "data", 5);
  // Starts out non-empty so that the test fails if the frame point below never gets to its check.
  Lines missing = {"the run did not check"};
  options.setup = [&](Engine::World& world) {
    SetUpProgram(world);
    world.AddFramePoint(Engine::FramePoint::FrameEnd, [&] {
      // Checked inside the run, at the end of frame 1, because the world is out of the test's
      // reach once RunWorld returns.
      if (world.clocks().frameCount() == 1) missing = Engine::Testing::TypesMissingFromEveryComponentScene(world.registry());
    });
  };
  Engine::RunnerSamples::CapturedConsole console;
  EXPECT_EQ(Engine::RunWorld(options), 0);
  EXPECT_EQ(missing, Lines{});
  EXPECT_EQ(Problems(*console), Lines{});
  // Guards against an empty or tiny registry, whose generated scene would pass the checks above
  // without proving anything.
  EXPECT_GT(names.size(), kSystemComponents.size());
}

}  // namespace
}  // namespace PlayHouse
