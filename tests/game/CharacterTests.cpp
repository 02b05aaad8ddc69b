/*
 * Puts one standing character through presses, drags, faces, closing eyes and jump messages, then
 * compares its fields with what reaches the animators, layers, particles and audio log. The
 * fixture builds the character and runs a second of frames; a test then acts by touch or by direct
 * call and steps time on. A frame is 0.02 s, so a rate of 5 a second shows as 0.1 a frame. Timed
 * checks sit close to their deadlines, so an extra step between an action and its check can change
 * the outcome.
 */
#include "game/Character.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/CharRepositioning.hpp"
#include "game/CharacterMouth.hpp"
#include "game/DragSamples.hpp"
#include "tests/game/CharacterTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// Gives a test a started character and short ways to its three animators: the body's on its own
// object, the mouth's through m_EmotionsPlayer, and the eyes' found by path under its transform.
class CharacterBehaviourTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    ann = MakeCharacter("Ann", {0, 4, 0});
    StepSeconds(1);  // past the late start, which keeps the animator on
  }
  Engine::Animator& body() { return *ann->GetComponent<Engine::Animator>(); }
  Engine::Animator& mouth() { return *ann->m_EmotionsPlayer; }
  Engine::Animator& eyes() { return *ann->transform()->Find(Character::kEyes)->GetComponent<Engine::Animator>(); }
  // The clips of the play entries of the audio log.
  std::vector<std::string> Played() {
    std::vector<std::string> played;
    // Clips come back in logged order, and earlier ones stay: the MadSound still seen at the end
    // of the neutral-face test was played at its start.
    for (const Engine::AudioLogEntry& entry : audioLog().values())
      if (entry.event == Engine::AudioEvent::Play || entry.event == Engine::AudioEvent::OneShot)
        played.push_back(entry.clip);
    return played;
  }
  // One unit up lands inside the body, which is 0.6 × 3.92 = 2.35 high; the position itself is on
  // its lower edge.
  Engine::Vector2 ScreenOfAnn() { return Screen(mainCamera(), ann->transform()->position() + Vector3(0, 1, 0)); }
  Character* ann = nullptr;
};

TEST_F(CharacterBehaviourTest, StartFindsTheTemplatesPartsAndSendsTheAnimatorItsIndexes) {
  ann->m_SinginAnimationIndex = 2;
  ann->m_JumpinAnimationIndex = 1;
  EXPECT_EQ(ann->transform()->Find(Character::kBodySkin), ann->m_BodySkin.get());
  EXPECT_EQ(ann->transform()->Find(Character::kSkirtBone), ann->m_SkirtBone.get());
  EXPECT_EQ(ann->transform()->Find(Character::kLogos), ann->m_Logos.get());
  EXPECT_TRUE(ann->m_MouthParticle);
  ASSERT_TRUE(ann->m_EmotionsPlayer);
  EXPECT_EQ(ann, ann->m_EmotionsPlayer->GetComponent<CharacterMouth>()->m_Character.get());
  EXPECT_GE(ann->m_IdleIndex, 0);
  EXPECT_LT(ann->m_IdleIndex, 4);
  EXPECT_EQ(ann->m_IdleIndex, body().GetInteger("IdleIndex"));
  ASSERT_EQ(1u, scene().app->m_Reposition->m_Characters.size());

  // Enabled again the animator starts from its defaults: the character sends its values again.
  ann->SetAnimatorState("SkateRide", true);
  // The character must come back last. Switching the animator off and on resets its parameters, so
  // values sent before that would be lost; the two indexes set at the top of the test arrive by
  // this route.
  ann->set_enabled(false);
  body().set_enabled(false);
  body().set_enabled(true);
  ann->set_enabled(true);
  EXPECT_TRUE(body().GetBool("SkateRide"));
  EXPECT_EQ(2, body().GetInteger("SingingIndex"));
  EXPECT_EQ(1, body().GetInteger("JumpingIndex"));
  EXPECT_EQ(ann->m_IdleIndex, body().GetInteger("IdleIndex"));
}

TEST_F(CharacterBehaviourTest, PickedUpTheTreeGoesToTheDragLayerAndWornItemsComeBackToTheirs) {
  // Three starting points for the walk over the tree: a worn item on the mounted layer, a child on
  // a layer of its own, and a default-layer child beneath that one.
  GameObject* hat = GameObject::Create("Hat", ann->transform()->Find(Character::kBodySprite));
  hat->set_layer(Character::kMountedLayer);
  GameObject* label = GameObject::Create("Label", ann->transform());
  label->set_layer(5);
  GameObject* labelChild = GameObject::Create("Text", label->transform());
  Transform* arm = ann->transform()->Find(Character::kArmLeftSprite2);

  ann->ActionDown(mainCamera().WorldToScreenPoint(ann->transform()->position()));
  EXPECT_EQ(Character::kDraggedLayer, ann->gameObject()->layer());
  EXPECT_EQ(Character::kDraggedLayer, arm->gameObject()->layer());
  EXPECT_EQ(Character::kDraggedLayer, hat->layer());
  EXPECT_EQ(Character::kDraggedLayer, labelChild->layer()) << "a default-layer child of another layer is moved";
  EXPECT_EQ(5, label->layer());
  // One entry, though the arm and the label's child moved too: the hat is the part that must
  // return to a layer other than idle.
  ASSERT_EQ(1u, ann->m_MountObjects.size());

  ann->ActionUp(mainCamera().WorldToScreenPoint(ann->transform()->position()));
  EXPECT_EQ(Character::kIdleLayer, ann->gameObject()->layer());
  EXPECT_EQ(Character::kIdleLayer, arm->gameObject()->layer());
  EXPECT_EQ(Character::kMountedLayer, hat->layer());
  EXPECT_EQ(5, label->layer());
  EXPECT_TRUE(ann->m_MountObjects.empty());
}

TEST_F(CharacterBehaviourTest, TheDragSwingSamplesTheFingersMovementAndEasesTowardTheirMean) {
  Engine::Vector2 start = ScreenOfAnn();
  // The press gets a frame to itself, so the movements below belong to a drag already under way.
  Touch(0).Begin(start);
  Step();
  struct Frame {
    float dx;
    float sample;
    float power;  // after this frame
  };
  // 2 px: 3 clamped to 1, fast rate 5 (0.1 a frame); 0.1 px: 0.15, slow rate 2 (0.04 a frame).
  const std::vector<Frame> frames{{2, 1, 0.1f}, {0.1f, 0.15f, 0.14f}, {2, 1, 0.24f}};
  float x = start.x;
  for (const Frame& f : frames) {
    x += f.dx;
    Touch(0).Move({x, start.y});
    Step();
    // Guards the index below: Count() is unsigned, and 0 − 1 would wrap to a huge value. New
    // samples go to the end, so Count() − 1 is the latest.
    ASSERT_GT(ann->m_HorizontalValues.Count(), 0u);
    EXPECT_NEAR(f.sample, ann->m_HorizontalValues[ann->m_HorizontalValues.Count() - 1], 1e-3f);
    // The power moves by its rate step and does not jump to the mean: 0 + 0.1, then + 0.04, then +
    // 0.1 gives 0.24. The y never changes, so the vertical power stays zero.
    EXPECT_NEAR(f.power, ann->m_AnimationDragPower.x, 1e-4f);
    EXPECT_NEAR(f.power, body().GetFloat("DragPowerHorizontal"), 1e-4f);
    EXPECT_EQ(0, body().GetFloat("DragPowerVertical"));
  }
  EXPECT_NEAR(0.3f, ann->m_DragLayerWeight, 1e-5f) << "the drag layer rises 5 a second while the finger drags";
  EXPECT_NEAR(0.3f, body().GetLayerWeight(Character::kDragLayer), 1e-5f);

  Touch(0).End();
  StepSeconds(0.2f);
  EXPECT_EQ(0, ann->m_HorizontalValues[0]) << "the drop zeroes the samples";
  // The power falls 3 × 0.02 = 0.06 a frame, but only while the layer still weighs something. The
  // weight of 0.3 is gone after three frames, leaving 0.24 − 0.18 = 0.06 however long the test
  // waits after that.
  StepSeconds(0.3f);
  EXPECT_EQ(0, body().GetLayerWeight(Character::kDragLayer));
  EXPECT_NEAR(0.06f, ann->m_AnimationDragPower.x, 1e-4f) << "the power rests 3 a second while the layer fades";
  EXPECT_FALSE(body().enabled()) << "nothing needs the animator after the drop";
}

TEST_F(CharacterBehaviourTest, AStayWithoutATouchTakesNoDragSample) {
  Vector3 finger = mainCamera().WorldToScreenPoint(ann->transform()->position() + Vector3(0, 1, 0));
  ann->ActionDown(finger);
  // Five pixels would clamp to a sample of 1 in a real drag. The movement is read from the touch
  // and not from this argument, so nothing is added.
  ann->ActionStay(finger + Vector3(5, 0, 0));
  EXPECT_EQ(0u, ann->m_HorizontalValues.Count());
  EXPECT_NEAR(0.1f, ann->m_DragLayerWeight, 1e-6f) << "the layer still rises";
}

TEST_F(CharacterBehaviourTest, DragSamplesKeepTheLastTenAndAnEmptyListHasMeanZero) {
  DragSamples<10> samples;
  EXPECT_EQ(0, samples.Mean());
  // Twelve values into ten places: 1 and 2 drop out, oldest first, and 3 to 12 add up to 75, a
  // mean of 7.5.
  for (int i = 1; i <= 12; ++i) samples.Add(static_cast<float>(i));
  EXPECT_EQ(10u, samples.Count());
  EXPECT_EQ(3, samples[0]);
  EXPECT_EQ(12, samples[9]);
  EXPECT_EQ(7.5f, samples.Mean());
  // Zeroing overwrites the values but keeps the count, so the list is not empty afterwards.
  samples.Zero();
  EXPECT_EQ(10u, samples.Count());
  EXPECT_EQ(0, samples.Mean());
}

TEST_F(CharacterBehaviourTest, TheAnimatorRunsWhileAStateIsSetOrALayerWeighs) {
  ann->RecalculateAnimator(false);
  EXPECT_FALSE(body().enabled());
  ann->RecalculateAnimator(true);
  EXPECT_TRUE(body().enabled());
  // A weight on this layer keeps the animator on even when the caller passes false; the same call
  // with a weight on layer 4 alone lets it go off.
  body().SetLayerWeight(2, 0.5f);
  ann->RecalculateAnimator(false);
  EXPECT_TRUE(body().enabled());
  body().SetLayerWeight(2, 0);
  body().SetLayerWeight(4, 1);  // the hands' layers do not count
  ann->RecalculateAnimator(false);
  EXPECT_FALSE(body().enabled());
  // This case comes last because the state name stays set even for a value of false, and from then
  // on it holds the animator on, which would hide the cases above.
  ann->SetAnimatorState("SkateRide", false);
  EXPECT_TRUE(body().enabled()) << "once a state was set, whatever its value";
  EXPECT_EQ("SkateRide", ann->m_AnimationStateName);
}

TEST_F(CharacterBehaviourTest, ADelayedNeutralFaceEndsTheSoundAtOnceAndShowsAfterThreeTenths) {
  // The fast form takes effect within the call. The plain form used further down silences the old
  // sound at once but changes the face 0.3 s later.
  ann->PlayFacialExpressionFast(ExpressionType::Mad, Engine::Color::clear);
  EXPECT_TRUE(ann->IsPlayingSound());
  EXPECT_EQ(std::vector<std::string>{"MadSound"}, Played());
  EXPECT_TRUE(mouth().GetCurrentAnimatorStateInfo(0).IsName("Mad"));

  ann->PlayFacialExpression(ExpressionType::Neutral, Engine::Color::clear);
  EXPECT_FALSE(ann->IsPlayingSound());
  // 0.26 s is short of the 0.3 s delay and 0.32 s is past it. Clips last at least 0.5 s, so the
  // change comes from the request and not from the end of the Mad clip.
  StepSeconds(0.26f);
  EXPECT_EQ(ExpressionType::Mad, ann->m_CurrentEmotion);
  StepSeconds(0.06f);
  EXPECT_EQ(ExpressionType::Neutral, ann->m_CurrentEmotion);
  EXPECT_TRUE(mouth().GetCurrentAnimatorStateInfo(0).IsName("Neutral"));
  EXPECT_EQ(std::vector<std::string>{"MadSound"}, Played()) << "a neutral face is silent";
}

TEST_F(CharacterBehaviourTest, AnExpressionLastsAsLongAsItsSoundAndItsListsGiveTheirClipsInTurn) {
  // Smile now has two clips. Three plays take the first, the second and the first again, which
  // shows the turn wrapping round.
  ann->m_EmotionSound[static_cast<size_t>(ExpressionType::Smile)].m_Sounds.emplace_back(
      expressionClips[static_cast<size_t>(ExpressionType::Laugh)]);
  ann->PlayFacialExpression(ExpressionType::Smile, Engine::Color::clear);
  // Past the 0.3 s delay; the clip then runs until about 0.9 s, and the next wait ends at 0.92 s.
  StepSeconds(0.32f);
  EXPECT_EQ(ExpressionType::Smile, ann->m_CurrentEmotion);
  EXPECT_TRUE(ann->IsPlayingSound());
  StepSeconds(0.6f);  // the smile's clip lasts 0.6 s
  EXPECT_EQ(ExpressionType::Neutral, ann->m_CurrentEmotion);
  EXPECT_FALSE(ann->IsPlayingSound()) << "the sound object went with its clip";
  ann->PlayFacialExpressionFast(ExpressionType::Smile, Engine::Color::clear);
  ann->PlayFacialExpressionFast(ExpressionType::Smile, Engine::Color::clear);
  EXPECT_EQ((std::vector<std::string>{"SmileSound", "LaughSound", "SmileSound"}), Played());
}

TEST_F(CharacterBehaviourTest, EatingTintsTheMouthParticlesForOneSecond) {
  Engine::ParticleSystem& crumbs = *ann->m_MouthParticle;
  const Engine::Color jam(0.8f, 0.1f, 0.2f, 1);
  ann->PlayFacialExpressionFast(ExpressionType::Eat, jam);
  EXPECT_TRUE(crumbs.isEmitting());
  EXPECT_EQ(jam, crumbs.main.startColor.color());
  StepSeconds(1.02f);
  EXPECT_FALSE(crumbs.isEmitting());

  // The plain form adds its 0.3 s delay, so the second of crumbs ends at 1.3 s, just before the
  // 1.32 s reached here.
  ann->PlayFacialExpression(ExpressionType::Eat, Engine::Color::clear);
  StepSeconds(0.32f);
  EXPECT_TRUE(crumbs.isEmitting());
  EXPECT_EQ(jam, crumbs.main.startColor.color()) << "the zero colour keeps the tint";
  StepSeconds(1);
  EXPECT_FALSE(crumbs.isEmitting());
}

TEST_F(CharacterBehaviourTest, AMissingClipOrListOrMouthSpriteIsLoggedAndTheFaceStillShows) {
  ann->m_EmotionSound[static_cast<size_t>(ExpressionType::Wow)].m_Sounds.clear();
  ann->PlayFacialExpressionFast(ExpressionType::Wow, Engine::Color::clear);
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Warning, "no sound on Ann type Wow"));
  EXPECT_EQ(ExpressionType::Wow, ann->m_CurrentEmotion);
  EXPECT_TRUE(mouth().GetCurrentAnimatorStateInfo(0).IsName("Wow"));
  EXPECT_FALSE(ann->IsPlayingSound());

  ExpectConsoleError("Ann has no sound list for Drink");
  // Lists are found by the expression's number, and with two left Drink's number is past the end.
  // That logs an error where an empty list logs a warning; both still show the face.
  ann->m_EmotionSound.resize(2);
  ann->PlayFacialExpressionFast(ExpressionType::Drink, Engine::Color::clear);
  EXPECT_TRUE(mouth().GetCurrentAnimatorStateInfo(0).IsName("Drink"));

  auto* lips = ann->m_EmotionsPlayer->GetComponent<CharacterMouth>();
  lips->SetMouthSprite(2);
  EXPECT_EQ(mouthSprites[2], lips->m_Renderer->sprite());
  // This mouth has no character yet, so the sprite request is dropped and its renderer stays
  // empty.
  auto* early = GameObject::Create("EarlyMouth")->AddComponent<CharacterMouth>();
  early->gameObject()->AddComponent<Engine::SpriteRenderer>();
  early->SetMouthSprite(1);  // an event before a character's start-up names its character
  EXPECT_EQ(nullptr, early->gameObject()->GetComponent<Engine::SpriteRenderer>()->sprite());
  ExpectConsoleError("Ann has no mouth sprite 8");
  // Eight sprites make 0 to 7 valid, so 8 is the first number out of range. The sprite shown
  // before is kept.
  lips->SetMouthSprite(8);
  EXPECT_EQ(mouthSprites[2], lips->m_Renderer->sprite());
}

TEST_F(CharacterBehaviourTest, TheEyesCloseForOneAndAHalfSecondsAndJumpsSoundLikeATrampoline) {
  ann->CloseEyesOneTime();
  EXPECT_TRUE(eyes().GetBool("Close"));
  // The eyes reopen at 1.5 s: 1.4 s is before that and 1.52 s after it.
  StepSeconds(1.4f);
  EXPECT_TRUE(eyes().GetBool("Close"));
  StepSeconds(0.12f);
  EXPECT_FALSE(eyes().GetBool("Close"));

  // The method is reached by its name with an int32_t argument. Either clip may come, but six
  // messages must give exactly six plays.
  for (int i = 0; i < 6; ++i) ann->gameObject()->SendMessage("JumpSound", int32_t{0});
  for (const std::string& clip : Played()) EXPECT_TRUE(clip == "Trampoline" || clip == "Trampoline2") << clip;
  EXPECT_EQ(6u, Played().size());
}

}  // namespace
}  // namespace GameTesting
