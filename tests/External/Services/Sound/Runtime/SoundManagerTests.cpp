/*
 * Checks how the sound manager finds clips and how the elements it hands out live and end. A name
 * is resolved to a clip through the manager's table and the resources; a created element becomes a
 * child object under the given parent, loads its clip on the first frame and disappears after it
 * ends. The shared_ptr outlives that object, so several checks look at what a finished element
 * still answers. Parameters and the names built for them are covered last.
 */
#include "External/Services/Sound/Runtime/SoundManager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Sound/Runtime/NullSounds.hpp"
#include "External/Services/Sound/Runtime/SoundType.hpp"
#include "engine/core/Transform.hpp"
#include "tests/External/Services/Sound/Runtime/SoundTestSupport.hpp"

namespace SoundTesting {
namespace {

using ParameterList = std::vector<std::shared_ptr<Audio_Parameter>>;

TEST_F(SoundTest, ClipsComeFromTheTableThenItsFileNameThenTheNameAsAFileName) {
  Engine::AudioClip* own = Clip("Own", 1);
  AudioResource("Click", Clip("ResourceClick", 1));
  AudioResource("click_file", Clip("FileClick", 1));
  AudioResource("Unlisted", Clip("UnlistedClip", 1));
  AudioResource("NoSource", nullptr);
  // "Click" exists both here and as a resource, so it shows that the table wins. The first "Twice"
  // entry leads to a missing file, so the search has to go on to the second.
  SoundManager* manager = Manager({Entry("Click", own), Entry("Named", nullptr, "click_file"),
                                   Entry("Twice", nullptr, "missing"), Entry("Twice", own)});

  struct Case {
    std::string name, clip;
  };
  for (const Case& c : std::vector<Case>{{"Click", "Own"},
                                         {"Named", "FileClick"},
                                         {"Unlisted", "UnlistedClip"},
                                         {"Twice", "Own"},
                                         {"NoSource", ""},
                                         {"Nothing", ""},
                                         {"", ""}}) {
    // A null clip is compared as an empty name, which covers a resource registered without a clip
    // as well as a name found nowhere.
    Engine::AudioClip* clip = manager->GetAudioClip(c.name);
    EXPECT_EQ(clip ? clip->name() : "", c.clip) << c.name;
  }
  EXPECT_EQ(SoundManager::Instance().get(), manager);
}

TEST_F(SoundTest, APlayedSoundIsANamedChildThatPlaysItsClipAndFinishesWhenItIsGone) {
  SoundManager* manager = Manager({Entry("Beep", Clip("BeepClip", 0.1f))});
  Engine::GameObject* parent = Engine::GameObject::Create("Menu");
  std::shared_ptr<AudioElement> element = manager->CreateAudioElement("Beep", parent->transform());

  ASSERT_EQ(parent->transform()->childCount(), 1);
  EXPECT_EQ(parent->transform()->GetChild(0)->name(), "Audio_Beep");
  EXPECT_TRUE(element->wasCreated());
  EXPECT_FALSE(element->IsFinished());
  EXPECT_EQ(ClipOf(*element), "") << "the clip loads on the controller's first frame";
  Step();
  EXPECT_EQ(ClipOf(*element), "BeepClip");
  EXPECT_TRUE(SourceOf(*element)->isPlaying());
  StepUntil([&] { return element->IsFinished(); }, 20, "the one-shot ends");
  // Once finished, the element answers with an empty name and no parameters. Its child object
  // takes one more frame to leave the parent.
  EXPECT_EQ(element->audioName(), "");
  EXPECT_TRUE(element->GetParameters<Audio_Volume>().empty());
  Step();
  EXPECT_EQ(parent->transform()->childCount(), 0);
  // An element that has not been started must not look finished, although it has no controller
  // either.
  EXPECT_FALSE(std::make_shared<AudioElement>()->IsFinished()) << "no controller created yet";
}

TEST_F(SoundTest, AnUnknownSoundEndsOnItsFirstFrameAndADestroyedParentEndsItsSound) {
  SoundManager* manager = Manager();
  Engine::GameObject* parent = Engine::GameObject::Create("Menu");
  auto unknown = manager->CreateAudioElement("Nothing", parent->transform());
  Step();
  EXPECT_TRUE(unknown->IsFinished());

  AudioResource("Long", Clip("LongClip", 10));
  auto playing = manager->CreateAudioElement("Long", parent->transform());
  Step();
  EXPECT_FALSE(playing->IsFinished());
  // Destroy() takes effect with the next frame, so the sound is checked after a step. Stop() and
  // Pause() on the ended element must simply return.
  Engine::Object::Destroy(parent);
  Step();
  EXPECT_TRUE(playing->IsFinished());
  playing->Stop();
  playing->Pause(true);
}

TEST_F(SoundTest, ParametersAreKeptInOrderSkippingEmptyOnesAndALaterOneActsAtOnce) {
  SoundManager* manager = Manager({Entry("Beep", Clip("BeepClip", 5))});
  Engine::GameObject* parent = Engine::GameObject::Create("Menu");
  auto first = std::make_shared<Audio_Volume>(0.5f, AudioVolumeType::Clip);
  auto second = std::make_shared<Audio_Volume>(0.25f, AudioVolumeType::Master);
  // The null entry is dropped and does not hold a place. Clip and master volume multiply: 0.5 ×
  // 0.25 gives 0.125, reached on the first frame without a fade.
  const ParameterList parameters{first, nullptr, std::make_shared<Audio_Pitch>(2.0f), second};
  auto element = manager->CreateAudioElement("Beep", parent->transform(), parameters);
  EXPECT_EQ(element->GetParameters<Audio_Volume>(), (std::vector<std::shared_ptr<Audio_Volume>>{first, second}));
  Step();
  Engine::AudioSource* source = SourceOf(*element);
  EXPECT_FLOAT_EQ(source->volume, 0.125f);
  EXPECT_FLOAT_EQ(source->pitch, 2.0f);

  // No frame is stepped before the check, so the new pitch has to reach the source within the
  // call. It is added after the old one rather than replacing it: two volumes and two pitches make
  // the final 4, and null adds nothing.
  element->SetParameter(std::make_shared<Audio_Pitch>(-1.0f));
  EXPECT_FLOAT_EQ(source->pitch, 0.0f) << "a negative pitch counts as 0";
  EXPECT_EQ(element->GetParameters<Audio_Pitch>().size(), 2u);
  element->SetParameter(nullptr);
  EXPECT_EQ(element->GetParameters<Audio_Parameter>().size(), 4u);
}

TEST_F(SoundTest, ParameterTypesAndEnumNamesCarryTheirNamespace) {
  EXPECT_EQ(Audio_Pitch(1).GetParameterType(), "Tamo.Services.Sound.Audio_Pitch");
  // The volume kind is part of the type name, so clip and master volumes count as different
  // parameters.
  EXPECT_EQ(Audio_Volume(1, AudioVolumeType::Master).GetParameterType(), "Tamo.Services.Sound.Audio_VolumeMaster");
  EXPECT_EQ(Audio_VolumeTime(1, AudioVolumeType::Clip).GetParameterType(), "Tamo.Services.Sound.Audio_VolumeTimeClip");
  EXPECT_EQ(Audio_DistanceMethod({}).GetParameterType(), "Tamo.Services.Sound.Audio_DistanceMethod");
  EXPECT_EQ(Audio_Loop().Value, 1.0f);
  EXPECT_EQ(Audio_DistanceMethod({}).Value, 0.0f);
  EXPECT_EQ(SoundManager::FormatEnumName(NullSounds::Null), "Tamo.Services.Sound.NullSounds_Null");
  // A SoundType made from an enum value holds the same text that FormatEnumName() builds, while
  // one made from a string can be given another value later.
  EXPECT_EQ(SoundType(NullSounds::Null).GetValue(), "Tamo.Services.Sound.NullSounds_Null");
  SoundType named("Click");
  named.SetValue("Other");
  EXPECT_EQ(named.GetValue(), "Other");
}

}  // namespace
}  // namespace SoundTesting
