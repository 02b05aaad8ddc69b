/*
 * Checks how props that make music or light react when characters take them, snap to them or tap
 * them. Player, Held and Stand assemble the objects; GiveTo and SnapTo then replay press, overlap
 * and release by direct calls, so the hand-over is done when they return and no physics step is
 * needed. Held and standing instruments meet in scene().sounds, which the tests ask for the common
 * play time and for who is registered. Each test builds its objects, calls Step once, and uses
 * StepSeconds later where a clip, tween or fall into place needs time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/console/CaptureSink.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/CharacterTriggerHand.hpp"
#include "game/ObjectBottom.hpp"
#include "game/Rotate.hpp"
#include "game/Snapper.hpp"
#include "game/props/ClapperMount.hpp"
#include "game/props/DiscoBallClick.hpp"
#include "game/props/Drums2.hpp"
#include "game/props/InstrumentMount.hpp"
#include "game/props/LightsClick.hpp"
#include "game/props/Microphone2.hpp"
#include "game/props/PushOutInstrument.hpp"
#include "game/props/Synthesizer.hpp"
#include "game/props/Violin.hpp"
#include "packages/propertytween/TweenRotation.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

constexpr int32_t kIgnoreRaycastLayer = 2;
// Other heights derive from this one: Held puts an instrument's centre at 1 + 0.5 = 1.5, Stand
// puts its foot at 1, and with the stand's offset of 1 a snapped player rests at 2.
constexpr float kGround = 1;

// Floor 0 with its ground's top at y 1 and three music clips of 4 s; characters whose right hand
// takes instruments stand on the ground.
class MusicPropsTest : public CharacterPropsTest {
 protected:
  void SetUp() override {
    CharacterPropsTest::SetUp();
    MakeGround("Ground", -20, 20, kGround);
    // The sample count has to agree with the length: 4 s at 44100 samples a second gives 4 * 44100
    // = 176400. Tests pick the clips by index, so the order of the names matters: music[2] serves
    // as a singer's voice.
    for (const char* name : {"Tune", "Beat", "Voice"})
      music.push_back(std::make_shared<Engine::AudioClip>(name, 4.0f, 44100, 1, 4 * 44100));
  }
  // A character tagged "Player" with a hand trigger on its right hand that takes instruments, and a
  // Snapper.
  Character* Player(const std::string& name, float x) {
    Character* c = MakeCharacter(name, {x, kGround, 0});
    GameObject* hand = c->transform()->Find(Character::kRightHand)->gameObject();
    // Moves the hand off the character's own origin, so an item that GiveTo places on the hand
    // lies at the hand's position and not at the character's.
    hand->transform()->set_localPosition({0.12f, 0.3f, 0});
    auto* collider = hand->AddComponent<Engine::BoxCollider2D>();
    collider->set_isTrigger(true);
    collider->set_size({0.3f, 0.3f});
    // A kinematic body lets the trigger take part in overlaps while neither gravity nor collisions
    // move the hand away from the character.
    hand->AddComponent<Engine::Rigidbody2D>()->set_bodyType(Engine::RigidbodyType2D::Kinematic);
    hand->AddComponent<ObjectBottom>();
    hand->set_layer(kIgnoreRaycastLayer);
    auto* trigger = hand->AddComponent<CharacterTriggerHand>();
    // Has to agree with the m_Type that Held gives its instruments, since GiveTo offers exactly
    // those to this hand.
    trigger->m_AvailableTypes = {MountType::Instrument};
    trigger->m_CanOrder = false;
    c->gameObject()->AddComponent<Snapper>();
    // The same tag stands in the m_SnapTags of Stand; change both together, or players and stands
    // no longer match.
    c->gameObject()->set_tag("Player");
    return c;
  }
  // Expects a character made by Player, because that is where the hand gets its
  // CharacterTriggerHand.
  static CharacterTriggerHand* RightHand(Character* c) {
    return c->transform()->Find(Character::kRightHand)->GetComponent<CharacterTriggerHand>();
  }
  // A held instrument with its source, looping `clip` while held.
  template <class T = InstrumentMount>
  T* Held(const std::string& name, float x, Engine::AudioClip* clip) {
    T* instrument = MakeStanding<T>(name, {x, kGround + 0.5f, 0});
    // With playOnAwake off, a playing source can be put down to the instrument and not to the
    // scene's start. The word template is required because the type of instrument depends on T.
    instrument->gameObject()->template AddComponent<Engine::AudioSource>()->playOnAwake = false;
    instrument->m_Type = MountType::Instrument;
    instrument->m_HandType = MountToOtherHand::HandType::Right;
    instrument->m_MusicSound = clip;
    // The clips are indexed by SoundType, and this one is named "Pick", the name that later turns
    // up in OneShots().
    instrument->m_ClickSound = scene().clips[static_cast<size_t>(SoundType::Pick)];
    return instrument;
  }
  // Offers the pressed instrument to the hand and lets go of it there, without a finger.
  static void GiveTo(MountRefactor* item, Character* c) {
    CharacterTriggerHand* hand = RightHand(c);
    // The item is moved first, so that it already lies at the hand when the overlap is reported.
    item->transform()->set_position(hand->transform()->position());
    // The press comes before the overlap and the release after it, the order a real drag would
    // produce: the hand is offered an item that is being held, and ActionUp then lets go of it
    // there.
    item->SetPressed(true);
    hand->OnTriggerEnter2D(item->GetComponent<Engine::Collider2D>());
    item->ActionUp({});
  }
  // A standing instrument: T on a stand at x whose players' bottoms go 1 above its foot, with its
  // source; players are snapped by a press, the overlap and the release.
  template <class T>
  T* Stand(const std::string& name, float x, Engine::AudioClip* clip) {
    T* stand = MakeObject<T>(name, {x, kGround, 0});
    stand->gameObject()->template AddComponent<Engine::AudioSource>()->playOnAwake = false;
    // The offset is added to the stand's foot at kGround, which gives the seat height of 2 that
    // the piano test expects.
    stand->m_MyOffset = {0, 1, 0};
    stand->m_SnapTags = {"Player"};
    stand->m_MusicSound = clip;
    stand->m_CanOrder = false;
    return stand;
  }
  // Keeps the order press, overlap, release, like GiveTo. No end of the overlap is ever reported,
  // so for the stand the character stays inside its trigger; the drum test relies on this when a
  // later release snaps the player again.
  static void SnapTo(SnapperHolder* stand, Character* c) {
    c->transform()->set_position(stand->transform()->position());
    c->SetPressed(true);
    stand->OnOverlapEnter(c->GetComponent<Engine::Collider2D>());
    c->ActionUp({});
  }
  // The component's own object must carry an AudioSource, as those from Held and Stand do; the
  // same holds for Plays.
  static float TimeOf(Engine::Component* c) { return c->GetComponent<Engine::AudioSource>()->time(); }
  static bool Plays(Engine::Component* c) { return c->GetComponent<Engine::AudioSource>()->isPlaying(); }

  // Owns the clips for the length of a test, while instruments and characters are handed plain
  // pointers taken with get().
  std::vector<std::shared_ptr<Engine::AudioClip>> music;
};

// Two instruments share one clock: the first one taken sets the time, the second joins it, and
// when the first is released the second carries the clock on. Both clips last 4 s and the test
// runs for about 1.5 s, so no loop wraps round and the times can be compared directly.
TEST_F(MusicPropsTest, HeldInstrumentsJoinTheOldestInTimeAndATapOnAPlayingOneDoesNothing) {
  Character* ann = Player("Ann", -3);
  Character* bob = Player("Bob", 3);
  InstrumentMount* trumpet = Held("Trumpet", -6, music[0].get());
  InstrumentMount* horn = Held("Horn", 6, music[1].get());
  Step();
  GiveTo(trumpet, ann);
  EXPECT_TRUE(Plays(trumpet));
  EXPECT_TRUE(trumpet->GetComponent<Engine::AudioSource>()->loop);
  // Gives the trumpet a lead of about 1 s. Without it a horn that wrongly began at 0 would have
  // the same time and the comparison below would prove nothing.
  StepSeconds(1);
  GiveTo(horn, bob);
  EXPECT_NEAR(TimeOf(trumpet), TimeOf(horn), 1e-4f) << "the second starts at the first one's time";
  EXPECT_EQ(music[1].get(), horn->GetComponent<Engine::AudioSource>()->clip.get());

  int clicks = 0;
  // The counter hangs on the horn alone. It shows that the tap is swallowed before the horn's
  // click events run, and it stays at 0 later when the trumpet is clicked.
  horn->AddEvent(
      ActionType::Click, ann->gameObject(), [&clicks] { ++clicks; }, 100);
  horn->ActionClick({});
  EXPECT_EQ(0, clicks) << "a tap on a playing instrument does nothing";
  EXPECT_TRUE(Plays(horn));

  // Releases the oldest instrument on purpose, so that the clock has to pass to the horn, which is
  // still held.
  RightHand(ann)->ReleaseObject(trumpet, false);
  EXPECT_FALSE(Plays(trumpet));
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "Stop"));
  StepSeconds(0.5f);
  EXPECT_NEAR(TimeOf(horn), scene().sounds->GetInstrumentDelta(), 1e-6f) << "the next one gives the time";
  trumpet->ActionClick({});
  EXPECT_EQ(0, clicks) << "a silent instrument clicks normally (its own events only)";
  // Counts from here, since earlier actions may already have left sounds in the list.
  size_t before = OneShots().size();
  trumpet->PickSound();
  ASSERT_EQ(before + 1, OneShots().size());
  EXPECT_EQ("Pick", OneShots().back()) << "a silent instrument's pick sound is its click";
  horn->PickSound();
  EXPECT_EQ(before + 1, OneShots().size()) << "a playing one has none";
}

// Both props have a second part that moves to the left hand on taking and returns on release. The
// clapper's half is visible throughout and gets back its former place and scale; the violin's bow
// is switched on while held and off again afterwards.
TEST_F(MusicPropsTest, TheClapperAndTheViolinPutTheirSecondPartIntoTheLeftHandWhileHeld) {
  Character* ann = Player("Ann", 0);
  auto* clapper = Held<ClapperMount>("Clapper", -6, music[0].get());
  Transform* half = GameObject::Create("Half", clapper->transform())->transform();
  // Differs from m_MountPosition, so the 0.2 found after the release shows that the old local
  // position was restored and not merely left at the mounted 0.01.
  half->set_localPosition({0.2f, 0, 0});
  clapper->m_MountPosition = {0.01f, 0.02f, 0};
  clapper->m_MountRotation = {0, 0, 30};
  clapper->m_Scale = {0.5f, 0.5f, 1};
  auto* violin = Held<Violin>("Violin", 6, music[1].get());
  GameObject* bow = GameObject::Create("Stick", violin->transform());
  bow->SetActive(false);
  // The three groups are position, rotation and scale; the test checks the 45 degrees of the
  // second.
  violin->m_StickTransform = {{0, 0.05f, 0}, {0, 0, 45}, {2, 2, 1}};
  Step();
  Transform* leftHand = ann->transform()->Find(Character::kLeftHand);

  GiveTo(clapper, ann);
  // The pose is compared in local space, because the hand is now the parent: the mounted values
  // count from the hand, not from the clapper.
  EXPECT_EQ(leftHand, half->parent());
  EXPECT_NEAR(0.02f, half->localPosition().y, 1e-5f);
  EXPECT_NEAR(30, half->localEulerAngles().z, 1e-3f);
  EXPECT_NEAR(0.5f, half->localScale().x, 1e-6f);
  RightHand(ann)->ReleaseObject(clapper, false);
  EXPECT_EQ(clapper->transform(), half->parent());
  EXPECT_NEAR(0.2f, half->localPosition().x, 1e-6f);
  EXPECT_NEAR(1, half->localScale().x, 1e-6f);

  GiveTo(violin, ann);
  EXPECT_EQ(leftHand, bow->transform()->parent());
  EXPECT_TRUE(bow->activeSelf());
  EXPECT_NEAR(45, bow->transform()->localEulerAngles().z, 1e-3f);
  RightHand(ann)->ReleaseObject(violin, false);
  EXPECT_EQ(violin->transform(), bow->transform()->parent());
  EXPECT_FALSE(bow->activeSelf());
}

// A stand has room for one player. When Bob snaps to it, Ann is dropped from m_LastObject, loses
// the handlers the piano had put on her, and glides down by one unit while the music goes on.
TEST_F(MusicPropsTest, ANewcomerPushesThePlayerOneUnitDownAndTakesItsPlace) {
  Character* ann = Player("Ann", -4);
  Character* bob = Player("Bob", 4);
  auto* piano = Stand<PushOutInstrument>("Piano", 0, music[0].get());
  Step();
  SnapTo(piano, ann);
  // Time for Ann to reach her seat, so that the height read next is the final one.
  StepSeconds(0.5f);
  ASSERT_EQ(1u, piano->m_LastObject.size());
  EXPECT_TRUE(Plays(piano));
  const float seated = ann->transform()->position().y;
  EXPECT_NEAR(kGround + 1, seated, 1e-4f);

  SnapTo(piano, bob);
  // Read after Bob's arrival and before the next step, so it is the height from which the glide
  // starts. With Ann seated at 2 she should end at 1.
  const float pushedFrom = ann->transform()->position().y;
  ASSERT_EQ(1u, piano->m_LastObject.size());
  EXPECT_EQ(bob->gameObject(), piano->m_LastObject.front().get());
  // Handlers are keyed by the piano's object. If they stayed, a later touch on Ann would still act
  // on a stand that now belongs to Bob.
  EXPECT_FALSE(ann->IsKeyExists(ActionType::Down, piano->gameObject()));
  EXPECT_FALSE(ann->IsKeyExists(ActionType::Up, piano->gameObject()));
  // The two waits bracket the glide: after 0.1 s it must still be under way, after 0.25 s in total
  // it must have arrived.
  StepSeconds(0.1f);
  EXPECT_GT(ann->transform()->position().y, pushedFrom - 1 + 1e-3f) << "still on its way down";
  StepSeconds(0.15f);
  EXPECT_NEAR(pushedFrom - 1, ann->transform()->position().y, 1e-4f);
  EXPECT_EQ(piano->transform(), bob->transform()->parent());
  EXPECT_TRUE(Plays(piano)) << "the newcomer plays on";
  EXPECT_TRUE(scene().sounds->HasInstrument(piano->transform()));
}

// Microphone2 sits on the same object as the PushOutInstrument and changes its answer to a tap by
// whether someone is singing there. The first half taps the empty stand, the second half repeats
// the tap with Ann on it.
TEST_F(MusicPropsTest, AMicrophoneStandPlaysTheSingersVoiceAndPulsesOnlyWithoutASinger) {
  Character* ann = Player("Ann", -4);
  ann->m_SingingVoice = music[2].get();
  auto* stand = Stand<PushOutInstrument>("Microphone", 0, music[0].get());
  stand->gameObject()->set_tag("Microphone");
  auto* pulse = stand->gameObject()->AddComponent<TweenScale>();
  pulse->from = Vector3::one;
  pulse->to = {1.2f, 1.2f, 1};
  pulse->duration = 0.3f;
  pulse->ignoreTimeScale = false;
  // Pulse and puff both start switched off, so finding them on after the tap shows that the tap
  // did it.
  pulse->set_enabled(false);
  auto* puff = GameObject::Create("Particle System", stand->transform())->AddComponent<Engine::ParticleSystem>();
  puff->emission.enabled = false;
  auto* microphone = stand->gameObject()->AddComponent<Microphone2>();
  Step();

  microphone->ActionClick({});
  EXPECT_TRUE(pulse->enabled());
  EXPECT_TRUE(puff->emission.enabled);
  // At 0.25 s the 0.2 s puff is over while the 0.3 s pulse may still run; another 0.1 s brings the
  // total to 0.35 s, past the end of the pulse as well.
  StepSeconds(0.25f);
  EXPECT_FALSE(puff->emission.enabled) << "a puff of 0.2 s";
  StepSeconds(0.1f);
  EXPECT_FALSE(pulse->enabled());

  SnapTo(stand, ann);
  // The stand was built with music[0], so finding music[2] here means that the singer's own clip
  // took precedence.
  EXPECT_EQ(music[2].get(), stand->GetComponent<Engine::AudioSource>()->clip.get()) << "the singer's loop is its voice";
  EXPECT_TRUE(Plays(stand));
  microphone->ActionClick({});
  EXPECT_FALSE(pulse->enabled()) << "no pulse with a singer";
  EXPECT_FALSE(puff->emission.enabled);
}

// Follows the sticks from the drums into both hands and back, then shows that a release is not
// final while the player still overlaps the drums.
TEST_F(MusicPropsTest, TheDrummerTakesTheSticksUnlessItsBodyHoldsSomethingAndLeavesThemOnTheDrums) {
  Character* ann = Player("Ann", -4);
  auto* drums = Stand<Drums2>("Drums", 0, music[1].get());
  Transform* stick1 = GameObject::Create("Stick1", drums->transform())->transform();
  Transform* stick2 = GameObject::Create("Stick2", drums->transform())->transform();
  // The two heights differ, 0.1 and 0.2, so a mix-up of the sticks' poses would show in the check
  // on the second one.
  drums->m_Stick1Transform = {{0, 0.1f, 0}, Vector3::zero, Vector3::one};
  drums->m_Stick2Transform = {{0, 0.2f, 0}, Vector3::zero, Vector3::one};
  Step();
  SnapTo(drums, ann);
  EXPECT_EQ(ann->transform()->Find(Character::kLeftHand), stick1->parent());
  EXPECT_EQ(ann->transform()->Find(Character::kRightHand), stick2->parent());
  EXPECT_NEAR(0.2f, stick2->localPosition().y, 1e-6f);

  // A press on the snapped player is what releases it: the drums' Down handler stops the music,
  // clears m_LastObject and returns the sticks before this call ends.
  ann->ActionDown({});
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "On released "));
  EXPECT_FALSE(Plays(drums));
  EXPECT_FALSE(scene().sounds->HasInstrument(drums->transform()));
  EXPECT_TRUE(drums->m_LastObject.empty());
  for (Transform* stick : {stick1, stick2}) {
    EXPECT_EQ(drums->transform(), stick->parent());
    // The sticks go to a fixed resting place, not to the position they had before they were taken.
    EXPECT_EQ(Drums2::kStickRest, stick->localPosition());
  }
  EXPECT_EQ(drums->transform(), ann->transform()->parent()) << "the player keeps its parent";
  EXPECT_FALSE(ann->IsKeyExists(ActionType::Down, drums->gameObject())) << "the release runs once";
  // Ends the press begun above. No exit from the trigger was reported in between, so the release
  // counts as a new snap and the drums play again.
  ann->ActionUp({});
  EXPECT_EQ(1u, drums->m_LastObject.size()) << "still in the trigger, the released player snaps again";
  EXPECT_TRUE(Plays(drums));
}

// One source serves two purposes: a tap on the silent instrument plays the click once, a snapped
// player makes it loop the music. The test goes through click, snap, release and a switch off and
// on, and checks clip and loop flag along the way.
TEST_F(MusicPropsTest, AStandingInstrumentClicksWhenSilentTakesAPlayerWithEmptyHandsAndPlaysOnWhenSwitchedOnAgain) {
  Character* ann = Player("Ann", -4);
  Character* bob = Player("Bob", 4);
  InstrumentMount* trumpet = Held("Trumpet", -6, music[0].get());
  auto* xylophone = Stand<InstrumentSnapper>("Xylophone", 0, music[1].get());
  xylophone->m_ClickSound = scene().clips[static_cast<size_t>(SoundType::Pick)];
  // Asks the stand to empty the player's hands; Ann's trumpet below is there to show it.
  xylophone->m_IsCharacterReleaseMountedObj = true;
  Step();
  auto* source = xylophone->GetComponent<Engine::AudioSource>();
  xylophone->ActionClick({});
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(source->loop);
  EXPECT_EQ(xylophone->m_ClickSound.get(), source->clip.get());
  // Lets the click run out. The assertion after it matters, because a source still playing the
  // click would make the later check for music pass too early.
  StepSeconds(0.6f);
  ASSERT_FALSE(source->isPlaying());

  GiveTo(trumpet, ann);
  // Makes sure that Ann really holds the trumpet, otherwise the check that she lost it would pass
  // for nothing.
  ASSERT_TRUE(trumpet->m_IsMounted);
  SnapTo(xylophone, ann);
  EXPECT_FALSE(trumpet->m_IsMounted) << "the player's hands are emptied";
  EXPECT_FALSE(Plays(trumpet));
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->loop);
  EXPECT_EQ(music[1].get(), source->clip.get());
  ann->ActionDown({});
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "release instrument"));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(scene().sounds->HasInstrument(xylophone->transform()));

  SnapTo(xylophone, bob);
  ASSERT_TRUE(source->isPlaying());
  // Bob stays snapped while the object is off. Its source stops with it, and the instrument has to
  // start the loop again by itself, since playOnAwake is off.
  xylophone->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  xylophone->gameObject()->SetActive(true);
  EXPECT_TRUE(source->isPlaying()) << "switched on again, it plays on";
  EXPECT_TRUE(source->loop);
}

TEST_F(MusicPropsTest, TheKeyboardsPitchFollowsTheTappedKeyFromItsLowestToItsHighest) {
  auto* keyboard = MakeObject<Synthesizer>("Keyboard", {0, 4, 0});
  // At 4 wide the keyboard reaches from -2 to 2, beyond the markers at -1.5 and 1.5. Taps at 1.9
  // and -1.9 therefore still lie on it, and their pitch is held at the nearer end.
  keyboard->GetComponent<Engine::BoxCollider2D>()->set_size({4, 1});
  auto* source = keyboard->gameObject()->AddComponent<Engine::AudioSource>();
  source->playOnAwake = false;
  source->clip = music[0].get();
  keyboard->m_Lowest = GameObject::Create("Lowest", keyboard->transform())->transform();
  keyboard->m_Lowest->set_position({-1.5f, 4, 0});
  keyboard->m_Highest = GameObject::Create("Highest", keyboard->transform())->transform();
  keyboard->m_Highest->set_position({1.5f, 4, 0});
  Step();
  struct Case {
    float x;
    float pitch;
  };
  for (Case c : {Case{-1.5f, 0.5f}, Case{0, 1.25f}, Case{1.9f, 2.0f}, Case{-1.9f, 0.5f}}) {
    // ActionClick takes a screen position, so the world point is converted through the camera
    // first.
    keyboard->ActionClick(mainCamera().WorldToScreenPoint({c.x, 4, 0}));
    EXPECT_NEAR(c.pitch, source->pitch, 1e-5f) << "tapped at " << c.x;
    EXPECT_TRUE(source->isPlaying());
  }
  // With both ends at the same point there is no length to divide by; the factor is then 0.
  EXPECT_EQ(0, Synthesizer::GetPointFactor({1, 1}, {1, 1}, {3, 3})) << "a keyboard of one point";
}

// Both switches start off whatever state their parts were created in: the parts here are made
// active, and the first Step has to turn them off without a sound.
TEST_F(MusicPropsTest, TheDiscoBallAndTheStageLightStartOffAndATapSwitchesThemWithTheirSounds) {
  auto* ball = MakeObject<DiscoBallClick>("DiscoSwitch", {-3, 4, 0});
  GameObject* light = GameObject::Create("Ball", ball->transform());
  light->AddComponent<Rotate>();
  // Held by the test until its end, since the renderer is given a plain pointer.
  auto look = std::make_shared<Engine::Material>("Standard");
  light->AddComponent<Engine::MeshRenderer>()->set_sharedMaterial(look.get());
  GameObject* spots = GameObject::Create("Spots", light->transform());
  ball->m_Light = light;
  ball->m_EnabledColor = Engine::Color::red;
  ball->m_DisabledColor = Engine::Color::gray;
  auto* stage = MakeObject<LightsClick>("StageSwitch", {3, 4, 0});
  GameObject* lamp = GameObject::Create("Lamp", stage->transform());
  auto* sweep = lamp->AddComponent<TweenRotation>();
  GameObject* ray = GameObject::Create("Ray", lamp->transform());
  stage->m_Light = lamp;
  Step();

  EXPECT_FALSE(ball->m_Enabled);
  EXPECT_FALSE(light->GetComponent<Rotate>()->enabled());
  EXPECT_FALSE(spots->activeSelf());
  EXPECT_EQ(Engine::Color::gray, light->GetComponent<Engine::MeshRenderer>()->material()->color());
  EXPECT_FALSE(ray->activeSelf());
  EXPECT_FALSE(sweep->enabled());
  EXPECT_TRUE(OneShots().empty()) << "the start's toggles are silent";

  ball->ActionClick({});
  stage->ActionClick({});
  EXPECT_TRUE(light->GetComponent<Rotate>()->enabled());
  EXPECT_TRUE(spots->activeSelf());
  EXPECT_EQ(Engine::Color::red, light->GetComponent<Engine::MeshRenderer>()->material()->color());
  EXPECT_TRUE(ray->activeSelf());
  EXPECT_TRUE(sweep->enabled());
  ball->ActionClick({});
  stage->ActionClick({});
  EXPECT_FALSE(ray->activeSelf());
  EXPECT_FALSE(sweep->enabled());
  // Compares the whole list at once, so it checks the order of the taps and also that no other
  // sound slipped in between.
  EXPECT_EQ((std::vector<std::string>{"DiscoOn", "Light2On", "DiscoOff", "Light2Off"}), OneShots());
}

}  // namespace
}  // namespace GameTesting
