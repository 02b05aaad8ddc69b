/*
 * Puts items on a character's head, hands, body, neck and feet and takes them off again, checking
 * that item, trigger and character agree. An item is offered by a real drag (GiveTo) or by direct
 * calls (Hand); letting go over the trigger mounts it, which parents it to the trigger or to a
 * part the item picks. Two records must match: m_IsMounted on the item and m_MountedObject on the
 * trigger, which names the latest item, so a head can wear more than it tracks. Triggers and items
 * need a frame for their start-up before they are used.
 */
#include "game/CharacterTrigger.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/console/CaptureSink.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/AnimatingMount.hpp"
#include "game/AnimationSnapper.hpp"
#include "game/ArmsUpMount.hpp"
#include "game/BeardMount.hpp"
#include "game/CharacterTriggerBody.hpp"
#include "game/CharacterTriggerHand.hpp"
#include "game/GlassesMount.hpp"
#include "game/HatTrigger.hpp"
#include "game/JeweleryMount.hpp"
#include "game/MountRefactor.hpp"
#include "game/MountToOtherHand.hpp"
#include "game/ObjectBottom.hpp"
#include "game/ShoeMount.hpp"
#include "game/ShoeTrigger.hpp"
#include "game/Snapper.hpp"
#include "tests/game/CharacterTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Lines = std::vector<std::string>;

// The path runs from the character's own transform down to the head bone, which is itself the hat
// trigger; the eyes, mouth and beard places are looked up beneath it.
constexpr std::string_view kHead = "Body1/Spine1/Spine2/Spine3/Head 1";
constexpr int32_t kIgnoreRaycastLayer = 2;

// Floor 0 with its ground's top at y 1 and a character standing at x 0 whose head takes hats and
// glasses, hands what is held in them and body what is worn on it; each trigger is a kinematic
// body's, 0.3 wide at the character's scale, and unordered.
class CharacterTriggerTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    MakeGround("Ground", -20, 20, 1);
    kid = MakeCharacter("Kid", {0, 1, 0});
    Transform* own = kid->transform();
    head = Trigger<HatTrigger>(own->Find(kHead), {0, 0.5f, 0}, {MountType::Hat, MountType::Glasses});
    // A part the template already has is left alone, so the lookups by name do not meet two
    // children of one name.
    for (const char* part : {"Eyes", "EyesOpen", "BeardParent"}) {
      Transform* child = own->Find(kHead)->Find(part);
      if (!child) child = GameObject::Create(part, head->transform())->transform();
    }
    // Differs on purpose from the 0.1 height that items carry in m_Position, so a test can tell
    // which of the two placed the glasses.
    own->Find(kHead)->Find("EyesOpen")->set_localPosition({0, 0.04f, 0});
    right = Trigger<CharacterTriggerHand>(own->Find(Character::kRightHand), {0.12f, 0.3f, 0},
                                          {MountType::RightHand, MountType::Instrument});
    left = Trigger<CharacterTriggerHand>(own->Find(Character::kLeftHand), {-0.12f, 0.3f, 0}, {MountType::LeftHand});
    body = Trigger<CharacterTriggerBody>(own->Find(Character::kBodyTrigger), {0, 0.25f, 0}, {MountType::Body});
    // The sprite that an arms-up item flips; it has to be a child of the right trigger with
    // exactly this name.
    GameObject::Create("Hand", right->transform())->AddComponent<Engine::SpriteRenderer>();
    // This frame runs the start-ups, and the character joins the triggers it finds then. A trigger
    // added later, such as the feet or the neck below, needs its m_Parent set by hand.
    Step();
  }
  // Turns a bone into a trigger of type T. The collider, body and ObjectBottom go on before T, and
  // T's types and ordering are set before a frame runs.
  template <class T>
  T* Trigger(Transform* part, Vector3 local, std::vector<MountType> types) {
    part->set_localPosition(local);
    auto* collider = part->gameObject()->AddComponent<Engine::BoxCollider2D>();
    collider->set_isTrigger(true);
    collider->set_size({0.3f, 0.3f});
    part->gameObject()->AddComponent<Engine::Rigidbody2D>()->set_bodyType(Engine::RigidbodyType2D::Kinematic);
    part->gameObject()->AddComponent<ObjectBottom>();
    part->gameObject()->set_layer(kIgnoreRaycastLayer);  // touches find what the character wears
    T* trigger = part->gameObject()->AddComponent<T>();
    trigger->m_AvailableTypes = std::move(types);
    trigger->m_CanOrder = false;  // a bone keeps its place
    return trigger;
  }
  template <class T = MountRefactor>
  T* Item(const std::string& name, MountType type, float x) {
    // An item standing on the ground's top at 1 has its position at 1.5, which is the height the
    // tests expect after a fall. m_Position and m_Scale are the local pose it takes once worn.
    T* item = MakeStanding<T>(name, {x, 1.5f, 0});
    item->m_Type = type;
    item->m_Scale = {0.25f, 0.25f, 0.25f};
    item->m_Position = {0, 0.1f, -0.01f};  // in front of the wearer
    return item;
  }
  // The item dragged from where it stands and let go 0.4 below the trigger (it rides 0.4 above the
  // finger).
  void GiveTo(MountRefactor* item, CharacterTrigger* trigger) {
    DragWorld({item->transform()->position(), trigger->transform()->position() - Vector3(0, 0.4f, 0)}, 20,
              mainCamera());
  }
  // Offers a pressed item standing on the trigger and lets go of it, without a finger.
  static void Hand(MountRefactor* item, CharacterTrigger* trigger) {
    // The order follows a real gesture: press, overlap, let go. Entering the trigger leaves an Up
    // action on the item, keyed by the trigger's object, and ActionUp carries it out; letting go
    // before the offer would mount nothing.
    item->transform()->set_position(trigger->transform()->position());
    item->SetPressed(true);
    trigger->OnTriggerEnter2D(item->GetComponent<Engine::Collider2D>());
    item->ActionUp({});
  }

  Character* kid = nullptr;
  HatTrigger* head = nullptr;
  CharacterTriggerHand* right = nullptr;
  CharacterTriggerHand* left = nullptr;
  CharacterTriggerBody* body = nullptr;
};

TEST_F(CharacterTriggerTest, TheCharactersStartUpJoinsItsTriggersAndTheHandsTheirLayers) {
  for (CharacterTrigger* trigger : std::vector<CharacterTrigger*>{head, right, left, body})
    EXPECT_EQ(kid, trigger->m_Parent.get()) << trigger->name();
  EXPECT_EQ(right, kid->m_RightTrigger.get());
  EXPECT_EQ(left, kid->m_LeftTrigger.get());
  EXPECT_EQ(body, kid->m_BodyTrigger.get());
  // These numbers are not the animator layers that show the reach: the right hand's weight appears
  // in layer 4 and the left's in layer 5.
  EXPECT_EQ(2, right->m_HandLayer);
  EXPECT_EQ(3, left->m_HandLayer);
  EXPECT_EQ(0, head->m_HandLayer);
}

TEST_F(CharacterTriggerTest, AHatOfferedToAHattedHeadReplacesItAndGlassesGoBesideIt) {
  auto* first = Item("Cap", MountType::Hat, -6);
  auto* second = Item("Crown", MountType::Hat, -4);
  auto* glasses = Item<GlassesMount>("Glasses", MountType::Glasses, -2);
  // A tilt of its own gives the reset something to undo when the cap is replaced.
  first->m_Rotation = {0, 0, 20};
  // The items start up here, before the first of them is dragged.
  Step();
  GiveTo(first, head);
  ASSERT_TRUE(first->m_IsMounted);
  EXPECT_EQ(head->transform(), first->transform()->parent());
  EXPECT_EQ(first, head->m_MountedObject.get());
  EXPECT_EQ(head, first->m_Trigger.get());
  EXPECT_EQ(Vector3(0, 0.1f, -0.01f), first->transform()->localPosition());
  EXPECT_FALSE(first->m_UseGravity || first->m_CanOrder);
  EXPECT_EQ("WearClothes", OneShots().back()) << "the head's wear sound";

  Vector3 worn = first->transform()->position();
  // The new hat pushes the old one off without a call to release it. The old one ends with no
  // parent, whereas ReleaseObject hands an item to the floor's transform.
  GiveTo(second, head);
  EXPECT_EQ(second, head->m_MountedObject.get());
  EXPECT_FALSE(first->m_IsMounted);
  EXPECT_EQ(nullptr, first->transform()->parent()) << "detached";
  EXPECT_NEAR(0, first->transform()->localEulerAngles().z, 1e-3f) << "reset";
  EXPECT_TRUE(first->m_UseGravity && first->m_CanOrder);
  StepSeconds(0.1f);
  EXPECT_GT(first->transform()->position().y, 1.5f) << "on its way down from " << worn.y;
  StepSeconds(0.2f);
  EXPECT_NEAR(1.5f, first->transform()->position().y, 1e-3f) << "on the ground below the character";
  EXPECT_NEAR(worn.x, first->transform()->position().x, 1e-3f);
  EXPECT_EQ("Drop", OneShots().back()) << "it falls with its drop sound";

  // Glasses do not conflict with a hat, so both stay worn, but m_MountedObject moves on to the
  // glasses. The hat's own m_IsMounted is then what still tells that it is worn.
  GiveTo(glasses, head);
  EXPECT_EQ(head->transform(), second->transform()->parent()) << "the hat stays";
  EXPECT_TRUE(second->m_IsMounted);
  EXPECT_EQ(glasses, head->m_MountedObject.get());
  EXPECT_EQ(head->transform()->Find("Eyes"), glasses->transform()->parent());
  // The glasses hang under Eyes but take their height from EyesOpen, 0.04, in place of the 0.1 in
  // their m_Position.
  EXPECT_NEAR(0.04f, glasses->transform()->localPosition().y, 1e-5f) << "at the open eyes' height";
}

TEST_F(CharacterTriggerTest, ABodyItemEmptiesBothHandsAndAHandItemTheBody) {
  auto* ball = Item("Ball", MountType::RightHand, -6);
  auto* flower = Item("Flower", MountType::LeftHand, -4);
  auto* cape = Item("Cape", MountType::Body, -2);
  auto* drum = Item("Drum", MountType::RightHand, 4);
  Step();
  // The hands do not exclude each other: the ball stays when the flower arrives. A body item
  // excludes both, and one hand item is enough to drive the body item off.
  Hand(ball, right);
  Hand(flower, left);
  ASSERT_TRUE(ball->m_IsMounted && flower->m_IsMounted);
  Hand(cape, body);
  EXPECT_TRUE(cape->m_IsMounted);
  EXPECT_FALSE(ball->m_IsMounted || flower->m_IsMounted);
  EXPECT_FALSE(right->m_MountedObject || left->m_MountedObject);
  Hand(drum, right);
  EXPECT_TRUE(drum->m_IsMounted);
  EXPECT_FALSE(cape->m_IsMounted);
  EXPECT_FALSE(body->m_MountedObject);
  EXPECT_EQ(right, drum->m_Trigger.get());
}

TEST_F(CharacterTriggerTest, AnArmsUpItemIsHeldUpsideDownMirroredOnTheLeftHandAndFlipsTheHand) {
  struct Case {
    CharacterTrigger* hand;
    bool mirroring;
    Vector3 scale;
    Vector3 position;
  };
  auto* umbrella = Item<ArmsUpMount>("Umbrella", MountType::RightHand, -4);
  // Three different numbers per vector show which signs change. The y of the scale and the y and z
  // of the position turn negative in all three cases; x does so just for the left hand with
  // mirroring on, giving (−2, −3, 4) at (−1, −2, −3).
  umbrella->m_Scale = {2, 3, 4};
  umbrella->m_Position = {1, 2, 3};
  for (const Case& c : {Case{left, true, {-2, -3, 4}, {-1, -2, -3}}, Case{left, false, {2, -3, 4}, {1, -2, -3}},
                        Case{right, true, {2, -3, 4}, {1, -2, -3}}}) {
    SCOPED_TRACE(c.hand->name() + (c.mirroring ? " mirrored" : ""));
    umbrella->m_UseMirroring = c.mirroring;
    // The parent is set first because the visual is written as local scale and position under the
    // hand.
    umbrella->transform()->SetParent(c.hand->transform());
    umbrella->ApplyMountVisual(c.hand);
    EXPECT_EQ(c.scale, umbrella->transform()->localScale());
    EXPECT_EQ(c.position, umbrella->transform()->localPosition());
  }
  // Undoes the posing done by hand above, so the real mounting below starts from a reset item.
  umbrella->ResetVisual(right);
  auto* hand = right->transform()->Find("Hand")->GetComponent<Engine::SpriteRenderer>();
  Hand(umbrella, right);
  EXPECT_TRUE(hand->flipY());
  EXPECT_EQ(umbrella, right->m_HandTarget.get()) << "the hand reaches for it";
  right->ReleaseObject(umbrella, false);
  EXPECT_FALSE(hand->flipY());
}

TEST_F(CharacterTriggerTest, ALockedPoseRefusesAnAnimatingItemUntilTheLockEndsWhileItIsHeldOverTheHand) {
  auto* guitar = Item<AnimatingMount>("Guitar", MountType::Instrument, -4);
  guitar->m_AnimationStateName = "SkateRide";
  Step();
  kid->m_LockedAnimation = true;
  // The item rides 0.4 above the finger, so a finger this far below the hand brings the guitar
  // onto it.
  Vector3 over = right->transform()->position() - Vector3(0, 0.4f, 0);
  Touch(0).Begin(Screen(mainCamera(), guitar->transform()->position()));
  Step();
  Touch(0).Move(Screen(mainCamera(), over));
  StepSeconds(0.5f);
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "cant add on locked"));
  // The refusal leaves no Up action for the hand, so letting go at this moment would not mount the
  // guitar.
  EXPECT_FALSE(guitar->IsKeyExists(ActionType::Up, right->gameObject()));
  kid->m_LockedAnimation = false;
  // The finger holds still and the guitar never leaves the hand, so no new entry offers it. The Up
  // action has to come from the repeated check, and 1.1 s is longer than its one-second interval.
  Touch(0).Hold();
  StepSeconds(1.1f);
  EXPECT_TRUE(guitar->IsKeyExists(ActionType::Up, right->gameObject())) << "examined again within a second";
  Touch(0).End();
  Step();
  EXPECT_TRUE(guitar->m_IsMounted);
  // Mounting passes the item's state name on to the character and switches that state on.
  EXPECT_EQ("SkateRide", kid->m_AnimationStateName);
  EXPECT_TRUE(kid->m_AnimationStateValue);
}

TEST_F(CharacterTriggerTest, ReleasingClearsTheCurrentItemOnlyAndHonoursItsUnmountSetting) {
  auto* cap = Item("Cap", MountType::Hat, -4);
  auto* glasses = Item<GlassesMount>("Glasses", MountType::Glasses, -2);
  Step();
  Hand(cap, head);
  Hand(glasses, head);
  // The cap is worn but no longer tracked, since the glasses came after it. Releasing it must not
  // clear m_MountedObject, which belongs to the glasses.
  head->ReleaseObject(cap, false);
  EXPECT_FALSE(cap->m_IsMounted);
  EXPECT_EQ(glasses, head->m_MountedObject.get()) << "the item beside it stays tracked";
  EXPECT_EQ(scene().floors[0]->transform(), cap->transform()->parent());
  glasses->m_CanUnmount = false;
  // The second argument overrides the item's own setting: with m_CanUnmount off, false leaves the
  // glasses on and true takes them off.
  head->ReleaseObject(glasses, false);
  EXPECT_TRUE(glasses->m_IsMounted);
  head->ReleaseObject(glasses, true);
  EXPECT_FALSE(glasses->m_IsMounted);
  EXPECT_FALSE(head->m_MountedObject);
}

TEST_F(CharacterTriggerTest, ATouchOnAWornItemTakesItOffIntoTheFinger) {
  auto* cap = Item("Cap", MountType::Hat, -4);
  Step();
  GiveTo(cap, head);
  ASSERT_TRUE(cap->m_IsMounted);
  // The drag starts at the worn cap itself. The triggers are on the layer touches skip, so the
  // finger finds the cap and pulls it off; let go at height 5, it falls to 1.5 at the finger's x.
  DragWorld({cap->transform()->position(), {-8, 5, 0}}, 20, mainCamera());
  StepSeconds(1);
  EXPECT_FALSE(cap->m_IsMounted);
  EXPECT_FALSE(head->m_MountedObject);
  EXPECT_NEAR(1.5f, cap->transform()->position().y, 1e-3f);
  EXPECT_NEAR(-8, cap->transform()->position().x, 0.1f);
}

TEST_F(CharacterTriggerTest, ReleasingTheHandsDropsWhatTheBodyAndHandsHold) {
  auto* ball = Item("Ball", MountType::RightHand, -6);
  auto* cape = Item("Cape", MountType::Body, -2);
  Step();
  body->MountObject(cape, false);
  right->MountObject(ball, false);
  kid->ReleaseObjectsFromHands();
  EXPECT_FALSE(cape->m_IsMounted || ball->m_IsMounted);
  EXPECT_FALSE(body->m_MountedObject || right->m_MountedObject);
  StepSeconds(1);
  EXPECT_NEAR(1.5f, ball->transform()->position().y, 1e-3f) << "fallen";
  EXPECT_NEAR(1.5f, cape->transform()->position().y, 1e-3f);
  Lines heard = OneShots();
  // Two drops are looked for at the end of the list, as other sounds may come before them. Without
  // this check a shorter list would put end() − 2 before its beginning.
  ASSERT_GE(heard.size(), 2u);
  EXPECT_EQ((Lines{"Drop", "Drop"}), Lines(heard.end() - 2, heard.end()));
}

TEST_F(CharacterTriggerTest, ACharacterSnappedIntoALockedPoseHoldsItUntilTouched) {
  auto* snapper = kid->gameObject()->AddComponent<Snapper>();
  GameObject* seat = GameObject::Create("Trampoline", scene().floors[0]->transform());
  seat->transform()->set_position({5, 2, 0});
  seat->AddComponent<ObjectBottom>();
  auto* pose = seat->AddComponent<AnimationSnapper>();
  pose->m_LockAnimation = true;
  pose->m_StateName = "SkateRide";
  pose->m_Emotion = ExpressionType::Laugh;
  Step();
  // Calls the snap directly, without a drag. It locks the pose, moves the character under the seat
  // and starts both the state and the emotion.
  pose->SnapDelegate(snapper, true);
  EXPECT_TRUE(kid->m_LockedAnimation);
  EXPECT_EQ(seat->transform(), kid->transform()->parent());
  EXPECT_EQ("SkateRide", kid->m_AnimationStateName);
  EXPECT_TRUE(kid->m_AnimationStateValue);
  // Leaves room for a face that shows with the 0.3 s delay.
  StepSeconds(0.5f);
  EXPECT_EQ(ExpressionType::Laugh, kid->m_CurrentEmotion);
  // One press undoes the whole snap: the lock, the state's value, the seat's hold and the parent,
  // which is the floor again. The state name is not checked, as it may outlive its value.
  kid->ActionDown({});
  EXPECT_FALSE(kid->m_LockedAnimation);
  EXPECT_FALSE(kid->m_AnimationStateValue);
  EXPECT_FALSE(pose->m_HoldingObject);
  EXPECT_EQ(scene().floors[0]->transform(), kid->transform()->parent());
}

TEST_F(CharacterTriggerTest, AHandReachesForAnArmsUpItemOfferedNearItAndFullyForOneItHolds) {
  auto* umbrella = Item<ArmsUpMount>("Umbrella", MountType::RightHand, -4);
  Step();
  // Within this test the name means the animator and hides the fixture's body trigger.
  Engine::Animator& body = *kid->m_Animator;
  Vector3 hand = right->transform()->position();
  // At 0.3 the umbrella is within the 0.5 at which a hand starts to reach.
  umbrella->transform()->set_position(hand + Vector3(0.3f, 0, 0));
  umbrella->SetPressed(true);
  right->OnTriggerEnter2D(umbrella->GetComponent<Engine::Collider2D>());
  ASSERT_EQ(umbrella, right->m_HandTarget.get());
  // Five frames at 3 × 0.02 = 0.06 give 0.3. The next ten would add 0.6, but an item merely
  // offered stops the weight at 0.5.
  StepFrames(5);
  EXPECT_NEAR(0.3f, right->m_CurrentHandWeight, 1e-4f) << "3 a second toward half";
  EXPECT_FLOAT_EQ(right->m_CurrentHandWeight, body.GetLayerWeight(4));
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(0.5f, right->m_CurrentHandWeight);
  umbrella->transform()->set_position(hand + Vector3(0.65f, 0, 0));
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(0.5f, right->m_CurrentHandWeight) << "between 0.5 and 0.8 the target stays";
  // Beyond 0.8 the target is given up, and 0.5 at 3 a second is gone in 0.17 s. The gap between
  // the two distances keeps a hand from flickering at a single limit.
  umbrella->transform()->set_position(hand + Vector3(1, 0, 0));
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(0, right->m_CurrentHandWeight);
  Hand(umbrella, right);
  // A held item raises the goal to 1, which takes 0.33 s from zero.
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(1, right->m_CurrentHandWeight);
  EXPECT_FLOAT_EQ(0, body.GetLayerWeight(5)) << "the other hand stays";
}

TEST_F(CharacterTriggerTest, SlidingShoesGoOntoTheLegsSilentlyAtFirstAndTakenOffStopTheSlide) {
  Transform* own = kid->transform();
  std::vector<Transform*> legs;
  for (std::string side : {"Left", "Right"})
    legs.push_back(
        GameObject::Create(side + "Leg3 1", own->Find("Body1/" + side + "Leg1 1/" + side + "Leg2 1"))->transform());
  auto* feet = Trigger<ShoeTrigger>(GameObject::Create("Feet", own)->transform(), {0, 0.05f, 0}, {MountType::Shoes});
  feet->m_Parent = kid;  // as the character's start-up joins the triggers it has
  auto* shoes = Item<ShoeMount>("Shoes", MountType::Shoes, -4);
  // The pair is one item with two children, and these names are how the left and right shoe are
  // told apart.
  for (const char* side : {"Left", "Right"}) GameObject::Create(side, shoes->transform());
  shoes->m_EnableSlide = true;
  shoes->m_LeftPosition = {0, -0.02f, 0};
  Step();
  EXPECT_EQ(legs[0], feet->m_LeftLeg.get());
  EXPECT_EQ(Vector3(3.92f, 3.92f, 3.92f), shoes->m_InitScale);
  Hand(shoes, feet);
  ASSERT_TRUE(shoes->m_IsMounted);
  // Each shoe goes under its own leg while the pair's object remains the item the trigger tracks.
  // The left one sits at m_LeftPosition.
  EXPECT_EQ(legs[0], shoes->m_LeftShoe->parent());
  EXPECT_EQ(legs[1], shoes->m_RightShoe->parent());
  EXPECT_EQ(Vector3(0, -0.02f, 0), shoes->m_LeftShoe->localPosition());
  EXPECT_EQ(shoes, feet->m_CurrentShoe.get());
  EXPECT_TRUE(kid->m_SlidingShoes && kid->m_CanSlide);
  // Counts the wear sound alone, because other sounds may be in the list.
  Lines first = OneShots();
  EXPECT_EQ(0, std::count(first.begin(), first.end(), "WearClothes")) << "the first wear is silent";

  float worn = shoes->transform()->position().y;
  // Taking the pair off gathers the shoes under their object again, sets it 0.6 lower than it was
  // worn, and clears both slide flags on the character.
  feet->ReleaseObject(shoes, false);
  EXPECT_FALSE(kid->m_SlidingShoes || kid->m_CanSlide);
  EXPECT_EQ(shoes->transform(), shoes->m_LeftShoe->parent());
  EXPECT_NEAR(worn - 0.6f, shoes->transform()->position().y, 1e-4f);
  EXPECT_EQ(Vector3::one, shoes->transform()->localScale());
  Hand(shoes, feet);
  Lines heard = OneShots();
  // None was counted after the first wear, so this one belongs to the second.
  EXPECT_EQ(1, std::count(heard.begin(), heard.end(), "WearClothes")) << "from the second wear on";
}

TEST_F(CharacterTriggerTest, AnItemForTheOtherHandGoesThereWhicheverHandTakesIt) {
  auto* guitar = Item<MountToOtherHand>("Guitar", MountType::LeftHand, -4);
  guitar->m_HandType = MountToOtherHand::HandType::Right;
  Step();
  // Offered to the left hand, which accepts its type, but m_HandType names the right one, and that
  // is where it ends up.
  Hand(guitar, left);
  EXPECT_TRUE(guitar->m_IsMounted);
  EXPECT_EQ(right->transform(), guitar->transform()->parent());
  EXPECT_EQ(right, guitar->m_OtherHand.get());
}

TEST_F(CharacterTriggerTest, ABeardEndsUnderTheBeardsPlaceAndJewellerySparklesForAMoment) {
  // The list is read when an item is offered, so a type added after the start-up still counts.
  head->m_AvailableTypes.push_back(MountType::Beard);
  auto* beard = Item<BeardMount>("Beard", MountType::Beard, -4);
  auto* necklace = Item<JeweleryMount>("Necklace", MountType::Necklace, -6);
  // The child is made before the frame below, so that the necklace's start-up can find it and
  // switch its emission off.
  GameObject* sparkle = GameObject::Create("Particle", necklace->transform());
  auto* particles = sparkle->AddComponent<Engine::ParticleSystem>();
  auto* neck = Trigger<CharacterTrigger>(GameObject::Create("Neck", kid->transform())->transform(), {0, 0.35f, 0},
                                         {MountType::Necklace});
  neck->m_Parent = kid;
  Step();
  EXPECT_FALSE(particles->emission.enabled) << "off until worn";
  Hand(beard, head);
  EXPECT_EQ(head->transform()->Find("BeardParent"), beard->transform()->parent());
  // The beard takes its pose under Mouth and then changes parent with its world place kept. The
  // comparison is therefore made in world space; its local height under BeardParent need not be
  // m_Position's.
  Vector3 atMouth = head->transform()->Find("Mouth")->TransformPoint(beard->m_Position);
  EXPECT_NEAR(atMouth.y, beard->transform()->position().y, 1e-4f) << "posed at the mouth, kept there";
  Hand(necklace, neck);
  EXPECT_TRUE(particles->emission.enabled);
  // The sparkle must be over by 0.4 s even though the necklace is still worn.
  StepSeconds(0.4f);
  EXPECT_FALSE(particles->emission.enabled);
}

}  // namespace
}  // namespace GameTesting
