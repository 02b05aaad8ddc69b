/*
 * Checks playback of AudioSource components by stepping frames and reading the source's clock, its
 * playing state and the audio log. A frame adds 0.02 s of unscaled time, multiplied by pitch, so
 * positions can be worked out from the number of steps. Log lines begin with the frame number and
 * carry the object's path, the clip, the effective volume and the pitch. Pausing, delays,
 * one-shots, copying, clip manifests and the log's capacity are tested on the same basis.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

class AudioSourceTest : public Testing::WorldTest {
 protected:
  // The local shared_ptr ends with this call, so the returned pointer is good only while the
  // resource provider owns the clip. The sample count follows from the length: 2 s at 44100 gives
  // 88200.
  AudioClip* Clip(const std::string& name, float length) {
    auto clip = std::make_shared<AudioClip>(name, length, 44100, 1, static_cast<int32_t>(length * 44100));
    Resources::provider().AddAsset("Sounds/" + name, clip);
    return clip.get();
  }

  // A source on "Stage/Speaker" that does not play on its own.
  AudioSource* Source(AudioClip* clip) {
    GameObject* stage = GameObject::Create("Stage");
    GameObject* speaker = GameObject::Create("Speaker", stage->transform());
    auto* source = speaker->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = clip;
    return source;
  }

  // Turns the entries into text, so a test can compare order, frame and volume in one go.
  Lines LogLines() {
    Lines lines;
    for (const AudioLogEntry& entry : audioLog().values()) lines.push_back(entry.ToString());
    return lines;
  }
};

TEST_F(AudioSourceTest, ALoopingClipWrapsOnUnscaledTimeTimesPitchAlsoWhenTimeStandsStill) {
  for (float timeScale : {1.0f, 0.0f}) {
    AudioSource* source = Source(Clip("Loop", 2.0f));
    source->loop = true;
    source->pitch = 2.0f;
    Time::set_timeScale(timeScale);
    source->Play();
    // At pitch 2 a frame moves the clock by 0.04 s: 49 frames give 1.96, the 50th reaches the 2 s
    // length and wraps to 0, and the 51st gives 0.04.
    StepFrames(49);
    EXPECT_NEAR(source->time(), 1.96f, 1e-5f) << "time scale " << timeScale;
    Step();
    EXPECT_EQ(source->time(), 0.0f) << "wrapped after 1 s of unscaled time, time scale " << timeScale;
    EXPECT_TRUE(source->isPlaying());
    Step();
    EXPECT_NEAR(source->time(), 0.04f, 1e-6f);
    // Destroys from the root, which takes the speaker along with its stage before the next round
    // builds a new pair.
    Object::DestroyImmediate(source->gameObject()->transform()->root()->gameObject());
  }
}

TEST_F(AudioSourceTest, AClipThatDoesNotLoopStopsAtItsEndAndLogsIt) {
  AudioSource* source = Source(Clip("Beep", 0.1f));
  source->volume = 0.5f;
  AudioListener::set_volume(0.5f);
  // Moves on to frame 1, so the play line starts with 1. The 0.1 s clip then needs five frames and
  // ends in frame 6. The logged 0.25 is source volume 0.5 times listener volume 0.5.
  Step();
  source->Play();
  StepFrames(4);
  EXPECT_TRUE(source->isPlaying());
  Step();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  EXPECT_EQ(LogLines(), (Lines{"1 play Stage/Speaker clip Beep volume 0.25 pitch 1.00",
                               "6 end Stage/Speaker clip Beep volume 0.25 pitch 1.00"}));
}

TEST_F(AudioSourceTest, DeactivatingTheObjectOrDisablingTheSourceStopsIt) {
  AudioSource* source = Source(Clip("Hum", 5.0f));
  source->Play();
  StepFrames(3);
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  // Reactivating starts nothing by itself, as playOnAwake is false: the second play line in the
  // log comes from the explicit call below.
  source->gameObject()->SetActive(true);
  source->Play();
  source->set_enabled(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(LogLines(), (Lines{"0 play Stage/Speaker clip Hum volume 1.00 pitch 1.00",
                               "3 stop Stage/Speaker clip Hum volume 1.00 pitch 1.00",
                               "3 play Stage/Speaker clip Hum volume 1.00 pitch 1.00",
                               "3 stop Stage/Speaker clip Hum volume 1.00 pitch 1.00"}));
}

TEST_F(AudioSourceTest, PlayingADisabledSourceWarnsAndDoesNothing) {
  AudioSource* source = Source(Clip("Hum", 5.0f));
  source->set_enabled(false);
  source->Play();
  source->PlayOneShot(source->clip.get());
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->oneShotCount(), 0);
  EXPECT_TRUE(audioLog().values().empty());
  EXPECT_TRUE(console().Contains(ConsoleLevel::Warning, "Can not play a disabled audio source"));
}

TEST_F(AudioSourceTest, PlayingWithoutAClipWarnsAndDoesNotPlay) {
  AudioSource* source = Source(nullptr);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  // A source counts as playing during its delay when it has a clip, so false here means that the
  // delay was not started at all.
  source->PlayDelayed(0.5f);
  EXPECT_FALSE(source->isPlaying());
  Step();
  EXPECT_TRUE(audioLog().values().empty());
  EXPECT_TRUE(console().Contains(ConsoleLevel::Warning, "Can not play an audio source without a clip"));
}

TEST_F(AudioSourceTest, EnablingAPlayOnAwakeSourcePlaysIt) {
  GameObject* speaker = GameObject::Create("Speaker");
  // Inactive while it is set up, so the clip is in place before the source is first enabled.
  // playOnAwake keeps its default here.
  speaker->SetActive(false);
  auto* source = speaker->AddComponent<AudioSource>();
  source->clip = Clip("Jingle", 1.0f);
  EXPECT_FALSE(source->isPlaying());
  speaker->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  source->set_enabled(false);
  source->set_enabled(true);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(audioLog().count(), 3) << "play, stop, play";
}

TEST_F(AudioSourceTest, OneShotsOverlapLastTheirClipAndLeaveIsPlayingAlone) {
  AudioSource* source = Source(Clip("Hum", 5.0f));
  AudioClip* pop = Clip("Pop", 0.1f);
  source->PlayOneShot(pop, 0.5f);
  Step();
  source->PlayOneShot(pop);
  EXPECT_EQ(source->oneShotCount(), 2);
  EXPECT_FALSE(source->isPlaying());
  // Five frames after the first one-shot its 0.1 s are over, while the second, begun a frame
  // later, has one frame left.
  StepFrames(4);
  EXPECT_EQ(source->oneShotCount(), 1) << "the first ended after 0.1 s";
  Step();
  EXPECT_EQ(source->oneShotCount(), 0);
  EXPECT_EQ(LogLines(), (Lines{"0 one-shot Stage/Speaker clip Pop volume 0.50 pitch 1.00",
                               "1 one-shot Stage/Speaker clip Pop volume 1.00 pitch 1.00"}));
}

TEST_F(AudioSourceTest, OneShotsAtPitchZeroEndAfterTheirClipsLengthOfUnscaledTime) {
  AudioSource* source = Source(Clip("Hum", 5.0f));
  AudioClip* pop = Clip("Pop", 0.1f);
  // With time multiplied by pitch 0 a one-shot would go on forever, so its length is counted in
  // plain unscaled time: 0.08 s after four frames, 0.1 s after the fifth.
  source->pitch = 0;
  Time::set_timeScale(0);
  source->PlayOneShot(pop);
  StepFrames(4);
  EXPECT_EQ(source->oneShotCount(), 1);
  Step();
  EXPECT_EQ(source->oneShotCount(), 0);
}

TEST_F(AudioSourceTest, PauseHoldsTheClockAndDelayedPlayWaitsUnscaledSeconds) {
  AudioSource* source = Source(Clip("Hum", 5.0f));
  source->Play();
  StepFrames(5);
  source->Pause();
  StepFrames(5);
  EXPECT_NEAR(source->time(), 0.1f, 1e-6f);
  EXPECT_FALSE(source->isPlaying());
  source->UnPause();
  AudioListener::set_pause(true);
  StepFrames(5);
  EXPECT_NEAR(source->time(), 0.1f, 1e-6f) << "a paused listener holds every clock";
  AudioListener::set_pause(false);
  // Starts again from the beginning and drops the held position of 0.1 s. Six frames are 0.12 s;
  // the first 0.1 s is the delay, which leaves 0.02 on the clock.
  source->PlayDelayed(0.1f);
  EXPECT_TRUE(source->isPlaying());
  StepFrames(6);
  EXPECT_NEAR(source->time(), 0.02f, 1e-6f);
  // Positions outside the 5 s clip are brought back into range instead of being kept.
  source->set_time(9.0f);
  EXPECT_LE(source->time(), 5.0f);
  source->set_time(-1.0f);
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, ACopyTakesTheSettingsButNotThePlayback) {
  AudioSource* source = Source(Clip("Hum", 5.0f));
  source->volume = 0.3f;
  source->loop = true;
  source->Play();
  StepFrames(10);
  AudioSource* copy = Instantiate(source);
  EXPECT_EQ(copy->clip.get(), source->clip.get());
  EXPECT_EQ(copy->volume, 0.3f);
  EXPECT_TRUE(copy->loop);
  EXPECT_FALSE(copy->isPlaying());
  EXPECT_EQ(copy->time(), 0.0f);
  copy->Play();
  // The two clocks run apart: the copy has played one frame, the source 11 frames, or 0.22 s.
  Step();
  EXPECT_NEAR(copy->time(), 0.02f, 1e-6f);
  EXPECT_NEAR(source->time(), 0.22f, 1e-6f);
}

TEST_F(AudioSourceTest, ClipsComeFromTheirManifests) {
  // The manifest and the sound data share the path Sounds/Pop, and loading that path joins them
  // into one clip. The sample count is derived: 0.5 s times 22050 is 11025.
  Content::current().AddFile("Resources/Sounds/Pop.audio.json", R"({"length": 0.5, "frequency": 22050, "channels": 2})");
  Content::current().AddFile("Resources/Sounds/Pop.wav", "samples");
  auto* clip = Resources::Load<AudioClip>("Sounds/Pop");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "Pop");
  EXPECT_EQ(clip->data(), "samples");
  EXPECT_EQ(clip->length(), 0.5f);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->samples(), 11025);
  // Each of these must give an empty result and not throw, including text that is no JSON at all.
  for (const char* broken : {"[]", "{\"length\": 0, \"frequency\": 1, \"channels\": 1}",
                             "{\"length\": 1, \"frequency\": 0.5, \"channels\": 1}", "{\"length\": 1}", "not json"}) {
    EXPECT_FALSE(AudioClip::FromManifest("Bad", broken, "Bad.audio.json")) << broken;
  }
  ExpectConsoleError("Bad.audio.json: an audio manifest is a JSON object");
}

TEST_F(AudioSourceTest, ALogWithACapacityKeepsItsNewestEntriesAndAnnouncesEveryOne) {
  AudioLog& log = AudioLog::current();
  EXPECT_EQ(log.capacity(), 0u) << "a test World keeps every entry";
  // Entries beyond the capacity push out the oldest, so of play, pause, unpause and stop the last
  // two remain. The fixture's own record still counts all four, since it hears of each entry as it
  // is made.
  log.set_capacity(2);
  AudioSource* source = Source(Clip("Hum", 5.0f));
  source->Play();
  source->Pause();
  source->UnPause();
  source->Stop();
  ASSERT_EQ(log.entries().size(), 2u);
  EXPECT_EQ(log.entries().front().event, AudioEvent::UnPause);
  EXPECT_EQ(log.entries().back().event, AudioEvent::Stop);
  EXPECT_EQ(audioLog().count(), 4);
  // Lowering the capacity trims the entries already held, at once.
  log.set_capacity(1);
  EXPECT_EQ(log.Lines(), Lines{"0 stop Stage/Speaker clip Hum volume 1.00 pitch 1.00"});
}

}  // namespace
}  // namespace Engine
