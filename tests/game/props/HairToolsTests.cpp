/*
 * Tries the hair dryer, the scissors and the shaver on one character's head and judges each by
 * which style of the hair group is left showing, in what colour and after how long. A base fixture
 * builds the head, and a derived fixture for each tool adds that tool. The tools are assembled
 * while inactive and switched on last, so that whatever runs on activation finds the components
 * and fields in place. The tests then call the press, stay and trigger handlers by hand and step
 * frames in between, so a contact lasts exactly as long as the test says. Waits are chosen to fall
 * shortly before and after a tool's delays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "game/BeardMount.hpp"
#include "game/HatTrigger.hpp"
#include "game/MovingObject.hpp"
#include "game/ObjectBottom.hpp"
#include "game/Snapper.hpp"
#include "game/TweenLocalPosition.hpp"
#include "game/props/BeardShelves.hpp"
#include "game/props/ChairDryer.hpp"
#include "game/props/HairDryer.hpp"
#include "game/props/Scizors.hpp"
#include "game/props/Shaver.hpp"
#include "packages/propertytween/TweenRotation.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// A character at (8, 1) whose head is a HatTrigger with a 1 × 1 trigger collider.
class HairToolsTest : public CharacterPropsTest {
 protected:
  void SetUp() override {
    CharacterPropsTest::SetUp();
    kid = MakeCharacter("Kid", {8, 1, 0});
    // The path must match the skeleton that MakeCharacter builds. The result is used without a
    // check, so a renamed bone ends the set-up here instead of failing an expectation later.
    GameObject* head = kid->transform()->Find("Body1/Spine1/Spine2/Spine3/Head 1")->gameObject();
    head->AddComponent<Engine::BoxCollider2D>()->set_isTrigger(true);
    head->AddComponent<ObjectBottom>();
    hat = head->AddComponent<HatTrigger>();
    hat->m_CanOrder = false;
  }
  // The head's hair group with `styles`, the first shown; each style has a sprite and a sprite
  // child, and the first is red.
  Transform* Hair(const std::vector<std::string>& styles) {
    // Needs at least one style, because the first child is coloured at the end. The group hangs
    // under the hat, so it moves with the head.
    Transform* hair = GameObject::Create("Hair", hat->transform())->transform();
    for (size_t i = 0; i < styles.size(); ++i) {
      GameObject* style = GameObject::Create(styles[i], hair);
      style->AddComponent<Engine::SpriteRenderer>();
      // The second sprite lets ExpectRed catch a tool that colours a style's own sprite but
      // forgets the ones below it.
      GameObject::Create("Curl", style->transform())->AddComponent<Engine::SpriteRenderer>();
      style->SetActive(i == 0);
    }
    // Only the style's own sprite turns red; its curl keeps the default colour. When a later test
    // finds the first style red in both sprites, the tool must have coloured the curl.
    hair->GetChild(0)->GetComponent<Engine::SpriteRenderer>()->set_color(kRed);
    return hair;
  }
  // The names of the shown styles, joined by "+".
  static std::string Shown(Transform* hair) {
    // Two styles showing at once come out as "S1+S3", so comparing with a single name also proves
    // the others are hidden. An empty result means a bald head.
    std::string shown;
    for (int32_t i = 0; i < hair->childCount(); ++i)
      if (hair->GetChild(i)->gameObject()->activeSelf())
        shown += (shown.empty() ? "" : "+") + hair->GetChild(i)->name();
    return shown;
  }
  static void ExpectRed(Transform* style) {
    EXPECT_EQ(kRed, style->GetComponent<Engine::SpriteRenderer>()->color());
    EXPECT_EQ(kRed, style->GetChild(0)->GetComponent<Engine::SpriteRenderer>()->color());
  }

  static constexpr Color kRed{1, 0, 0, 1};
  Character* kid = nullptr;
  HatTrigger* hat = nullptr;
};

// A hood dryer at (4, 4) that lowers by one unit over its chair at (4, 2).
class HairDryerTest : public HairToolsTest {
 protected:
  void SetUp() override {
    HairToolsTest::SetUp();
    GameObject* seat = GameObject::Create("Chair", scene().floors[0]->transform());
    seat->transform()->set_position({4, 2, 0});
    seat->AddComponent<ObjectBottom>();
    chair = seat->AddComponent<ChairDryer>();
    chair->m_CanOrder = false;
    GameObject* object = GameObject::Create("Dryer", scene().floors[0]->transform());
    object->SetActive(false);
    object->transform()->set_localPosition({4, 4, 0});
    object->AddComponent<ObjectBottom>();
    auto* tween = object->AddComponent<TweenLocalPosition>();
    // Lowering or raising takes 0.3 s, which is why the tests wait 0.4 s before they expect a move
    // to be over.
    tween->duration = 0.3f;
    // Off at first, so the dryer rests at height 4 until a tap sets it moving.
    tween->set_enabled(false);
    dryer = object->AddComponent<HairDryer>();
    dryer->m_CanOrder = false;
    dryer->m_Chair = chair;
    // Given in the parent's space, like the 4 set above, so Height() reads 4 when raised and 3
    // when lowered.
    dryer->m_LoweredPosition = {4, 3, 0};
    dryer->m_Sound = SoundType::DiscoOn;
    dryer->m_Emotion = ExpressionType::Laugh;
    object->SetActive(true);
    // Lets a test seat the character by handing this to the chair's SnapDelegate, with no
    // dragging. Without that call the chair counts as empty.
    snapper = kid->gameObject()->AddComponent<Snapper>();
    Step();
  }
  void Tap() {
    dryer->ActionDown({});
    dryer->ActionUp({});
  }
  float Height() const { return dryer->transform()->localPosition().y; }

  ChairDryer* chair = nullptr;
  HairDryer* dryer = nullptr;
  Snapper* snapper = nullptr;
};

TEST_F(HairDryerTest, LoweredOverAnEmptyChairItIsSilentAndStaysDownTillTheNextTap) {
  Tap();
  // A full treatment would be over after 0.3 + 1.5 + 0.3 = 2.1 s. Still being down after 2.5 s
  // therefore shows that over an empty chair the dryer does not rise by itself.
  StepSeconds(2.5f);
  EXPECT_FALSE(dryer->m_IsRaised);
  EXPECT_FLOAT_EQ(3, Height());
  EXPECT_FALSE(dryer->makingAfro);
  EXPECT_TRUE(OneShots().empty());
  Tap();
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(4, Height());
}

TEST_F(HairDryerTest, ThreeTreatmentsWithTwoAfrosGiveThemInTurnInTheHairColour) {
  Transform* hair = Hair({"Short", "AfroA", "AfroB"});
  chair->SnapDelegate(snapper, false);
  StepSeconds(0.5f);
  // Two afros serve three treatments, so the third returns to the first. "Short" takes no part in
  // the turn, as its name has no "Afro".
  for (const char* afro : {"AfroA", "AfroB", "AfroA"}) {
    SCOPED_TRACE(afro);
    Tap();
    EXPECT_EQ("DiscoOn", OneShots().back());
    StepSeconds(0.4f);
    EXPECT_TRUE(dryer->makingAfro) << "down and blowing";
    Tap();
    EXPECT_FALSE(dryer->m_IsRaised) << "taps are ignored while it blows";
    // This makes 1.9 s since the tap, just past the end of blowing at 1.8 s. The 0.4 s below
    // brings it to 2.3 s, past the end of the rise at about 2.1 s.
    StepSeconds(1.5f);  // down after 0.3 s, then 1.5 s of blowing
    EXPECT_FALSE(dryer->makingAfro);
    EXPECT_EQ(afro, Shown(hair));
    ExpectRed(hair->Find(afro));
    StepSeconds(0.4f);
    EXPECT_TRUE(dryer->m_IsRaised);
    EXPECT_FLOAT_EQ(4, Height()) << "it rose by itself";
  }
  EXPECT_EQ(ExpressionType::Laugh, kid->m_CurrentEmotion);
  // The counter runs on to 3 instead of going back to 0 after the last afro, so code that reads it
  // must wrap it to the number of afros.
  EXPECT_EQ(3, dryer->index);
}

TEST_F(HairDryerTest, AHairGroupWithoutAfrosIsLoggedAndKeepsItsStyle) {
  Transform* hair = Hair({"Short", "Long"});
  chair->SnapDelegate(snapper, false);
  // Has to be announced before the tap, since the message is logged during the treatment that the
  // tap starts.
  ExpectConsoleError("has no afro style");
  Tap();
  StepSeconds(2.5f);
  EXPECT_EQ("Short", Shown(hair));
  // Finding no afro must not leave the dryer stuck: it still rises at the end and can be tapped
  // again.
  EXPECT_TRUE(dryer->m_IsRaised);
}

// Scissors with their contact and snipping sources, blade, particles and cuttings template.
class ScizorsTest : public HairToolsTest {
 protected:
  void SetUp() override {
    HairToolsTest::SetUp();
    GameObject* object = GameObject::Create("Scissors", scene().floors[0]->transform());
    object->SetActive(false);
    object->transform()->set_position({8, 3, 0});
    object->AddComponent<ObjectBottom>();
    for (int i = 0; i < 2; ++i) {
      auto* source = object->AddComponent<Engine::AudioSource>();
      // Neither source may start by itself, otherwise isPlaying would not show what the scissors
      // started. Looping keeps it true for as long as the scissors want the sound.
      source->playOnAwake = false;
      source->loop = true;
      source->clip = scene().clips[static_cast<size_t>(i)];
    }
    GameObject::Create("SoundParticle", object->transform())->AddComponent<Engine::ParticleSystem>();
    auto* blade = GameObject::Create("Scizors2", object->transform())->AddComponent<TweenRotation>();
    blade->to = {0, 0, -20};
    blade->duration = 0.2f;
    blade->set_enabled(false);
    // The template hangs under the scissors and stays hidden. A cut puts a copy under the hat,
    // which is where Cuttings() looks.
    GameObject::Create("HairParticles", object->transform())->SetActive(false);
    scissors = object->AddComponent<Scizors>();
    scissors->m_CanOrder = false;
    scissors->m_Emotion = ExpressionType::Laugh;
    object->SetActive(true);
    Step();
  }
  // Holds the pressed scissors still for the time, a stay step each frame.
  void Hold(float seconds) {
    // The stay step comes before the frame, as a held finger would give it. The loop may run up to
    // one frame over the asked time, so the tests keep clear of the exact delays.
    for (float t = 0; t < seconds; t += kDt) {
      scissors->ActionStay({});
      Step();
    }
  }
  int Cuttings() const {
    int count = 0;
    for (int32_t i = 0; i < hat->transform()->childCount(); ++i)
      count += hat->transform()->GetChild(i)->name().starts_with("HairParticles");
    return count;
  }

  Scizors* scissors = nullptr;
};

// Time since contact, traced: nothing at 1.4 s, the first cut by 1.6 s, its new style by 2.15 s.
// The next cut is due at 1.5 + 3.5 = 5 s, so 4.95 s still shows one and 5.25 s shows two. The
// style goes from S1 past the afro to S3, then round to S1.
TEST_F(ScizorsTest, CutsSkipAfrosAndWrapAroundKeepingTheColour) {
  Transform* hair = Hair({"S1", "S2Afro", "S3"});
  // The press must come before the contact, because a contact made by unpressed scissors is
  // ignored.
  scissors->ActionDown({});
  EXPECT_TRUE(scissors->m_Source2->isPlaying()) << "the blade snips";
  scissors->OnTriggerEnter2D(hat->GetComponent<Engine::Collider2D>());
  EXPECT_TRUE(scissors->m_Source->isPlaying());
  Hold(1.4f);
  EXPECT_EQ(0, Cuttings()) << "the first cut comes after 1.5 s";
  Hold(0.2f);
  EXPECT_EQ(1, Cuttings());
  EXPECT_EQ("S1", Shown(hair)) << "the change shows 0.5 s after the cut";
  Hold(0.55f);
  EXPECT_EQ("S3", Shown(hair));
  ExpectRed(hair->Find("S3"));
  EXPECT_EQ("DiscoOn", OneShots().back());
  Hold(2.8f);
  EXPECT_EQ(1, Cuttings()) << "further cuts of a contact wait 3.5 s";
  Hold(0.3f);
  EXPECT_EQ(2, Cuttings());
  Hold(0.55f);
  EXPECT_EQ("S1", Shown(hair));
  ExpectRed(hair->Find("S1"));
  EXPECT_EQ(ExpressionType::Laugh, kid->m_CurrentEmotion);

  scissors->ActionUp({});
  EXPECT_FALSE(scissors->m_SecondHair);
  EXPECT_FALSE(scissors->m_Source->isPlaying());
  EXPECT_FALSE(scissors->m_Source2->isPlaying());
  // The blade's tween ends at -20 degrees, so 11 is not where the swing stops: releasing the
  // scissors puts the blade at a rest angle of its own.
  Vector3 rest = scissors->m_TweenRotation->transform()->localEulerAngles();
  EXPECT_NEAR(11, rest.z, 1e-3f);
}

TEST_F(ScizorsTest, LeavingTheHeadRestartsTheContactAndUnpressedScissorsCutNothing) {
  Transform* hair = Hair({"S1", "S2"});
  Engine::Collider2D* head = hat->GetComponent<Engine::Collider2D>();
  scissors->OnTriggerEnter2D(head);
  EXPECT_FALSE(scissors->m_Trigger) << "not pressed";
  scissors->ActionDown({});
  scissors->OnTriggerEnter2D(head);
  Hold(1.0f);
  // The head was touched for 1.0 s before and is touched for 1.0 s after this break. Together that
  // exceeds the 1.5 s for a cut, so having no cuttings proves that the count began again at 0.
  scissors->OnTriggerExit2D(head);
  scissors->OnTriggerEnter2D(head);
  Hold(1.0f);
  EXPECT_EQ(0, Cuttings());
  Hold(0.6f);
  EXPECT_EQ(1, Cuttings());
  // Leaves within the 0.5 s between the cut and the new style. The cuttings have already appeared,
  // but the pending change is dropped.
  scissors->OnTriggerExit2D(head);
  StepSeconds(0.6f);
  EXPECT_EQ("S1", Shown(hair)) << "the head left before the change showed";
}

// A dragged shaver with its motor and shaving sources, vibrating head, particles and cuttings
// template; the head also takes beards, and a beard shelf has its second place free.
class ShaverTest : public HairToolsTest {
 protected:
  void SetUp() override {
    HairToolsTest::SetUp();
    hat->m_AvailableTypes = {MountType::Beard};
    GameObject::Create("BeardParent", hat->transform());
    GameObject* rack = GameObject::Create("Shelves");
    rack->SetActive(false);
    // Each place has its own x, so the position of a shelved beard tells which place it was given.
    for (int i = 1; i <= 7; ++i)
      GameObject::Create("ShelfMustashes" + std::to_string(i), rack->transform())
          ->transform()
          ->set_localPosition({static_cast<float>(i), 5, 0});
    shelves = rack->AddComponent<BeardShelves>();
    rack->SetActive(true);
    GameObject* object = GameObject::Create("Shaver", scene().floors[0]->transform());
    object->SetActive(false);
    object->AddComponent<ObjectBottom>();
    for (int i = 0; i < 2; ++i) {
      auto* source = object->AddComponent<Engine::AudioSource>();
      source->playOnAwake = false;
      source->clip = scene().clips[static_cast<size_t>(i)];
    }
    GameObject::Create("SoundParticle", object->transform())->AddComponent<Engine::ParticleSystem>();
    GameObject::Create("Shaver1", object->transform())->AddComponent<TweenLocalPosition>()->set_enabled(false);
    GameObject::Create("HairParticles", object->transform())->SetActive(false);
    moving = object->AddComponent<MovingObject>();
    moving->m_CanOrder = false;
    shaver = object->AddComponent<Shaver>();
    shaver->m_CanOrder = false;
    shaver->m_Emotion = ExpressionType::Laugh;
    object->SetActive(true);
    Step();
    // Must follow the activation, which is what lets the shelves fill m_Positions. Freeing the
    // second place and not the first catches a search that ignores whether a place is busy.
    shelves->SetShelfBusy(shelves->m_Positions[1].first.get(), false);
    moving->m_IsDraggable = true;
  }
  // Holds the shaver the height above the head for the time, a stay step each frame.
  void HoldAbove(float height, float seconds) {
    for (float t = 0; t < seconds; t += kDt) {
      // The height decides what is shaved: 0.4 is hair, 0.3 is the rest band and 0.1 is the beard.
      // It is set again each frame from the head's present position, before the stay step reads
      // it, so a moving head cannot shift the band.
      shaver->transform()->set_position(hat->transform()->position() + Vector3(0, height, 0));
      shaver->OnTriggerStay2D(hat->GetComponent<Engine::Collider2D>());
      Step();
    }
  }
  BeardMount* WornBeard() {
    auto* beard = MakeObject<BeardMount>("Beard", {0, 5, 0});
    beard->m_Type = MountType::Beard;
    beard->m_Shelves = shelves;
    // Gives the beard a frame to start before the hat takes it.
    Step();
    hat->MountObject(beard, false);
    return beard;
  }

  BeardShelves* shelves = nullptr;
  MovingObject* moving = nullptr;
  Shaver* shaver = nullptr;
};

TEST_F(ShaverTest, AboveTheHeadItShavesTheStyleOffAfterItsTimeAndTheRestBandRestartsIt) {
  Transform* hair = Hair({"S1", "S2"});
  HoldAbove(0.4f, 1.0f);
  EXPECT_EQ(Shaver::kHair, shaver->isShaving);
  // One frame in the rest band is enough to clear the count. Without that, the 1.0 s before and
  // the 1.1 s after would add up to 2.1 s and the shaving would have begun.
  HoldAbove(0.3f, kDt);
  EXPECT_EQ(Shaver::kNone, shaver->isShaving) << "between 0.25 and 0.35 it rests";
  HoldAbove(0.4f, 1.1f);
  EXPECT_FALSE(shaver->shaving) << "the 1.2 s started again";
  HoldAbove(0.4f, 0.2f);
  EXPECT_TRUE(shaver->shaving);
  EXPECT_EQ("S1", Shown(hair)) << "the removal lands 1 s later";
  HoldAbove(0.4f, 1.05f);
  EXPECT_EQ("", Shown(hair));
  EXPECT_FALSE(shaver->shaving);
  EXPECT_EQ(ExpressionType::Laugh, kid->m_CurrentEmotion);
}

TEST_F(ShaverTest, AtTheChinItTakesTheBeardToTheFirstFreeShelfPlaceMirrored) {
  BeardMount* beard = WornBeard();
  ASSERT_EQ(beard, hat->m_MountedObject.get());
  // Read before shaving, because taking the beard off flips the sign of this scale.
  float scaleX = beard->transform()->localScale().x;
  HoldAbove(0.1f, 1.3f);
  EXPECT_TRUE(shaver->shaving);
  EXPECT_FALSE(hat->m_MountedObject) << "released by force";
  EXPECT_FLOAT_EQ(-scaleX, beard->transform()->localScale().x);
  // Plain steps with no contact: once released, the beard reaches the shelf without the shaver
  // being held to the chin.
  StepSeconds(1.05f);
  Transform* place = shelves->m_Positions[1].first.get();
  EXPECT_EQ(place, beard->transform()->parent());
  // The second place is at (2, 5, 0), so the beard should rest at (1.8, 5.2, 0).
  EXPECT_EQ(place->position() + Vector3(-0.2f, 0.2f, 0), beard->transform()->position());
  EXPECT_FALSE(shaver->shaving);
  EXPECT_FALSE(shaver->tempBeardRef);
}

TEST_F(ShaverTest, AnUndraggedShaverShavesNothing) {
  Transform* hair = Hair({"S1"});
  moving->m_IsDraggable = false;
  // Longer than the 1.2 s of contact plus the 1 s until removal, so a shaver that ignored the
  // dragging flag would have bared the head by now.
  HoldAbove(0.4f, 2.5f);
  EXPECT_EQ("S1", Shown(hair));
  EXPECT_EQ(Shaver::kNone, shaver->isShaving);
}

}  // namespace
}  // namespace GameTesting
