/*
 * Drives the built game's sound manager and judges it by the audio log, the state of its sources
 * and the time it gives to instruments. One-shots go through the manager's own source, sound
 * objects get a source of their own under it, and instruments bring theirs and are registered by
 * transform. Timed behaviour is checked just before and just after its moment by stepping frames.
 */
#include "game/SoundManager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {
namespace {

using Lines = std::vector<std::string>;

class SoundManagerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    BuildGame();
    Step();
  }
  SoundManager& sounds() { return *scene().sounds; }
  // "<event> <clip>" per audio log entry.
  Lines Heard() {
    // The log keeps growing through a test, so later expectations repeat the earlier lines. An
    // entry without " volume" is kept whole, because find then returns npos.
    Lines heard;
    for (const Engine::AudioLogEntry& entry : audioLog().values())
      heard.push_back(entry.Describe().substr(0, entry.Describe().find(" volume")));
    return heard;
  }
};

TEST_F(SoundManagerTest, OneShotsPlayTheTypesClipThroughTheManagersSourceAndNoneIsSilent) {
  EXPECT_EQ(sounds().GetComponent<Engine::AudioSource>(), sounds().m_Source.get());
  sounds().PlayOneShot(SoundType::None);
  sounds().PlayOneShot(SoundType::PartyWhistle);
  sounds().PlayOneShot(SoundType::Elevator);
  EXPECT_EQ(
      (Lines{"one-shot App/Game/Managers/Sounds clip PartyWhistle", "one-shot App/Game/Managers/Sounds clip Elevator"}),
      Heard())
      << "two one-shots in one frame both sound";
  // The second one-shot joins the first on the same source instead of replacing it.
  EXPECT_EQ(2, sounds().m_Source->oneShotCount());
}

TEST_F(SoundManagerTest, ADelayedOneShotWaitsItsScaledSecondsAndNotWhenSwitchedOff) {
  sounds().PlayOneShot(SoundType::Bling, 0.5f);
  // Bounds the 0.5 s delay from both sides: silent at 0.4 s, heard by 0.6 s.
  StepSeconds(0.4f);
  EXPECT_TRUE(Heard().empty());
  StepSeconds(0.2f);
  EXPECT_EQ(Lines{"one-shot App/Game/Managers/Sounds clip Bling"}, Heard());
  sounds().PlayOneShot(SoundType::Bling, 0.5f);
  // Switching off drops the waiting one-shot and switching on does not revive it; the second that
  // follows is twice the delay, so a surviving one would show up in the log.
  scene().app->SetOn(false);
  scene().app->SetOn(true);
  StepSeconds(1);
  EXPECT_EQ((Lines{"one-shot App/Game/Managers/Sounds clip Bling", "stop App/Game/Managers/Sounds clip (none)"}),
            Heard())
      << "switched off, the source stopped and the routine with it";
}

TEST_F(SoundManagerTest, ASoundObjectPlaysItsClipUnderTheManagerAndGoesAfterIt) {
  Engine::GameObject* shot = sounds().CreateAudioShot(SoundType::None);
  ASSERT_TRUE(shot);
  EXPECT_EQ(sounds().transform(), shot->transform()->parent());
  auto* source = shot->GetComponent<Engine::AudioSource>();
  EXPECT_EQ("None", source->clip->name()) << "no None test: entry 54 plays";
  EXPECT_TRUE(source->isPlaying());
  // The handle tests false once its object is destroyed, whereas the raw pointer would be left
  // dangling.
  Engine::Handle<Engine::GameObject> handle(shot);
  StepSeconds(0.4f);
  EXPECT_TRUE(handle);
  StepSeconds(0.2f);
  EXPECT_FALSE(handle) << "destroyed after the clip's 0.5 s";
  // The cast picks the overload that takes a clip; a null clip makes no object.
  EXPECT_EQ(nullptr, sounds().CreateAudioShot(static_cast<Engine::AudioClip*>(nullptr)));
}

TEST_F(SoundManagerTest, ATypeOutsideTheTableIsALoggedErrorThatPlaysNothing) {
  // Announced before the calls that log it.
  ExpectConsoleError("SoundManager: the sound table has no entry for 86");
  sounds().PlayOneShot(static_cast<SoundType>(86));
  EXPECT_EQ(nullptr, sounds().CreateAudioShot(static_cast<SoundType>(86)));
  EXPECT_TRUE(Heard().empty());
}

TEST_F(SoundManagerTest, TheInstrumentDeltaFollowsTheFirstPlayingInstrument) {
  EXPECT_EQ(0, sounds().GetInstrumentDelta());
  // Makes a looping source that already plays at the given time. No frame runs in this test after
  // that, so 0.1 and 0.3 can be compared as they stand.
  auto instrument = [this](const char* name, float time) {
    auto* source = Engine::GameObject::Create(name)->AddComponent<Engine::AudioSource>();
    source->clip = scene().clips[0];
    source->loop = true;
    source->Play();
    source->set_time(time);
    return source->transform();
  };
  Engine::Transform* drum = instrument("Drum", 0.1f);
  Engine::Transform* piano = instrument("Piano", 0.3f);
  sounds().AddInstrument(drum);
  sounds().AddInstrument(piano);
  EXPECT_TRUE(sounds().HasInstrument(piano));
  EXPECT_FLOAT_EQ(0.1f, sounds().GetInstrumentDelta());
  // With the drum out, the piano becomes the first registered and its 0.3 is returned.
  sounds().RemoveInstrument(drum);
  EXPECT_FALSE(sounds().HasInstrument(drum));
  EXPECT_FLOAT_EQ(0.3f, sounds().GetInstrumentDelta());
}

TEST_F(SoundManagerTest, AGoneInstrumentDropsOutAndALoopStartJoinsTheOldestInTime) {
  auto source = [this](const char* name) {
    auto* s = Engine::GameObject::Create(name)->AddComponent<Engine::AudioSource>();
    s->clip = scene().clips[0];
    return s;
  };
  Engine::AudioSource* drum = source("Drum");
  Engine::AudioSource* piano = source("Piano");
  Engine::AudioSource* flute = source("Flute");
  // The clip passed in replaces the one the source already had, as the piano's check below shows.
  sounds().StartInstrumentLoop(drum->transform(), drum, scene().clips[1]);
  EXPECT_TRUE(drum->isPlaying());
  EXPECT_TRUE(drum->loop);
  EXPECT_FLOAT_EQ(0, drum->time()) << "alone, it gives its own time";
  StepSeconds(0.2f);
  sounds().StartInstrumentLoop(piano->transform(), piano, scene().clips[2]);
  // Starting the same instrument twice must not register it twice, or the single RemoveInstrument
  // further down would leave an entry behind and the delta would not be 0.
  sounds().StartInstrumentLoop(piano->transform(), piano, scene().clips[2]);
  EXPECT_EQ(scene().clips[2], piano->clip.get());
  EXPECT_NEAR(drum->time(), piano->time(), 1e-4f);
  // Destroyed without RemoveInstrument, so the manager itself has to pass over the dead entry and
  // go on to the piano.
  Engine::Object::DestroyImmediate(drum->gameObject());
  StepSeconds(0.1f);
  EXPECT_NEAR(piano->time(), sounds().GetInstrumentDelta(), 1e-6f) << "the gone drum no longer gives the time";
  sounds().RemoveInstrument(piano->transform());
  EXPECT_EQ(0, sounds().GetInstrumentDelta()) << "the piano was registered once";
  // The flute's source already has a clip, yet a null argument does not fall back on it.
  sounds().StartInstrumentLoop(flute->transform(), flute, nullptr);
  EXPECT_FALSE(flute->isPlaying());
  EXPECT_FALSE(sounds().HasInstrument(flute->transform())) << "no clip, no loop";
}

}  // namespace
}  // namespace GameTesting
