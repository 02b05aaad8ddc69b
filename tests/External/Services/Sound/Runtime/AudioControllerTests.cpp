/*
 * Steps sounds frame by frame with chosen time deltas and checks how volume, delay, pause, stop
 * and distance develop. The first test covers the integer level fader alone; the others go through
 * a manager that creates an element, whose controller loads the clip and drives the audio source
 * in the frame loop. Because loading and fading happen in frames, most tests step once before they
 * act on a sound. The last two cover AudioPlayer, which picks a sound from its list and builds the
 * parameters for it.
 */
#include "External/Services/Sound/Runtime/AudioController.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "External/Services/Sound/Runtime/AudioIntervalMover.hpp"
#include "External/Services/Sound/Runtime/AudioPlayer.hpp"
#include "engine/core/Transform.hpp"
#include "tests/External/Services/Sound/Runtime/SoundTestSupport.hpp"

namespace SoundTesting {
namespace {

using ParameterList = std::vector<std::shared_ptr<Audio_Parameter>>;

TEST(AudioIntervalMoverTest, LevelsRoundAtHalfAndClampAndFadesMoveInWholeSteps) {
  // The first argument is the level that stands for 1.0, the second the time for a full fade and
  // the third whether levels are clamped to that range. A new mover starts at the full level.
  AudioIntervalMover mover(100000, 0.3f, true);
  EXPECT_EQ(mover.Get(), 1.0f);
  EXPECT_EQ(mover.GetTarget(), 100000.0f);
  // 0.000005 × 100000 is 0.5, which rounds up to 1; 0.000004 gives 0.4 and rounds to 0.
  mover.SetInitial(0.000005f);
  EXPECT_EQ(mover.GetInt(), 1);
  mover.SetInitial(0.000004f);
  EXPECT_EQ(mover.GetInt(), 0);
  mover.Set(1.2f);
  EXPECT_EQ(mover.GetTarget(), 100000.0f);

  // A frame of 0.1 out of 0.3 moves 100000 / 3, cut to 33333. The last step covers just the
  // remaining 1. Move() returns false once the target is reached, which ends the loop.
  AudioIntervalMover fade(100000, 0.3f, true);
  fade.Set(0.0f);
  std::vector<int32_t> levels;
  while (fade.Move(0.1f)) levels.push_back(fade.GetInt());
  EXPECT_EQ(levels, (std::vector<int32_t>{66667, 33334, 1, 0})) << "33333, 33333, 33333, then 1";

  // With a fade time of 0 even the smallest frame jumps straight to the target, and the next call
  // reports that nothing moved.
  AudioIntervalMover instant(100000, 0.0f, true);
  instant.Set(0.25f);
  EXPECT_TRUE(instant.Move(0.001f));
  EXPECT_EQ(instant.GetInt(), 25000);
  EXPECT_FALSE(instant.Move(0.001f));

  // A frame of no length would compute a step of 0 and the fade could hang; the step is raised to
  // 1, so 100000 becomes 99999.
  AudioIntervalMover slow(100000, 1000.0f, true);
  slow.Set(0.99999f);
  EXPECT_TRUE(slow.Move(0.0f));
  EXPECT_EQ(slow.GetInt(), 99999) << "at least one step";

  // Without clamping, 1e30 × 100000 is far beyond int32_t and stops at its maximum. Negative
  // values still end at 0.
  AudioIntervalMover wild(100000, 0.3f, false);
  wild.SetInitial(1e30f);
  EXPECT_EQ(wild.GetInt(), INT32_MAX) << "saturates without clamping";
  wild.Set(-3.0f);
  EXPECT_EQ(wild.GetTarget(), 0.0f);
}

class AudioControllerTest : public SoundTest {
 protected:
  // Every call registers a new numbered resource and clip, so sounds in one test can differ in
  // length. The manager and the parent are created on first use. The returned element has not had
  // a frame yet, so its clip is not loaded.
  std::shared_ptr<AudioElement> Play(float length, const ParameterList& parameters = {}) {
    if (!manager_) manager_ = Manager();
    if (!parent_) parent_ = Engine::GameObject::Create("Stage");
    ++count_;
    AudioResource("Sound" + std::to_string(count_), Clip("Clip" + std::to_string(count_), length));
    return manager_->CreateAudioElement("Sound" + std::to_string(count_), parent_->transform(), parameters);
  }
  SoundManager* manager_ = nullptr;
  Engine::GameObject* parent_ = nullptr;
  int count_ = 0;
};

TEST_F(AudioControllerTest, ALoopFadesInOverThePauseTimeAndAOneShotStartsFull) {
  auto loop = Play(1, {std::make_shared<Audio_Loop>()});
  auto shot = Play(1);
  // The loop climbs from 0 by 33333 of 100000 per frame. Three frames give 0.99999, so the fourth
  // is needed for exactly 1.
  Step(0.1f);
  EXPECT_FLOAT_EQ(SourceOf(*loop)->volume, 0.33333f);
  EXPECT_FLOAT_EQ(SourceOf(*shot)->volume, 1.0f);
  Step(0.1f);
  Step(0.1f);
  Step(0.1f);
  EXPECT_FLOAT_EQ(SourceOf(*loop)->volume, 1.0f);
  StepSeconds(3.0f);
  EXPECT_TRUE(shot->IsFinished());
  EXPECT_FALSE(loop->IsFinished()) << "a loop plays until it is stopped";
}

TEST_F(AudioControllerTest, AMasterVolumeFadesOverHalfThePauseTimeInOneFrame) {
  auto element = Play(5);
  Step();
  element->SetParameter(std::make_shared<Audio_Volume>(0.5f, AudioVolumeType::Master));
  // Half of the default 0.3 is 0.15, so one frame of that length could cross the whole range and
  // surely gets from 1 to 0.5.
  Step(0.15f);
  EXPECT_FLOAT_EQ(SourceOf(*element)->volume, 0.5f);
}

TEST_F(AudioControllerTest, ADelayLoadsTheClipOnTheFrameAfterItRanOutAndAStopMeanwhileEndsAtOnce) {
  auto delayed = Play(5, {std::make_shared<Audio_Delay>(0.1f)});
  auto stopped = Play(5, {std::make_shared<Audio_Delay>(1.0f)});
  // Five frames use up the delay without loading; the sixth loads. The other sound is still
  // waiting when it is stopped, so it has nothing to fade and finishes within the call.
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    EXPECT_FALSE(delayed->audio()->IsClipLoaded()) << frame;
  }
  Step();
  EXPECT_TRUE(delayed->audio()->IsClipLoaded());
  stopped->Stop();
  EXPECT_TRUE(stopped->IsFinished());
}

TEST_F(AudioControllerTest, AStopFadesOutBeforeTheSoundEnds) {
  auto element = Play(5, {std::make_shared<Audio_PauseStopTime>(0.1f)});
  Step();
  element->Stop();
  // A pause after the stop must not freeze the fade. 0.05 of the 0.1 fade time leaves half the
  // volume, and the sound finishes only after the level has reached 0.
  element->Pause(true);
  Step(0.05f);
  EXPECT_FLOAT_EQ(SourceOf(*element)->volume, 0.5f);
  EXPECT_FALSE(element->IsFinished());
  Step(0.05f);
  Step(0.05f);
  EXPECT_TRUE(element->IsFinished());
}

TEST_F(AudioControllerTest, APausedOneShotWhoseClipEndedEndsTheFrameAfterItResumes) {
  auto element = Play(0.1f);
  Step();
  element->Pause(true);
  // The 20 frames outlast the clip. A source that is not playing must not count as ended while
  // paused, or the element would finish before it is resumed.
  StepFrames(20);
  EXPECT_FALSE(element->IsFinished());
  EXPECT_FALSE(SourceOf(*element)->isPlaying());
  element->Pause(false);
  Step();
  EXPECT_TRUE(element->IsFinished());
}

TEST_F(AudioControllerTest, PrecacheLoadsAtOnceAndInterfaceSoundsIgnoreDistance) {
  auto element = Play(5, {std::make_shared<Audio_Delay>(3.0f)});
  // Precaching skips the 3 second delay, so the clip and its length are available without a single
  // frame.
  Engine::Handle<AudioController> controller = element->PrecacheController();
  ASSERT_TRUE(controller);
  EXPECT_TRUE(controller->IsClipLoaded());
  EXPECT_FLOAT_EQ(controller->GetLength(), 5.0f);

  // A result of 0.5 means the controller passed in a distance of 12. Interface sounds give 1
  // whatever the method says, and so does a sound with no method.
  controller->SetDistanceMethod([](Engine::Vector3, float d) { return d / 24.0f; });
  EXPECT_FLOAT_EQ(controller->CalcDistanceFactor(), 0.5f);
  controller->SetGui(true);
  EXPECT_FLOAT_EQ(controller->CalcDistanceFactor(), 1.0f);
  controller->SetDistanceMethod({});
  controller->SetGui(false);
  EXPECT_FLOAT_EQ(controller->CalcDistanceFactor(), 1.0f);
}

TEST_F(AudioControllerTest, ASequentialPlayerCyclesAndAnEmptyOnePlaysNothing) {
  manager_ = Manager();
  parent_ = Engine::GameObject::Create("Stage");
  AudioPlayer player;
  // No clip exists under these names, yet each Play() still returns an element, so the index can
  // be followed without any audio.
  for (const char* name : {"A", "B", "C"}) player.m_Audios.emplace_back(std::string(name));
  player.m_Order = AudioPlayerOrder::Sequential;
  EXPECT_EQ(player.GetIndex(), -1);
  std::vector<int32_t> indices;
  for (int i = 0; i < 4; ++i) {
    auto element = player.Play(parent_->transform());
    ASSERT_TRUE(element);
    indices.push_back(player.GetIndex());
  }
  EXPECT_EQ(indices, (std::vector<int32_t>{0, 1, 2, 0}));
  // The last index was 0, so the next would be 1; with one entry left it wraps back to 0.
  player.m_Audios.resize(1);
  player.Play(parent_->transform());
  EXPECT_EQ(player.GetIndex(), 0) << "the next index wraps to the shorter list";
  EXPECT_EQ(AudioPlayer().Play(parent_->transform()), nullptr);
}

TEST_F(AudioControllerTest, APlayerBuildsItsParametersAndCutsThePreviousSounds) {
  manager_ = Manager();
  parent_ = Engine::GameObject::Create("Stage");
  AudioResource("Song", Clip("SongClip", 10));
  auto other = manager_->CreateAudioElement("Song", parent_->transform());
  AudioPlayer player(SoundType("Song"));
  player.m_Loop = true;
  player.m_Gui = true;
  player.m_Music = true;
  player.m_StartPauseStopTime = 0.0f;
  player.m_CutPrevAudio = true;
  // The parameters come in a fixed order, and volume, pitch and distance are included although the
  // test did not set them.
  auto first = player.Play(parent_->transform());
  std::vector<std::string> kinds;
  for (const auto& p : first->GetParameters<Audio_Parameter>()) kinds.push_back(p->GetParameterType());
  EXPECT_EQ(kinds, (std::vector<std::string>{
                       "Tamo.Services.Sound.Audio_VolumeClip", "Tamo.Services.Sound.Audio_Pitch",
                       "Tamo.Services.Sound.Audio_DistancePrm", "Tamo.Services.Sound.Audio_Loop",
                       "Tamo.Services.Sound.Audio_Gui", "Tamo.Services.Sound.Audio_Delay",
                       "Tamo.Services.Sound.Audio_PauseStopTime", "Tamo.Services.Sound.Audio_Music"}));
  EXPECT_TRUE(other->IsFinished()) << "stopped before its clip loaded";
  // Gives the first sound its frame to load and start. Cutting it now takes the fading path,
  // unlike the sound above that had not loaded.
  Step();
  auto second = player.Play(parent_->transform());
  EXPECT_FALSE(first->IsFinished()) << "a playing sound fades out in the frame loop";
  Step();
  EXPECT_TRUE(first->IsFinished()) << "a zero fade time ends it on the next frame";
  EXPECT_FALSE(second->IsFinished());
  player.Pause(true);
  StepFrames(3);
  EXPECT_FALSE(second->IsFinished());
  // A player also returns an element when it is given no parent.
  AudioPlayer nowhere(SoundType("Song"));
  nowhere.m_CutPrevAudio = true;
  EXPECT_TRUE(nowhere.Play({}));
}

}  // namespace
}  // namespace SoundTesting
