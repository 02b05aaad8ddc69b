/*
 * Checks that the debug panel's two quality switches, the stored preferences and the overlays on
 * screen stay in step. Setup registers the options and follows their flags for as long as the
 * tracker lives; a switch then writes its preference and creates or destroys its overlay.
 */
#include <gtest/gtest.h>

#include <variant>

#include "External/Services/Bindings/Runtime/DevConsoleOptions.hpp"
#include "External/Services/Utils/Runtime/FpsCounter.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/MemoryCounter.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/preferences/Preferences.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using Quillon::Services::Utils::FpsCounter;
using Quillon::Services::Utils::MemoryCounter;

class DevConsoleOptionsTest : public Engine::Testing::WorldTest {
 protected:
  // The tracker goes first, so that its subscriptions end while the world they act on still
  // exists.
  void TearDown() override {
    tracker->Dispose();
    WorldTest::TearDown();
  }
  Engine::Ports::FakeDebugPanel& panel() { return *ports().debugPanel; }
  std::shared_ptr<Fablet::core::reactive::DisposableTracker> tracker = Fablet::core::reactive::DisposableTracker::New();
};

TEST_F(DevConsoleOptionsTest, AStoredFlagShowsItsOverlayFromTheStartAndSwitchingItOffDestroysIt) {
  // The flag has to be stored before setup, since the overlay is expected without touching the
  // switch.
  Engine::Preferences::SetInt("fpsCounter", 1);
  Quillon::Services::Bindings::DevConsoleOptions::SetupOnceQualityControls(tracker);
  ASSERT_EQ(panel().options().size(), 2u);
  EXPECT_EQ(panel().options()[0]->title, "Show FPS");
  EXPECT_EQ(panel().options()[0]->category, "QUALITY CONTROL");
  EXPECT_EQ(panel().options()[1]->title, "Show Memory Usage");
  FpsCounter* first = FpsCounter::instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(MemoryCounter::instance(), nullptr);
  EXPECT_TRUE(std::get<bool>(panel().options()[0]->getter()));

  panel().SetOption("Show FPS", false);
  // The fallback -1 is neither on nor off, so reading 0 proves that the switch wrote its value and
  // did not merely leave it unset.
  EXPECT_EQ(Engine::Preferences::GetInt("fpsCounter", -1), 0);
  // The overlay is looked for after a step, which gives a destruction deferred to the end of the
  // frame time to take effect.
  Step();
  EXPECT_EQ(FpsCounter::instance(), nullptr);
  EXPECT_EQ(Engine::GameObject::Find("FpsCounter"), nullptr);

  panel().SetOption("Show FPS", true);
  ASSERT_NE(FpsCounter::instance(), nullptr) << "on again makes a new overlay";
  panel().SetOption("Show Memory Usage", true);
  EXPECT_NE(MemoryCounter::instance(), nullptr);
  EXPECT_EQ(Engine::Preferences::GetInt("memoryCounter", -1), 1);
}

TEST_F(DevConsoleOptionsTest, ADisposedTrackerStopsFollowingTheFlag) {
  Quillon::Services::Bindings::DevConsoleOptions::SetupOnceQualityControls(tracker);
  tracker->Dispose();
  panel().SetOption("Show FPS", true);
  EXPECT_EQ(FpsCounter::instance(), nullptr);
  EXPECT_EQ(Engine::Preferences::GetInt("fpsCounter", -1), 1) << "the option itself still stores";
}

}  // namespace
