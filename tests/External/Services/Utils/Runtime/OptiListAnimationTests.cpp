/*
 * Checks a component that plays clips by name, finding each through a template in a folder and
 * playing a copy of it on an Animation. The fixture registers clips and templates and builds the
 * puppet; the tests then call Play, step frames and look at m_Clips and the animation's states.
 * Copies stand in m_Clips from oldest to newest. An older copy goes when the fade is over, when
 * the component is enabled again, or at once if the object is inactive.
 */
#include "External/Services/Utils/Runtime/OptiListAnimation.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animation.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "tests/External/Services/Utils/Runtime/LegacyAnimationTest.hpp"

namespace {

using Quillon::Services::Utils::OptiListAnimation;

class OptiListAnimationTest : public LegacyAnimationTest {
 protected:
  // Wave lasts a second and loops, while Sit has length 0 and so acts as a pose. Bare has a
  // template but no clip component, which makes it a different miss from a name with no template.
  void SetUp() override {
    LegacyAnimationTest::SetUp();
    wave = AddClip("Wave", 1.0f, "Loop");
    sit = AddClip("Sit", 0.0f);
    AddTemplate("Wave", R"("components": [{"id": 2, "type": "OptiListAnimationTemplate", "fields": {"Clip": {"asset": "Clips/Wave"}}}])");
    AddTemplate("Sit", R"("components": [{"id": 2, "type": "OptiListAnimationTemplate", "fields": {"Clip": {"asset": "Clips/Sit"}}}])");
    AddTemplate("Bare", R"("components": [])");
  }
  // A template "Animations/Puppet/<name>" whose root has the components.
  static void AddTemplate(const std::string& name, const std::string& components) {
    AddResource("Animations/Puppet/" + name + ".template.json",
                R"({"format": 1, "objects": [{"id": 1, "name": ")" + name + "\", " + components + "}]}");
  }
  // The fields are set in the builder's callback because the initial animation is already playing
  // when Build returns. The fixture's puppet and animation pointers are valid only after this
  // call.
  OptiListAnimation* MakePuppet(const std::string& initial = "") {
    Engine::Testing::SceneBuilder b;
    b.Object("Puppet").Add<Engine::Animation>().Add<OptiListAnimation>([initial](OptiListAnimation& list) {
      list.m_Animation = list.GetComponent<Engine::Animation>();
      list.m_FolderName = "Puppet";
      list.m_InitialAnimation = initial;
    });
    puppet = b.Build()[0]->GetComponent<OptiListAnimation>();
    animation = puppet->GetComponent<Engine::Animation>();
    return puppet;
  }
  std::vector<std::string> StateNames() {
    std::vector<std::string> names;
    for (const auto& state : animation->states()) names.push_back(state->name());
    return names;
  }

  Engine::AnimationClip* wave = nullptr;
  Engine::AnimationClip* sit = nullptr;
  OptiListAnimation* puppet = nullptr;
  Engine::Animation* animation = nullptr;
};

TEST_F(OptiListAnimationTest, ClipsComeFromTheFoldersTemplatesAndAreCached) {
  MakePuppet();
  EXPECT_EQ(wave, puppet->GetClip("Wave"));
  EXPECT_EQ(1, puppet->m_Cache.Count());
  EXPECT_EQ(wave, puppet->GetClip("Wave"));
  EXPECT_EQ(nullptr, puppet->GetClip("Run")) << "no template";
  EXPECT_EQ(nullptr, puppet->GetClip("Bare")) << "a template without the clip component";
  // The two failed lookups add no entry, so the count stays at the one clip found.
  EXPECT_EQ(1, puppet->m_Cache.Count());
}

TEST_F(OptiListAnimationTest, PlayingANameWithoutATemplateChangesNothing) {
  MakePuppet();
  // Disabled first, so that a Play which switched the component on despite the miss would be
  // noticed.
  animation->set_enabled(false);
  puppet->Play("Run");
  puppet->Play("Bare");
  EXPECT_FALSE(animation->enabled());
  EXPECT_TRUE(puppet->m_Clips.empty());
  EXPECT_TRUE(animation->states().empty());
}

TEST_F(OptiListAnimationTest, PlayingANameTwiceCrossFadesBetweenTwoCopiesAndDropsTheFirst) {
  MakePuppet();
  puppet->Play("Wave");
  Step();
  puppet->Play("Wave");
  ASSERT_EQ(2u, puppet->m_Clips.size());
  Engine::Handle<Engine::AnimationClip> first = puppet->m_Clips[0], second = puppet->m_Clips[1];
  // The hash code in the name keeps two copies of the same clip apart; with equal names they could
  // not be told apart as states.
  EXPECT_EQ("Wave" + std::to_string(first->GetHashCode()), first->name());
  EXPECT_EQ("Wave" + std::to_string(second->GetHashCode()), second->name());
  EXPECT_NE(first->name(), second->name());
  EXPECT_NE(wave, first.get()) << "copies, not the loaded clip";
  EXPECT_EQ(1.0f, second->length());
  EXPECT_EQ((std::vector<std::string>{first->name(), second->name()}), StateNames());
  EXPECT_EQ(0.0f, (*animation)[second->name()]->weight());

  // A frame is 0.02 s, so 10 frames make 0.2 s, half of the fade and a weight of 0.5.
  StepFrames(10);
  EXPECT_NEAR(0.5f, (*animation)[second->name()]->weight(), 1e-5f) << "a fade of 0.4 s";
  EXPECT_EQ(2u, puppet->m_Clips.size());
  // This makes 21 frames in all, one more than the 20 that the 0.4 s fade fills, and by then the
  // older copy is gone.
  StepFrames(11);
  EXPECT_EQ((std::vector<std::string>{second->name()}), StateNames());
  EXPECT_EQ(1u, puppet->m_Clips.size());
  EXPECT_FALSE(first.alive()) << "the dropped copy is destroyed";
  EXPECT_TRUE(animation->IsPlaying(second->name()));
  EXPECT_TRUE(animation->enabled()) << "a clip with length keeps playing";
  EXPECT_TRUE(wave->alive());
}

TEST_F(OptiListAnimationTest, APoseClipIsSampledAndTheComponentDisabledOnceTheFadeIsOver) {
  MakePuppet("Wave");
  EXPECT_TRUE(animation->IsPlaying(puppet->m_Clips[0]->name())) << "played on creation";
  Step();
  puppet->Play("Sit");
  StepFrames(21);
  ASSERT_EQ(1u, puppet->m_Clips.size());
  EXPECT_EQ(0.0f, puppet->m_Clips[0]->length());
  EXPECT_FALSE(animation->enabled());

  // Entry 0 is still the Sit copy. Play has to enable the component and run that copy again,
  // otherwise the fade would have no pose to start from.
  puppet->Play("Wave");
  EXPECT_TRUE(animation->enabled());
  EXPECT_EQ(2u, puppet->m_Clips.size());
  EXPECT_TRUE(animation->IsPlaying(puppet->m_Clips[0]->name())) << "the pose shown before starts the fade";
}

TEST_F(OptiListAnimationTest, EnablingKeepsOnlyTheNewestCopyAndPlaysItAtOnce) {
  MakePuppet();
  puppet->Play("Wave");
  puppet->Play("Sit");
  // Handles are kept instead of plain pointers so that alive() can still be asked after a copy is
  // destroyed.
  Engine::Handle<Engine::AnimationClip> older = puppet->m_Clips[0], newest = puppet->m_Clips[1];
  puppet->set_enabled(false);
  EXPECT_FALSE(animation->enabled());
  puppet->set_enabled(true);
  EXPECT_EQ((std::vector<std::string>{newest->name()}), StateNames());
  EXPECT_EQ(1u, puppet->m_Clips.size());
  // The older state is gone as soon as the component is enabled; the destruction of its clip is
  // checked only after a frame.
  Step();
  EXPECT_FALSE(older.alive());
  EXPECT_FALSE(animation->enabled()) << "the newest is a pose: sampled and switched off";
  EXPECT_EQ(1.0f, (*animation)[newest->name()]->weight());
}

TEST_F(OptiListAnimationTest, OnAnInactiveObjectPlayDropsTheOldCopiesAndTheRestGoWithTheComponent) {
  MakePuppet();
  puppet->Play("Wave");
  Engine::Handle<Engine::AnimationClip> old = puppet->m_Clips[0];
  puppet->gameObject()->SetActive(false);
  // No frames run a fade on an inactive object, so the older copy is dropped within the call and
  // only the new one stays.
  puppet->Play("Wave");
  ASSERT_EQ(1u, puppet->m_Clips.size());
  Engine::Handle<Engine::AnimationClip> kept = puppet->m_Clips[0];
  EXPECT_EQ((std::vector<std::string>{kept->name()}), StateNames());
  Step();
  EXPECT_FALSE(old.alive());
  EXPECT_TRUE(kept.alive());
  // The component owns its copies: the last one must go with it, or it would be left behind.
  Engine::Object::Destroy(puppet);
  Step();
  EXPECT_FALSE(kept.alive());
}

}  // namespace
