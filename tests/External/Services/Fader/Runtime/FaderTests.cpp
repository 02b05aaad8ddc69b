/*
 * Follows frame by frame how the fader moves a fade object's opacity and when it runs the
 * completion action. A recording fade object notes the opacities it is given and counts its end
 * and destroy calls. With frames of 1/60 s the timing can be counted in steps: five idle frames,
 * sixty steps from 0 to 1 and one more that ends the fade. The later tests reverse a fade halfway,
 * replace its object and start new fades from inside an action.
 */
#include "External/Services/Fader/Runtime/Fader.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Fader/Runtime/RegisterFader.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"

namespace {

// A fade object that records what the fader asks of it.
class RecordingFade : public FaderObjectBase {
 public:
  // Notes the arguments and then lets the base class start the fade, which sets the first recorded
  // opacity of 0.
  void StartOut(const Engine::Handle<Engine::Transform>& destination,
                const Quillon::Services::Functional::Option<Engine::Handle<Engine::Camera>>& uiCamera) override {
    this->destination = destination;
    camera = uiCamera;
    FaderObjectBase::StartOut(destination, uiCamera);
  }
  void SetAlpha(float alpha) override { alphas.push_back(alpha); }
  void EndOfFader() override { ++ends; }
  // Destruction is merely counted, so a test can inspect or reuse an object that the fader has
  // dropped.
  void Destroy() override { ++destroys; }

  std::vector<float> alphas;
  int ends = 0;
  int destroys = 0;
  Engine::Handle<Engine::Transform> destination;
  Quillon::Services::Functional::Option<Engine::Handle<Engine::Camera>> camera;
};

class FaderTest : public Engine::Testing::WorldTest {
 protected:
  // The length of one frame in seconds, not a rate.
  static constexpr float k60Fps = 1.0f / 60;

  void RegisterComponents(Engine::ComponentRegistry& registry) override { RegisterFaderComponents(registry); }
  void SetUp() override {
    WorldTest::SetUp();
    Engine::Testing::SceneBuilder b;
    b.Object("Fader").Add<Fader>();
    auto& camera = b.Object("UiCamera").Add<Engine::Camera>();
    b.Build();
    fader = Fader::Instance().get();
    uiCamera = camera.component<Engine::Camera>();
    // The camera given here is the one that the fader later hands to a fade object in StartOut.
    fader->Init(uiCamera);
  }
  // The action holds the counter by reference, so the counter must live as long as a fade may
  // still run it.
  std::function<void()> Count(int& runs) {
    return [&runs] { ++runs; };
  }

  Fader* fader = nullptr;
  Engine::Camera* uiCamera = nullptr;
};

TEST_F(FaderTest, AFadeInAt60FpsWaitsFiveFramesTakesSixtyStepsToOneAndOneMoreBeforeItsAction) {
  auto fade = std::make_shared<RecordingFade>();
  int done = 0;
  fader->FadeIn(fade, Count(done));
  EXPECT_EQ(fader->transform(), fade->destination.get());
  EXPECT_EQ(uiCamera, fade->camera.unsafeGet().get());
  EXPECT_EQ(std::vector<float>{0}, fade->alphas) << "started out from opacity 0";

  StepFrames(5, k60Fps);
  EXPECT_EQ(1u, fade->alphas.size()) << "five idle frames";
  // After 59 steps the opacity is 59/60, just below 1. The tolerance further down allows for the
  // rounding of sixty additions.
  StepFrames(59, k60Fps);
  EXPECT_LT(fade->alphas.back(), 1);
  Step(k60Fps);
  EXPECT_NEAR(1, fade->alphas.back(), 1e-5f) << "60 steps to 1";
  EXPECT_EQ(0, done);
  Step(k60Fps);
  EXPECT_EQ(1, done) << "one more step before the action";
  // The ending step computes 61/60 and passes that to the object before the stored opacity is set
  // back to 1.
  EXPECT_GT(fade->alphas.back(), 1) << "the last value seen lies beyond 1";
  EXPECT_EQ(1, fade->m_Alpha);
  EXPECT_EQ(0, fade->m_Direction);
  StepFrames(10, k60Fps);
  EXPECT_EQ(1, done);
  // One starting value, sixty steps and the ending step make 62.
  EXPECT_EQ(62u, fade->alphas.size()) << "an idle fade sets nothing";
}

TEST_F(FaderTest, FadingOutDuringAFadeInReversesFromTheCurrentOpacityAndDropsTheFadeInsAction) {
  auto fade = std::make_shared<RecordingFade>();
  int fadedIn = 0, fadedOut = 0;
  fader->FadeIn(fade, Count(fadedIn));
  // Five idle frames and twenty steps bring the opacity to 20/60, about 0.33.
  StepFrames(5 + 20, k60Fps);
  const float reached = fade->m_Alpha;
  EXPECT_NEAR(20.0f / 60, reached, 1e-4f);
  fader->FadeOut(Count(fadedOut));
  StepFrames(5, k60Fps);
  EXPECT_EQ(reached, fade->m_Alpha) << "the wait restarts without touching the opacity";
  Step(k60Fps);
  EXPECT_NEAR(reached - 1.0f / 60, fade->m_Alpha, 1e-5f);
  // Together with the step above these are twenty steps down, from 20/60 to 0. The following one
  // goes to -1/60, ends the fade and sets the stored opacity back to 0.
  StepFrames(19, k60Fps);
  EXPECT_NEAR(0, fade->m_Alpha, 1e-5f) << "20 steps back to 0";
  EXPECT_EQ(0, fade->ends);
  Step(k60Fps);
  EXPECT_EQ(1, fade->ends) << "the end of a fade out comes one step after reaching 0";
  EXPECT_EQ(1, fadedOut);
  EXPECT_EQ(0, fadedIn);
  EXPECT_EQ(0, fade->m_Alpha);
  EXPECT_LT(fade->alphas.back(), 0);
}

TEST_F(FaderTest, AFadeOutBeforeAnyFadeInIsIgnoredAndAFadeInAlwaysReplacesTheCurrentObject) {
  int runs = 0;
  fader->FadeOut(Count(runs));
  // Far longer than a fade takes, so an action that was merely delayed would show up.
  StepSeconds(3);
  EXPECT_EQ(0, runs);
  EXPECT_EQ(nullptr, fader->fadeObject());

  auto first = std::make_shared<RecordingFade>();
  fader->FadeIn(first, Count(runs));
  StepFrames(30);
  // Passing the running object again is treated like a new one: it is destroyed, restarts from 0
  // and loses its pending action.
  fader->FadeIn(first, {});
  EXPECT_EQ(1, first->destroys) << "destroyed also when passed again";
  EXPECT_EQ(0, first->m_Alpha) << "and started out again";
  auto second = std::make_shared<RecordingFade>();
  fader->FadeIn(second, {});
  EXPECT_EQ(2, first->destroys);
  EXPECT_EQ(second, fader->fadeObject());
  StepSeconds(3);
  EXPECT_EQ(0, runs) << "the replaced object's action never runs";
  EXPECT_EQ(1, second->m_Alpha) << "an empty action completes too";
  EXPECT_THROW(fader->FadeIn(nullptr, {}), Support::ArgumentNullException);
}

TEST_F(FaderTest, AnActionMayStartTheNextFadeOrReplaceTheFadeObject) {
  auto fade = std::make_shared<RecordingFade>();
  auto next = std::make_shared<RecordingFade>();
  int covered = 0, uncovered = 0;
  fader->FadeIn(fade, [&] {
    ++covered;
    // The fader is still in the step that ended the fade when it runs this action. The inner one
    // even replaces the object being stepped, so that object must survive until the step returns.
    fader->FadeOut([&] {
      ++uncovered;
      fader->FadeIn(next, {});
    });
  });
  // Three fades of 5 + 60 + 1 = 66 frames take about 3.3 s at 60 frames a second, so four seconds
  // cover them.
  StepSeconds(4);
  EXPECT_EQ(1, covered);
  EXPECT_EQ(1, uncovered);
  EXPECT_EQ(1, fade->ends);
  EXPECT_EQ(1, fade->destroys);
  EXPECT_EQ(next, fader->fadeObject());
  EXPECT_EQ(1, next->m_Alpha);
}

}  // namespace
