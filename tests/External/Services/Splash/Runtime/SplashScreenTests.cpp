/*
 * Drives a SplashScreen through its alpha threshold, its timed fades and its behaviour with unset
 * fields. The fixture wires a canvas group and an error object into the component, and the tests
 * then step frames and read IsOn, the group's alpha and _currentAlpha. The timing checks rest on a
 * frame of 0.02 s.
 */
#include "External/Services/Splash/Runtime/SplashScreen.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "External/Services/Splash/Runtime/RegisterSplash.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

class SplashTest : public Engine::Testing::WorldTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override { RegisterSplashComponents(registry); }
  void SetUp() override {
    WorldTest::SetUp();
    Engine::Testing::SceneBuilder b;
    // The root starts inactive so that the component wakes at the SetActive call below, after both
    // of its fields are set. Awake on an active object would run before there was an error object
    // to switch off.
    auto& root = b.Object("SplashScreen").Inactive().Add<SplashScreen>();
    auto& group = root.Child("Group").Add<Engine::CanvasGroup>();
    auto& error = root.Child("LandscapeOnlyError");
    b.Build();
    splash = root.component<SplashScreen>();
    splash->_groupFade = group.component<Engine::CanvasGroup>();
    splash->_landscapeOnlyError = error.gameObject();
    root.gameObject()->SetActive(true);
  }

  SplashScreen* splash = nullptr;
};

TEST_F(SplashTest, TheLandscapeErrorGoesOffOnWakeAndTheGroupShowsAboveATenThousandth) {
  EXPECT_FALSE(splash->_landscapeOnlyError->activeSelf());
  EXPECT_EQ(SplashScreen::Instance().get(), splash);
  struct Case {
    float alpha;
    bool on;
  };
  // The threshold is exclusive, as 0.0001 itself still counts as off. The values 1.2 and -0.1 show
  // that SetAlpha passes its argument to the group without clamping.
  for (const Case& c : std::vector<Case>{{0.00005f, false}, {0.001f, true}, {1, true}, {1.2f, true}, {-0.1f, false},
                                         {0.0001f, false}}) {
    splash->SetAlpha(c.alpha);
    EXPECT_EQ(c.on, splash->IsOn()) << c.alpha;
    EXPECT_EQ(c.alpha, splash->_groupFade->alpha);
  }
}

TEST_F(SplashTest, TheSplashFadesOutAfterTwoFramesAtOneAndAHalfPerSecondThenRunsItsAction) {
  splash->StartSplash();
  EXPECT_TRUE(splash->IsOn());
  EXPECT_EQ(1, splash->_groupFade->alpha);
  int done = 0;
  splash->FadeOutSplash([&] { ++done; });
  StepFrames(2);
  EXPECT_EQ(1, splash->_groupFade->alpha) << "two frames of waiting";
  // The third frame is the first to fade: 0.02 s at 1.5 per second takes off 0.03, leaving 0.97.
  Step();
  EXPECT_NEAR(1 - 0.02f * 1.5f, splash->_groupFade->alpha, 1e-6f);
  // From 0.97 it takes 33 more steps of 0.03 to pass 0, which fits in the limit of 40. The last
  // step would land at about -0.02, yet _currentAlpha is checked to be exactly 0 below, so the
  // fade stops at its end value.
  StepUntil([&] { return !splash->IsOn(); }, 40, "the splash goes off");
  EXPECT_EQ(0, done);
  Step();
  EXPECT_EQ(1, done) << "one step after reaching 0";
  EXPECT_EQ(0, splash->_currentAlpha);

  splash->FadeInSplash([&] { ++done; });
  StepFrames(3);
  EXPECT_TRUE(splash->IsOn());
  // One second is 50 frames, more than the 34 or so that a full fade needs. The counter goes on
  // from the fade-out, hence 2.
  StepSeconds(1);
  EXPECT_EQ(2, done);
  EXPECT_EQ(1, splash->_currentAlpha);
}

// With no group there is no alpha to show, so IsOn stays false even after StartSplash, but callers
// waiting on the callback must still be released.
TEST_F(SplashTest, ASplashWithoutItsGroupOrErrorObjectShowsNothingAndStillRunsItsActions) {
  Engine::Testing::SceneBuilder b;
  b.Object("Bare").Add<SplashScreen>();
  auto* bare = b.Build().front()->GetComponent<SplashScreen>();
  bare->StartSplash();
  EXPECT_FALSE(bare->IsOn());
  int done = 0;
  bare->FadeOutSplash([&] { ++done; });
  StepSeconds(1);
  EXPECT_EQ(1, done);
}

}  // namespace
