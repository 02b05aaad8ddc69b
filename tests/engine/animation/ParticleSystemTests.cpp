/*
 * Checks how particle systems emit, age, stop and pause, how they pass calls on to child systems,
 * and how their settings survive copying and saving. Most tests start from the Fountain settings
 * and count particles after a number of frames. A frame is 0.02 s, so at 10 particles a second
 * each frame adds 0.2 of a particle and five frames give one. With a life of 0.5 s the count
 * levels off at 5.
 */
#include "engine/animation/ParticleSystem.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/animation/Animator.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/scenes/SceneWriter.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "tests/engine/animation/AnimationTest.hpp"

namespace Engine::Samples {
namespace {

// 10 particles a second, each living 0.5 s, over a 1 s duration.
void Fountain(ParticleSystem& p) {
  p.main.duration = 1;
  p.main.startLifetime = MinMaxCurve(0.5f);
  p.emission.rateOverTime = MinMaxCurve(10.0f);
}

class ParticleSystemTest : public AnimationTest {
 protected:
  // Returns the component of a freshly built object. With the default setup it is already playing,
  // since Fountain leaves play on awake as it is.
  ParticleSystem* Make(std::function<void(ParticleSystem&)> setup = Fountain) {
    Testing::SceneBuilder b;
    b.Object("Fountain").Add<ParticleSystem>(setup);
    return b.Build()[0]->GetComponent<ParticleSystem>();
  }
};

TEST_F(ParticleSystemTest, EmissionAccumulatesRateTimesDtAndParticlesExpireAfterTheirLifetime) {
  ParticleSystem* p = Make();
  EXPECT_TRUE(p->isPlaying()) << "play on awake starts on enable";
  StepFrames(5);  // 0.1 s
  EXPECT_EQ(1, p->particleCount());
  StepFrames(20);  // 0.5 s: 5 born, the first ones gone after 0.5 s
  EXPECT_EQ(5, p->particleCount());
  EXPECT_TRUE(p->isEmitting());
  EXPECT_NEAR(0.5f, p->time(), 1e-4f);
  // At 50 frames, or 1 s, ten particles have been born and the older five are gone. The count
  // stays at 5 while the duration wraps round.
  StepFrames(25);  // the duration loops
  EXPECT_TRUE(p->isEmitting());
  EXPECT_EQ(5, p->particleCount());
}

TEST_F(ParticleSystemTest, StopEmittingLetsLiveParticlesFinishAndClearEmptiesAtOnce) {
  ParticleSystem* p = Make();
  StepFrames(25);
  ASSERT_EQ(5, p->particleCount());
  p->Stop(true, ParticleSystemStopBehavior::StopEmitting);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_FALSE(p->isEmitting());
  // Neither playing nor stopped: a system counts as stopped only when it no longer emits and its
  // last particle has gone.
  EXPECT_FALSE(p->isStopped()) << "live particles remain";
  EXPECT_EQ(5, p->particleCount());
  // After 0.2 s some of the five have expired but not all, so the test asks only for a count
  // between 1 and 4.
  StepFrames(10);
  EXPECT_GT(5, p->particleCount());
  EXPECT_LT(0, p->particleCount());
  // Now 0.6 s after the stop, longer than the 0.5 s life, so even the youngest particle is gone.
  StepFrames(20);
  EXPECT_EQ(0, p->particleCount());
  EXPECT_TRUE(p->isStopped());

  // A system that ran dry can be played again, which gives the clearing stop live particles to
  // remove.
  p->Play();
  StepFrames(25);
  p->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(0, p->particleCount());
  EXPECT_TRUE(p->isStopped());
}

TEST_F(ParticleSystemTest, WithoutLoopEmissionEndsWithTheDurationAndTheSystemStopsWhenEmpty) {
  ParticleSystem* p = Make([](ParticleSystem& s) {
    Fountain(s);
    s.main.loop = false;
  });
  // 50 frames are exactly the 1 s duration, so emission has just ended while the last five
  // particles still live. Unlike after Stop, isPlaying stays true until they are gone.
  StepFrames(50);
  EXPECT_FALSE(p->isEmitting());
  EXPECT_TRUE(p->isPlaying()) << "until the last particle is gone";
  EXPECT_EQ(5, p->particleCount());
  // Another 0.5 s is one full lifetime, enough for the youngest particle to expire.
  StepFrames(25);
  EXPECT_TRUE(p->isStopped());
}

TEST_F(ParticleSystemTest, PauseFreezesClearEmptiesAndMaxParticlesCaps) {
  ParticleSystem* p = Make([](ParticleSystem& s) {
    Fountain(s);
    s.main.maxParticles = 3;
  });
  // Half a second would give 5 particles, so a count of 3 shows the cap at work.
  StepFrames(25);
  EXPECT_EQ(3, p->particleCount());
  p->Pause();
  EXPECT_TRUE(p->isPaused());
  // One second is twice the particle lifetime; the count holds only because a pause stops ageing
  // as well as emission.
  StepFrames(50);
  EXPECT_EQ(3, p->particleCount());
  p->Clear();
  EXPECT_EQ(0, p->particleCount());
  p->Play();
  EXPECT_TRUE(p->isPlaying());
  // Emit adds its particles within the call, without a frame step, and maxParticles limits it just
  // as it limits the rate.
  p->Emit(10);
  EXPECT_EQ(3, p->particleCount());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsOnEnableAndAnInactiveSystemDoesNotAdvance) {
  ParticleSystem* idle = Make([](ParticleSystem& s) {
    Fountain(s);
    s.main.playOnAwake = false;
  });
  EXPECT_TRUE(idle->isStopped());
  StepFrames(10);
  EXPECT_EQ(0, idle->particleCount());

  Testing::SceneBuilder b;
  b.Object("Later").Inactive().Add<ParticleSystem>(Fountain);
  GameObject* later = b.Build()[0];
  auto* p = later->GetComponent<ParticleSystem>();
  // Play on awake waits for the object to become active, so a system on an inactive object has not
  // started.
  EXPECT_FALSE(p->isPlaying());
  later->SetActive(true);
  EXPECT_TRUE(p->isPlaying());
  // 0.2 s at 10 a second gives 2 particles, the count that must then stay frozen.
  StepFrames(10);
  EXPECT_EQ(2, p->particleCount());
  later->SetActive(false);
  StepFrames(50);
  EXPECT_EQ(2, p->particleCount());
  // Disabled before the object is activated again, so the activation does not enable the component
  // and the two particles stay as they were.
  p->set_enabled(false);
  later->SetActive(true);
  StepFrames(50);
  EXPECT_EQ(2, p->particleCount()) << "a disabled system does not advance";
}

TEST_F(ParticleSystemTest, ChildrenFollowWithChildren) {
  auto quiet = [](ParticleSystem& s) {
    Fountain(s);
    s.main.playOnAwake = false;
  };
  Testing::SceneBuilder b;
  // Each Child call goes one level deeper, which gives Machine, then Steam under it, then Puff
  // under Steam. GetComponentsInChildren returns them in that order, parent first.
  b.Object("Machine").Add<ParticleSystem>(quiet).Child("Steam").Add<ParticleSystem>(quiet).Child("Puff").Add<ParticleSystem>(quiet);
  GameObject* machine = b.Build()[0];
  auto systems = machine->GetComponentsInChildren<ParticleSystem>();
  ASSERT_EQ(3u, systems.size());
  systems[0]->Play(false);
  EXPECT_TRUE(systems[0]->isPlaying());
  EXPECT_FALSE(systems[1]->isPlaying());
  // The root is already playing, yet the call still reaches its children; including them is the
  // default.
  systems[0]->Play();
  EXPECT_TRUE(systems[1]->isPlaying());
  EXPECT_TRUE(systems[2]->isPlaying());
  StepFrames(10);
  EXPECT_TRUE(systems[0]->IsAlive());
  // Stopping the middle system reaches down to Puff but not up to Machine.
  systems[1]->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(systems[0]->isPlaying());
  EXPECT_TRUE(systems[1]->isStopped());
  EXPECT_TRUE(systems[2]->isStopped());
  systems[0]->Stop(false);
  // Fails only if the system is both alive and emitting. Particles from the ten frames may still
  // be alive after Stop(false), so being alive is not ruled out by itself.
  EXPECT_FALSE(systems[0]->IsAlive(false) && systems[0]->isEmitting());
}

TEST_F(ParticleSystemTest, SettingsAreStoredFieldsCopiedByInstantiate) {
  ParticleSystem* p = Make([](ParticleSystem& s) {
    Fountain(s);
    s.main.startColor = MinMaxGradient(Color::red, Color::blue);
    s.main.startSize = MinMaxCurve(0.5f, 2.0f);
    s.shape.shapeType = ParticleSystemShapeType::Box;
    s.shape.scale = Vector3(2, 3, 1);
  });
  // Gives the source two particles, so the zero count on the copy below shows that live particles
  // are left behind.
  StepFrames(10);
  // Instantiating a component returns the matching component on the new object, here with its
  // settings already copied and already playing.
  ParticleSystem* copy = Instantiate(p);
  EXPECT_EQ(ParticleSystemGradientMode::TwoColors, copy->main.startColor.mode());
  EXPECT_EQ(Color::blue, copy->main.startColor.colorMax());
  EXPECT_EQ(2.0f, copy->main.startSize.constantMax());
  EXPECT_EQ(ParticleSystemShapeType::Box, copy->shape.shapeType);
  EXPECT_EQ(Vector3(2, 3, 1), copy->shape.scale);
  EXPECT_EQ(1.0f, copy->main.duration);
  EXPECT_EQ(0, copy->particleCount()) << "the particles are not copied";
  EXPECT_TRUE(copy->isPlaying()) << "it plays on awake";
}

TEST_F(ParticleSystemTest, ASavedTemplateKeepsTheSettingsAndTheAssetReferences) {
  AddResource("Stage/Lamp.controller.json", R"({"layers": [{"states": [{"name": "On"}]}]})");
  auto* controller = Resources::Load<AnimatorController>("Stage/Lamp");
  Testing::SceneBuilder b;
  b.Object("Lamp")
      .Add<Animator>([controller](Animator& a) {
        a.set_runtimeAnimatorController(controller);
        a.set_speed(2);
      })
      .Add<ParticleSystem>([](ParticleSystem& s) {
        Fountain(s);
        s.main.startLifetime = MinMaxCurve(0.25f, 0.75f);
        s.emission.enabled = false;
      });
  GameObject* lamp = b.Build()[0];
  // The written text is added as a resource, so the load below takes the same route as a template
  // file would.
  AddResource("Saved/Lamp.template.json", SceneWriter::WriteTemplate(*lamp));
  GameObject* saved = Resources::Load<GameObject>("Saved/Lamp");
  ASSERT_NE(nullptr, saved);
  // Compares pointers: the saved reference must resolve to the controller that is already loaded,
  // not to a second one.
  EXPECT_EQ(controller, saved->GetComponent<Animator>()->runtimeAnimatorController());
  EXPECT_EQ(2.0f, saved->GetComponent<Animator>()->speed());
  const ParticleSystem& p = *saved->GetComponent<ParticleSystem>();
  EXPECT_EQ(ParticleSystemCurveMode::TwoConstants, p.main.startLifetime.mode());
  EXPECT_EQ(0.25f, p.main.startLifetime.constantMin());
  EXPECT_FALSE(p.emission.enabled);
  // The rate set by Fountain is kept although emission was saved as disabled; the two settings are
  // stored separately.
  EXPECT_EQ(10.0f, p.emission.rateOverTime.constant());
}

TEST_F(ParticleSystemTest, StoredRatesThatAreNoNumberAndHugeMaximaStayBounded) {
  struct Case {
    float rate;
    int32_t count;
  };
  const float infinity = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  int32_t index = 0;
  // An infinite rate must fill the system to the hard limit and no further, while NaN and negative
  // infinity must emit nothing.
  for (Case c : {Case{infinity, ParticleSystem::kParticleLimit}, Case{nan, 0}, Case{-infinity, 0}}) {
    // Each case has its own path, Spray1 to Spray3, so it loads the template it has just written.
    std::string path = "Saved/Spray" + std::to_string(++index);
    Testing::SceneBuilder b;
    b.Object("Spray").Add<ParticleSystem>([&c](ParticleSystem& s) {
      // A life of 10 s outlasts the three frames, so no particle expires before the count is
      // taken.
      s.main.startLifetime = MinMaxCurve(10.0f);
      // Twice the hard limit, so the first case is bounded by kParticleLimit and not by this
      // setting. The setting itself must come back unchanged.
      s.main.maxParticles = 2 * ParticleSystem::kParticleLimit;
      s.emission.rateOverTime = MinMaxCurve(c.rate);
    });
    GameObject* spray = b.Build()[0];
    std::string stored = SceneWriter::WriteTemplate(*spray);
    Object::DestroyImmediate(spray);
    AddResource(path + ".template.json", stored);
    auto* copy = Instantiate(Resources::Load<GameObject>(path));
    auto* system = copy->GetComponent<ParticleSystem>();
    StepFrames(3);
    EXPECT_EQ(c.count, system->particleCount()) << stored;
    EXPECT_EQ(2 * ParticleSystem::kParticleLimit, system->main.maxParticles) << "the setting reads as stored";
    Object::DestroyImmediate(copy);
  }
}

}  // namespace
}  // namespace Engine::Samples
