/*
 * Plays the demo content in a test world and checks the scene's stored fields, the blinking lamp,
 * the sparks, and the stage's animation and particles at known times. SetUp loads the Demo scene
 * and runs its first frame, so a test starts with one frame of 0.02 s already done, and the times
 * in its checks include that frame. The checks depend on the numbers stored in the demo content,
 * so editing the scene can mean editing them too.
 */
#include "engine/runner/DemoComponents.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimationComponents.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/ParticleSystem.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Transform.hpp"
#include "engine/runner/Blinker.hpp"
#include "engine/runner/Director.hpp"
#include "engine/runner/RunnerFolders.hpp"
#include "engine/runner/Spark.hpp"
#include "engine/runner/Spinner.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "engine/scenes/TextAsset.hpp"
#include "engine/testing/WorldTest.hpp"
#include "tests/engine/runner/RunnerSamples.hpp"

namespace Engine {
namespace {

// The engine's demo content, with the Demo scene loaded in the first frame.
class DemoContent : public Testing::WorldTest {
 protected:
  // The world has to exist before content is set and a scene asked for, so the base goes first.
  // The Step at the end carries out the load and is frame 1 of the run.
  void SetUp() override {
    WorldTest::SetUp();
    std::string error;
    auto content = RunnerSamples::DemoContent(error);
    ASSERT_TRUE(content) << error;
    Content::current().SetFolder(*content);
    SceneManager::LoadScene("Demo");
    Step();
  }
  // The Stage object has an Animator and a ParticleSystem, so the animation components are needed
  // next to the demo's own.
  void RegisterComponents(ComponentRegistry& registry) override {
    RegisterAnimationComponents(registry);
    RegisterDemoComponents(registry);
  }
};

TEST_F(DemoContent, TheSceneComesWithItsStoredFieldsAndReferences) {
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Demo");
  auto* director = Object::FindObjectOfType<Director>();
  ASSERT_TRUE(director);
  // References stored in the scene have to lead to the live objects that Find returns, not to
  // copies.
  EXPECT_EQ(director->lampPost.get(), GameObject::Find("Lamp Post"));
  EXPECT_EQ(director->crate.get(), GameObject::Find("Crate"));
  EXPECT_EQ(GameObject::Find("Crate")->layer(), LayerMask::NameToLayer("Props"));
  ASSERT_TRUE(director->sparkTemplate);
  EXPECT_EQ(director->sparkTemplate->name(), "Spark");
  EXPECT_EQ(director->sparkTemplate->GetComponent<Spark>()->lifetime, 1.5f);
  ASSERT_TRUE(director->greeting);
  EXPECT_EQ(director->greeting->text(), "Hello from the play house.");
  EXPECT_EQ(director->sparkLayers.value, LayerMask::GetMask({"Sparks"}));
  // The mask holds one bit per layer, so this fixes Sparks as layer 8. The spark test below relies
  // on the same number.
  EXPECT_EQ(director->sparkLayers.value, 1 << 8);
  EXPECT_EQ(GameObject::Find("Lamp Post")->GetComponent<Spinner>()->degreesPerSecond, 90.0f);
  // Find passes over inactive objects, so null here means that the shelf was loaded switched off.
  EXPECT_EQ(GameObject::Find("Hidden Shelf"), nullptr) << "stored inactive";
  EXPECT_TRUE(console().Contains(ConsoleLevel::Log, "Demo: Hello from the play house."));
}

TEST_F(DemoContent, TheLampBlinksAndThePostTurns) {
  GameObject* post = GameObject::Find("Lamp Post");
  GameObject* lamp = post->transform()->GetChild(0)->gameObject();
  // With the frame from SetUp this makes 50 frames, or 1.00 s: past the first blink at frame 26
  // and one frame short of the second at frame 51.
  StepFrames(49);  // the first frame starts the routine, so blinks land at 0.52 s and 1.02 s
  EXPECT_EQ(post->GetComponent<Blinker>()->blinks, 1);
  EXPECT_FALSE(lamp->activeSelf());
  Step();
  EXPECT_EQ(post->GetComponent<Blinker>()->blinks, 2);
  EXPECT_TRUE(lamp->activeSelf());
  // 51 frames of 0.02 s at 90 degrees a second make 91.8 degrees.
  EXPECT_NEAR(post->transform()->eulerAngles().z, 51 * 0.02f * 90.0f, 0.01f);
  EXPECT_TRUE(console().Contains(ConsoleLevel::Log, "Demo: 2 blinks by frame 51"));
}

TEST_F(DemoContent, SparksRiseFromTheTemplateAndGoAfterTheirLifetime) {
  auto* director = Object::FindObjectOfType<Director>();
  // 1 + 25 = 26 frames bring the time to 0.52 s. The routine began at 0.02 s, so its half second
  // ends just here and the spark is still at its starting place.
  StepFrames(25);  // the first spark comes 0.5 s after the start
  GameObject* spark = GameObject::Find("Spark 1");
  ASSERT_TRUE(spark);
  EXPECT_EQ(director->emitted, 1);
  EXPECT_EQ(spark->layer(), 8);
  EXPECT_EQ(spark->tag(), "Spark");
  EXPECT_EQ(spark->transform()->position(), Vector3(-2, 1, 0));
  // The handle turns false once the spark is destroyed, so the last check can still use it.
  Handle<GameObject> handle = spark;
  StepFrames(10);
  // 10 frames are 0.2 s, in which the spark went from y 1 to 1.2: one unit a second.
  EXPECT_NEAR(handle->transform()->position().y, 1.2f, 1e-5f);
  // 0.2 s have passed already, so the spark's age reaches 1.7 s, beyond its lifetime of 1.5 s.
  StepSeconds(1.5f);
  EXPECT_FALSE(handle) << "destroyed after its lifetime";
}

// The steps add up from the 0.02 s of SetUp: the checks fall at about 2.02, 2.62, 5.12, 6.12 and
// 7.12 s, each a little after the event it looks for.
TEST_F(DemoContent, TheStageFlashesOnCueAndItsParticlesPauseAndPlayAgain) {
  GameObject* stage = GameObject::Find("Stage");
  ASSERT_TRUE(stage);
  auto* animator = stage->GetComponent<Animator>();
  auto* particles = stage->GetComponent<ParticleSystem>();
  ASSERT_TRUE(animator->runtimeAnimatorController());
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(particles->isPlaying()) << "played on awake";
  StepSeconds(2.0f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Flash")) << "the first cue at 2 s";
  // 4 x 0.75 = 3 particles are alive at once when emission is steady.
  EXPECT_EQ(3, particles->particleCount()) << "4 a second, each living 0.75 s";
  StepSeconds(0.6f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "back after the flash's exit time";
  StepSeconds(2.5f);
  EXPECT_FALSE(particles->isEmitting()) << "stopped at 5 s";
  // Emission stopped at 5 s and a particle lives 0.75 s, so the last is gone by 5.75 s. Until then
  // the system has stopped emitting but isn't stopped.
  StepSeconds(1.0f);
  EXPECT_TRUE(particles->isStopped()) << "the live particles finished";
  StepSeconds(1.0f);
  EXPECT_TRUE(particles->isPlaying()) << "playing again at 7 s";
}

}  // namespace
}  // namespace Engine
