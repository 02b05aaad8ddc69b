/*
 * Drives the frame rate and memory overlays through simulated frames and reads back both their
 * texts and the labels they draw. Instantiate creates an overlay or returns the existing one, and
 * the text then changes only when enough frames and time have passed. The tests therefore control
 * frame lengths, the game clock and the memory figures exactly, because each expected text depends
 * on which frames a sampling sees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/FpsCounter.hpp"
#include "External/Services/Utils/Runtime/MemoryCounter.hpp"
#include "engine/animation/Gui.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using Quillon::Services::Utils::FpsCounter;
using Quillon::Services::Utils::MemoryCounter;

class DeveloperOverlaysTest : public Engine::Testing::WorldTest {
 protected:
  // Frames of 1/rate seconds with the game clock stopped, so the sampling wait stands still; the last
  // frame, of one second, runs with it and ends the wait, so the sampling takes these ten rates.
  void FramesAt(const std::vector<int>& rates) {
    // Lets the closing one-second frame count in full instead of being capped at a shorter delta.
    Engine::Time::set_maximumDeltaTime(1);
    Engine::Time::set_timeScale(0);
    // These frames add a rate each without moving the wait forward, so frames of very different
    // lengths fit into one sampling.
    for (size_t i = 0; i + 1 < rates.size(); ++i) Step(1.0f / static_cast<float>(rates[i]));
    Engine::Time::set_timeScale(1);
    Step(1.0f / static_cast<float>(rates.back()));
  }
};

TEST_F(DeveloperOverlaysTest, TheFrameRateLabelWaitsForTenSamples) {
  FpsCounter* counter = FpsCounter::Instantiate();
  // Frame 1 holds the start and the first sampling, frame 6 the second and frame 11 the third, so
  // 9 + 2 frames just reach the text.
  StepFrames(9, 0.2f);  // the sampling a second after the start finds six samples
  EXPECT_EQ(counter->fps(), "");
  ASSERT_EQ(Engine::Gui::labels().size(), 1u);
  EXPECT_EQ(Engine::Gui::labels()[0].text, "");
  StepFrames(2, 0.2f);  // the third, a second after the second, finds ten
  EXPECT_EQ(counter->fps(), "5");
  // One more frame draws the label again, now with the finished text.
  Step(0.2f);
  const Engine::GuiLabel& label = Engine::Gui::labels().at(0);
  EXPECT_EQ(label.text, "5");
  EXPECT_EQ(label.position, (Engine::Rect{70, 10, 200, 200}));
  EXPECT_EQ(label.style.fontSize, 720 / 30);
  EXPECT_EQ(label.style.textColor, Engine::Color(0, 0, 1, 1));
}

TEST_F(DeveloperOverlaysTest, TheMeanRoundsHalvesToEven) {
  FpsCounter* counter = FpsCounter::Instantiate();
  Step(1.0f / 64);  // the start, with its first sampling
  // The rates sum to 605 over ten frames. They are powers of two, so 1/rate is exact as a float
  // and the mean lands exactly on the half. The last rate is 1 because only a one-second frame
  // ends the wait.
  FramesAt({512, 64, 8, 8, 4, 4, 2, 1, 1, 1});  // mean 60.5
  EXPECT_EQ(counter->fps(), "60");
  // The sum is 615. The result also shows that the earlier ten rates no longer count.
  FramesAt({512, 64, 16, 8, 8, 2, 2, 1, 1, 1});  // mean 61.5
  EXPECT_EQ(counter->fps(), "62");
}

TEST_F(DeveloperOverlaysTest, InstantiateMakesOneOverlayKeptAcrossSceneLoads) {
  FpsCounter* fps = FpsCounter::Instantiate();
  EXPECT_EQ(FpsCounter::Instantiate(), fps);
  EXPECT_EQ(FpsCounter::instance(), fps);
  EXPECT_EQ(fps->gameObject()->name(), "FpsCounter");
  EXPECT_EQ(fps->gameObject()->scene().name(), "DontDestroyOnLoad");
  MemoryCounter* memory = MemoryCounter::Instantiate();
  EXPECT_EQ(MemoryCounter::Instantiate(), memory);
  EXPECT_EQ(memory->gameObject()->name(), "MemoryCounter");
  EXPECT_EQ(memory->gameObject()->scene().name(), "DontDestroyOnLoad");

  // Once the object is destroyed the instance reads as null, and the next Instantiate builds a new
  // overlay instead of returning a dead one.
  Engine::Object::Destroy(fps->gameObject());
  Step();
  EXPECT_EQ(FpsCounter::instance(), nullptr);
  EXPECT_NE(FpsCounter::Instantiate(), nullptr);
  EXPECT_EQ(Engine::GameObject::Find("FpsCounter")->GetComponent<FpsCounter>(), FpsCounter::instance());
}

TEST_F(DeveloperOverlaysTest, TheMemoryLabelShowsRoundedMegabytes) {
  constexpr int64_t kMb = 1024 * 1024;
  // The figures are whole multiples of 1024 × 1024 bytes, and each is different, so the text shows
  // which figure stands behind which letter: t allocated, r reserved, m managed heap, v graphics
  // driver.
  Engine::Application::set_memoryFigures({.totalAllocated = 100 * kMb,
                                          .totalReserved = 150 * kMb,
                                          .managedHeapUsed = 20 * kMb,
                                          .graphicsDriver = 50 * kMb});
  MemoryCounter* counter = MemoryCounter::Instantiate();
  StepSeconds(1.6f);
  EXPECT_EQ(counter->mb(), "t:100MB r:150MB m:20MB v:50MB c:0/0/0 ");
  const Engine::GuiLabel& label = Engine::Gui::labels().at(0);
  EXPECT_EQ(label.text, counter->mb());
  EXPECT_EQ(label.position, (Engine::Rect{10, 100, 200, 200}));
  EXPECT_TRUE(MemoryCounter::totalEnabledCTriggerForwardersStatic().empty());
  EXPECT_EQ(MemoryCounter::totalCTriggerForwardersCountStatic(), 0);
}

}  // namespace
