/*
 * Checks sport toys: a basketball hoop, a glove, a spinning hoop, a jump rope, a trampoline, a
 * skateboard and a puck. Most tests skip the finger and call the press, trigger and release
 * methods directly, in the order a real drag would cause them, then step time for flights, falls
 * and tweens. Sounds, animator flags, parents and registered events show the outcome. The animated
 * toys share one small controller owned by the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/CharacterTrigger.hpp"
#include "game/InertableObject.hpp"
#include "game/ObjectBottom.hpp"
#include "game/Snapper.hpp"
#include "game/props/BacketBall.hpp"
#include "game/props/BaseBallGlove.hpp"
#include "game/props/Circle.hpp"
#include "game/props/JumpRopeHolder.hpp"
#include "game/props/RopeJump.hpp"
#include "game/props/RotateOnGroundHockey.hpp"
#include "game/props/SelfAnimating.hpp"
#include "game/props/SkateRide.hpp"
#include "game/props/Trampoline.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// Height of the ground's top; start heights and landing checks are written relative to it.
constexpr float kGround = 1;

// One controller serves several toys: the spinning hoop uses InHands, the rope OnGround and the
// trampoline Jumping. The tests read these flags and not the state, so a single state is enough.
constexpr std::string_view kToyController = R"({
  "parameters": [{"name": "InHands", "type": "Bool"}, {"name": "OnGround", "type": "Bool"},
                 {"name": "Jumping", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Rest"}]}]})";

// Floor 0 with its ground's top at y 1.
class SportPropsTest : public CharacterPropsTest {
 protected:
  void SetUp() override {
    CharacterPropsTest::SetUp();
    ground = MakeGround("Ground", -20, 20, kGround);
    toys = Engine::AnimatorController::Parse(std::string(kToyController), "Toys");
  }
  // The animator gets a raw pointer to the controller, so the fixture's shared pointer has to stay
  // alive as long as the toy is in use.
  Engine::Animator* Animated(Engine::Component* c) {
    auto* animator = c->gameObject()->AddComponent<Engine::Animator>();
    animator->set_runtimeAnimatorController(toys.get());
    return animator;
  }
  // A sprite `pixels` wide at 100 pixels per unit, on its own object or on a child.
  static void Sprite(GameObject* object, float pixels, bool onChild) {
    // The width in units is pixels / 100, so 58 pixels make 0.58. No texture is given, because the
    // size alone matters here.
    GameObject* view = onChild ? GameObject::Create("View", object->transform()) : object;
    view->AddComponent<Engine::SpriteRenderer>()->set_sprite(
        Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, pixels, 10), {0.5f, 0.5f}, 100));
  }
  // Offers the pressed item to the trigger and lets go of it there, without a finger.
  static void GiveTo(MountRefactor* item, CharacterTrigger* trigger) {
    // The order matters: the item is moved and pressed before the trigger sees it enter, and the
    // release that follows completes the hand-over.
    item->transform()->set_position(trigger->transform()->position());
    item->SetPressed(true);
    trigger->OnTriggerEnter2D(item->GetComponent<Engine::Collider2D>());
    item->ActionUp({});
  }
  // A character's trigger at the path taking the types.
  static CharacterTrigger* TriggerOf(Character* c, std::string_view path, std::vector<MountType> types) {
    // The path must exist under the character, since the result of Find is used without a check.
    GameObject* part = c->transform()->Find(path)->gameObject();
    part->AddComponent<ObjectBottom>();
    auto* trigger = part->AddComponent<CharacterTrigger>();
    trigger->m_AvailableTypes = std::move(types);
    trigger->m_CanOrder = false;
    return trigger;
  }

  GameObject* ground = nullptr;
  std::shared_ptr<Engine::AnimatorController> toys;
};

TEST_F(SportPropsTest, OnlyABallNarrowerThanTheRingFitsTheHoop) {
  struct Case {
    float width;
    bool onChild;
    bool fits;
  };
  // The limit lies above 0.58 and no higher than 0.60 units, as a ball of exactly 0.60 is refused.
  // The second case shows that a sprite on a child is measured too.
  for (Case c : {Case{58, false, true}, Case{58, true, true}, Case{60, false, false}}) {
    auto* ball = MakeObject<GravityObject>("Ball", {0, 3, 0});
    Sprite(ball->gameObject(), c.width, c.onChild);
    EXPECT_EQ(c.fits, BacketBall::Fits(*ball)) << c.width << " pixels";
  }
  EXPECT_FALSE(BacketBall::Fits(*MakeObject<GravityObject>("Plain", {0, 3, 0}))) << "no sprite, no fit";
}

TEST_F(SportPropsTest, ABallReleasedOverTheHoopFliesIntoTheNetAndDropsThroughAsTheNetBounces) {
  GameObject* hoop = GameObject::Create("Hoop", scene().floors[0]->transform());
  // Kept inactive while it is being built, so that the catcher starts up when its target, basket
  // and net are already in place.
  hoop->SetActive(false);
  hoop->transform()->set_position({0, 5, 0});
  // Half a unit under the hoop's centre at y 5, which puts the end of the ball's flight at y 4.5.
  GameObject::Create("Target", hoop->transform())->transform()->set_localPosition({0, -0.5f, 0});
  GameObject* basket = GameObject::Create("Basketball2", hoop->transform());
  GameObject* net = GameObject::Create("BasketballNet", basket->transform());
  // Both tweens start disabled, so finding them enabled later shows that the catch set off the
  // bounce.
  for (GameObject* part : {basket, net}) part->AddComponent<TweenScale>()->set_enabled(false);
  auto* catcher = hoop->AddComponent<BacketBall>();
  hoop->SetActive(true);
  auto* ball = MakeObject<GravityObject>("Ball", {0.2f, 5, 0});
  Sprite(ball->gameObject(), 40, false);
  Step();

  ball->SetPressed(true);
  // The trigger is told by hand while the ball is pressed, which makes this ball the catcher's
  // target; the release then starts the flight.
  catcher->OnTriggerEnter2D(ball->GetComponent<Engine::Collider2D>());
  EXPECT_EQ(ball, catcher->m_TargetBall.get());
  ball->ActionUp({});
  EXPECT_FALSE(ball->m_UseGravity) << "it flies, not falls";
  StepSeconds(0.42f);
  // Gravity is already back on by now and the ball may have begun to fall, hence the wide
  // tolerance of 0.1.
  EXPECT_NEAR(4.5f, ball->transform()->position().y, 0.1f);
  EXPECT_EQ("BallIn", OneShots().back());
  EXPECT_TRUE(ball->m_UseGravity);
  EXPECT_TRUE(net->GetComponent<TweenScale>()->enabled());
  EXPECT_TRUE(basket->GetComponent<TweenScale>()->enabled());
  // The second sound follows the catch a little later, so it must be the latest one only after
  // this wait.
  StepSeconds(0.2f);
  EXPECT_EQ("Ball3", OneShots().back());
  // Time enough to fall from the net at y 4.5 to the ground at y 1.
  StepSeconds(2);
  EXPECT_NEAR(kGround, ball->transform()->position().y, 1e-3f) << "it dropped through";

  auto* other = MakeObject<GravityObject>("Other", {0.2f, 5, 0});
  Sprite(other->gameObject(), 40, false);
  Step();
  other->SetPressed(true);
  catcher->OnTriggerEnter2D(other->GetComponent<Engine::Collider2D>());
  // No collider is passed, so the handler has to drop its target without looking at what left.
  catcher->OnTriggerExit2D(nullptr);
  EXPECT_FALSE(other->IsKeyExists(ActionType::Up, hoop)) << "a leaving collider takes the event off the ball";
}

TEST_F(SportPropsTest, TheGloveIsMirroredOnBothAxesOnTheLeftHandAndOnlyInYOnTheRight) {
  Character* kid = MakeCharacter("Kid", {0, kGround, 0});
  CharacterTrigger* left = TriggerOf(kid, Character::kLeftHand, {MountType::LeftHand});
  // The right hand takes the left-hand type on purpose, so that the same glove can be mounted on
  // both sides.
  CharacterTrigger* right = TriggerOf(kid, Character::kRightHand, {MountType::LeftHand});
  auto* glove = MakeStanding<BaseBallGlove>("Glove", {-4, kGround + 0.5f, 0});
  glove->m_Type = MountType::LeftHand;
  glove->m_Rotation = {0, 0, 30};
  glove->m_Scale = {0.2f, 0.3f, 1};
  glove->m_Position = {0.1f, 0.2f, 0.3f};
  glove->m_CanUnmount = false;
  Step();
  struct Case {
    CharacterTrigger* hand;
    Vector3 scale;
    Vector3 position;
    float angle;
  };
  // The glove's own pose is scale (0.2, 0.3, 1), position (0.1, 0.2, 0.3) and 30 degrees. The left
  // hand negates x and y of the scale and all of the position but keeps the angle. The right hand
  // leaves x alone, negates the rest of the position and y of the scale, and turns the angle to
  // -30, read back as 330.
  for (Case c : {Case{left, {-0.2f, -0.3f, 1}, {-0.1f, -0.2f, -0.3f}, 30},
                 Case{right, {0.2f, -0.3f, 1}, {0.1f, -0.2f, -0.3f}, 330}}) {
    // The second case mounts straight from the left hand to the right, so the pose must be worked
    // out from the glove's fields and not from its present transform; otherwise the signs would
    // add up.
    glove->ApplyMountVisual(c.hand);
    EXPECT_TRUE(glove->m_IsMounted);
    EXPECT_EQ(c.hand, glove->m_Trigger.get());
    EXPECT_EQ(c.scale, glove->transform()->localScale()) << c.hand->gameObject()->name();
    EXPECT_EQ(c.position, glove->transform()->localPosition());
    EXPECT_NEAR(c.angle, glove->transform()->localEulerAngles().z, 1e-3f);
    EXPECT_TRUE(glove->GetComponent<Engine::Collider2D>()->enabled()) << "its colliders stay as they are";
  }
}

TEST_F(SportPropsTest, AHeldToyAnimatesUnderTheBodyAndTheHoopLandsSquashedAndIsFullSizeWhenPicked) {
  Character* kid = MakeCharacter("Kid", {0, kGround, 0});
  CharacterTrigger* body = TriggerOf(kid, Character::kBodyTrigger, {MountType::Body});
  auto* hoop = MakeStanding<Circle>("Hoop", {-4, kGround + 2, 0});
  hoop->m_Type = MountType::Body;
  // Makes holding the hoop lock the character's animation as well, which the checks on
  // m_LockedAnimation rely on.
  hoop->m_LockAnimation = true;
  Engine::Animator* animator = Animated(hoop);
  auto* spin = hoop->gameObject()->AddComponent<Engine::AudioSource>();
  // The source must be silent at the start, so that isPlaying can tell whether being held started
  // the spin.
  spin->playOnAwake = false;
  spin->clip = scene().clips[static_cast<size_t>(SoundType::CircleSpin)];
  Step();
  EXPECT_FALSE(animator->enabled()) << "its animator runs only while held";
  hoop->ApplyGravity(true);
  // Long enough to fall the 2 units from its start to the ground, where its height shrinks to 0.6.
  StepSeconds(1);
  EXPECT_EQ(Vector3(1, 0.6f, 1), hoop->transform()->localScale()) << "landed squashed";

  GiveTo(hoop, body);
  // The hoop hangs under the body part and not loose in the scene, so it follows the character's
  // movement.
  EXPECT_EQ(kid->transform()->Find("Body1"), hoop->transform()->parent());
  EXPECT_TRUE(animator->enabled());
  EXPECT_TRUE(animator->GetBool("InHands"));
  EXPECT_TRUE(kid->m_LockedAnimation);
  EXPECT_TRUE(spin->isPlaying());
  // Letting go must undo all that holding did: the animator, its flag, the character's lock and
  // the sound.
  body->ReleaseObject(hoop, false);
  EXPECT_FALSE(animator->enabled());
  EXPECT_FALSE(animator->GetBool("InHands"));
  EXPECT_FALSE(kid->m_LockedAnimation);
  EXPECT_FALSE(spin->isPlaying());
  // Squashed by hand, as the hoop has not landed again since its release; without this the press
  // would have nothing to restore.
  hoop->transform()->set_localScale({1, 0.6f, 1});
  hoop->ActionDown({});
  EXPECT_EQ(Vector3::one, hoop->transform()->localScale()) << "full size when picked up";
}

TEST_F(SportPropsTest, TheRopeKnowsWhenItLiesOnTheGroundAndItsHookReachesTwoUnits) {
  auto* rope = MakeStanding<RopeJump>("Rope", {-4, kGround + 2, 0});
  Engine::Animator* animator = Animated(rope);
  // Both particle children are created by name and hidden, before the rope gets its first step.
  for (const char* name : {"Particle1", "Particle2"}) GameObject::Create(name, rope->transform())->SetActive(false);
  rope->gameObject()->AddComponent<Snapper>();
  auto* hook = MakeObject<JumpRopeHolder>("Hook", {4, 4, 0});
  Step();
  // The landing sets the OnGround flag and the next press clears it, so the flag follows both
  // ways.
  rope->ApplyGravity(false);
  StepSeconds(1);
  EXPECT_TRUE(animator->GetBool("OnGround"));
  rope->ActionDown({});
  EXPECT_FALSE(animator->GetBool("OnGround"));
  // The hook is handed the rope's snapper, yet the event is stored on the rope itself, to run on
  // its release.
  hook->AddSnappEvent(rope->GetComponent<Snapper>());
  ASSERT_EQ(1u, rope->m_ExtraUpEvent.size());
  EXPECT_EQ(JumpRopeHolder::kReach, rope->m_ExtraUpEvent.front().second.m_Distance);
}

TEST_F(SportPropsTest, TheTrampolineRefusesALockedCharacterAndAJumperJumpsUntilTouched) {
  Character* kid = MakeCharacter("Kid", {-4, kGround, 0});
  auto* snapper = kid->gameObject()->AddComponent<Snapper>();
  kid->gameObject()->set_tag("Player");
  auto* trampoline = MakeObject<Trampoline>("Trampoline", {0, kGround + 0.5f, 0});
  // The character carries this tag too; without the match it would not be a candidate, and the
  // refusal below would prove nothing about the lock.
  trampoline->m_SnapTags = {"Player"};
  trampoline->m_CanOrder = false;
  Engine::Animator* animator = Animated(trampoline);
  std::vector<GameObject*> particles;
  for (const char* name : {"Particle1", "Particle2"}) {
    particles.push_back(GameObject::Create(name, trampoline->transform()));
    particles.back()->SetActive(false);
  }
  Step();

  kid->m_LockedAnimation = true;
  kid->SetPressed(true);
  // The overlap is reported by hand, so the character does not have to be dragged over from x -4.
  trampoline->OnOverlapEnter(kid->GetComponent<Engine::Collider2D>());
  kid->ActionUp({});
  EXPECT_FALSE(trampoline->m_HoldingObject) << "a locked character is refused";
  kid->m_LockedAnimation = false;

  kid->SetPressed(true);
  trampoline->OnOverlapEnter(kid->GetComponent<Engine::Collider2D>());
  // Exactly one release event, so the refused attempt before it left none behind.
  ASSERT_EQ(1u, snapper->EventsOf(ActionType::Up).size());
  EXPECT_EQ(Trampoline::kSnapReach, snapper->EventsOf(ActionType::Up).front().second.m_Distance);
  // The release is what seats the jumper: it becomes a child of the trampoline, its animation is
  // locked, and the jumping flag and particles go on together.
  kid->ActionUp({});
  EXPECT_TRUE(trampoline->m_HoldingObject);
  EXPECT_TRUE(trampoline->m_Animating);
  EXPECT_TRUE(kid->m_LockedAnimation);
  EXPECT_TRUE(animator->GetBool("Jumping"));
  for (GameObject* p : particles) EXPECT_TRUE(p->activeSelf());
  EXPECT_EQ(trampoline->transform(), kid->transform()->parent());

  Character* other = MakeCharacter("Other", {4, kGround, 0});
  other->gameObject()->AddComponent<Snapper>();
  other->gameObject()->set_tag("Player");
  Step();
  other->SetPressed(true);
  trampoline->OnOverlapEnter(other->GetComponent<Engine::Collider2D>());
  // The newcomer gets no release event while the place is taken, so letting it go here could not
  // seat it.
  EXPECT_TRUE(other->m_ExtraUpEvent.empty()) << "one jumper at a time";

  // A press on the jumper ends the jump and has to undo each effect of the seating.
  kid->ActionDown({});
  EXPECT_FALSE(trampoline->m_Animating);
  EXPECT_FALSE(trampoline->m_HoldingObject);
  EXPECT_FALSE(kid->m_LockedAnimation);
  EXPECT_FALSE(animator->GetBool("Jumping"));
  for (GameObject* p : particles) EXPECT_FALSE(p->activeSelf());
  // The press event must be removed as well, or the next touch of the character would call the
  // trampoline again.
  EXPECT_FALSE(kid->IsKeyExists(ActionType::Down, trampoline->gameObject()));
}

TEST_F(SportPropsTest, TheSkateboardsRidePosesItsRiderAndSpraysWhileItGlides) {
  Character* kid = MakeCharacter("Kid", {-4, kGround, 0});
  auto* snapper = kid->gameObject()->AddComponent<Snapper>();
  auto* board = MakeStanding<InertableObject>("Skate", {0, kGround + 0.5f, 0});
  // The seat and the ride sit on the board's own object, so the ride can find both the rider and
  // the moving body there.
  auto* seat = board->gameObject()->AddComponent<AnimationSnapper>();
  auto* ride = board->gameObject()->AddComponent<SkateRide>();
  auto* spray = GameObject::Create("Particle2", board->transform())->AddComponent<Engine::ParticleSystem>();
  // Off at the start, so that emission seen later comes from the ride.
  spray->emission.enabled = false;
  Step();
  ride->ActionUp({});
  EXPECT_FALSE(board->m_StartRide) << "no rider, no ride";
  // Seats the rider directly, without a drag; the same release that did nothing before now fills
  // in the board's ride callbacks.
  seat->SnapDelegate(snapper, false);
  ride->ActionUp({});
  ASSERT_TRUE(board->m_StartRide);
  // Called by hand in place of a push, so the test does not depend on how the board glides.
  board->m_StartRide();
  EXPECT_EQ("SkateRide", kid->m_AnimationStateName);
  EXPECT_TRUE(kid->m_AnimationStateValue);
  EXPECT_TRUE(spray->emission.enabled);
  board->m_StopRide();
  // Stopping clears the value of the rider's animation state, and the spray must end with it.
  EXPECT_FALSE(kid->m_AnimationStateValue);
  EXPECT_FALSE(spray->emission.enabled);
}

TEST_F(SportPropsTest, ThePuckLandsFlatExceptOnTheGroundsOfItsMask) {
  constexpr int32_t kIceLayer = 9;
  // The ice top is at y 2 and spans x 5 to 15, above the ground that runs beneath it, so a puck
  // dropped at x 10 meets the ice first.
  GameObject* ice = MakeGround("Ice", 5, 15, kGround + 1);
  ice->set_layer(kIceLayer);
  struct Case {
    float x;
    bool flat;
  };
  for (Case c : {Case{-5, true}, Case{10, false}}) {
    auto* puck = MakeStanding<GravityObject>("Puck", {c.x, kGround + 3, 0});
    // The puck can land on both layers; the mask below holds the ice alone and decides where the
    // tilt is kept.
    puck->m_Mask = (1 << kGroundLayer) | (1 << kIceLayer);
    // The tilt tells the cases apart: at x -5 it must turn to 0 on the ground, while at x 10 it
    // must still be 40 on the ice.
    puck->transform()->set_eulerAngles({0, 0, 40});
    auto* hockey = puck->gameObject()->AddComponent<RotateOnGroundHockey>();
    hockey->m_LayerMask = 1 << kIceLayer;
    Step();
    puck->ApplyGravity(false);
    StepSeconds(1.5f);
    EXPECT_NEAR(c.flat ? 0 : 40, puck->transform()->eulerAngles().z, 1e-3f) << "at x " << c.x;
  }
}

}  // namespace
}  // namespace GameTesting
