/*
 * Tests a hood dryer that comes down at a tap and, if someone sits on its chair, blows for a
 * while, gives them the next afro and rises by itself. Over an empty chair it stays down until
 * tapped again. The fixture links dryer and chair but leaves the character standing apart; a test
 * seats the character through the chair's snap callback and adds a hair group of its own. The
 * checks follow the timing: 0.3 s down, 1.5 s of blowing, 0.3 s up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/ObjectBottom.hpp"
#include "game/Snapper.hpp"
#include "game/TweenLocalPosition.hpp"
#include "game/props/ChairDryer.hpp"
#include "game/props/HairDryer.hpp"
#include "game/props/RegisterGameProps.hpp"
#include "tests/game/CharacterTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// A hood dryer at (4, 4) that lowers by one unit over its chair at (4, 2), and a character whose hair
// group holds `styles` (the first shown, red, with a sprite child).
class HairDryerTest : public CharacterTest {
 protected:
  // The character components come from the base class, and the props are added on top, as the
  // dryer and its chair need both sets.
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    CharacterTest::RegisterComponents(registry);
    RegisterGamePropsComponents(registry);
  }
  void SetUp() override {
    CharacterTest::SetUp();
    GameObject* seat = GameObject::Create("Chair", scene().floors[0]->transform());
    seat->transform()->set_position({4, 2, 0});
    seat->AddComponent<ObjectBottom>();
    chair = seat->AddComponent<ChairDryer>();
    chair->m_CanOrder = false;
    GameObject* object = GameObject::Create("Dryer", scene().floors[0]->transform());
    // Inactive until the chair, lowered place and tween are set, so the dryer does not wake half
    // configured.
    object->SetActive(false);
    object->transform()->set_localPosition({4, 4, 0});
    object->AddComponent<ObjectBottom>();
    auto* tween = object->AddComponent<TweenLocalPosition>();
    tween->duration = 0.3f;
    // Off at the start, so that nothing moves before the first tap.
    tween->set_enabled(false);
    dryer = object->AddComponent<HairDryer>();
    dryer->m_CanOrder = false;
    dryer->m_Chair = chair;
    dryer->m_LoweredPosition = {4, 3, 0};
    dryer->m_Sound = SoundType::DiscoOn;
    dryer->m_Emotion = ExpressionType::Laugh;
    object->SetActive(true);
    kid = MakeCharacter("Kid", {8, 1, 0});
    snapper = kid->gameObject()->AddComponent<Snapper>();
    Step();
  }
  // Adds a group of styles to the character's head with just the first one showing. The list must
  // not be empty, because the first style is then coloured.
  Transform* Hair(const std::vector<std::string>& styles) {
    Transform* head = kid->transform()->Find("Body1/Spine1/Spine2/Spine3/Head 1");
    Transform* hair = GameObject::Create("Hair", head)->transform();
    for (size_t i = 0; i < styles.size(); ++i) {
      GameObject* style = GameObject::Create(styles[i], hair);
      style->AddComponent<Engine::SpriteRenderer>();
      GameObject::Create("Curl", style->transform())->AddComponent<Engine::SpriteRenderer>();
      style->SetActive(i == 0);
    }
    // Only the style itself is made red, not its Curl child. Red on an afro's child later on must
    // therefore come from the treatment.
    hair->GetChild(0)->GetComponent<Engine::SpriteRenderer>()->set_color(Color(1, 0, 0, 1));
    return hair;
  }
  // Joins the names of the active styles with "+". Two styles left on together would read as
  // "Short+AfroA" and fail the comparison.
  static std::string Shown(Transform* hair) {
    std::string shown;
    for (int32_t i = 0; i < hair->childCount(); ++i)
      if (hair->GetChild(i)->gameObject()->activeSelf()) shown += (shown.empty() ? "" : "+") + hair->GetChild(i)->name();
    return shown;
  }
  void Tap() {
    dryer->ActionDown({});
    dryer->ActionUp({});
  }
  float Height() const { return dryer->transform()->localPosition().y; }

  ChairDryer* chair = nullptr;
  HairDryer* dryer = nullptr;
  Character* kid = nullptr;
  Snapper* snapper = nullptr;
};

TEST_F(HairDryerTest, LoweredOverAnEmptyChairItIsSilentAndStaysDownTillTheNextTap) {
  Tap();
  // A full treatment takes 0.3 + 1.5 + 0.3 = 2.1 s, so still being down after 2.5 s shows that the
  // dryer is not going to rise by itself.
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
  // Seats the character by calling the chair directly, with no dragging.
  chair->SnapDelegate(snapper, false);
  StepSeconds(0.5f);
  // One more round than there are afros, so the third has to start over with the first.
  for (const char* afro : {"AfroA", "AfroB", "AfroA"}) {
    SCOPED_TRACE(afro);
    Tap();
    EXPECT_EQ("DiscoOn", OneShots().back());
    StepSeconds(0.4f);
    EXPECT_TRUE(dryer->makingAfro) << "down and blowing";
    // A tap in the middle of the blowing must neither raise the dryer nor cut the treatment short.
    Tap();
    EXPECT_FALSE(dryer->m_IsRaised) << "taps are ignored while it blows";
    StepSeconds(1.5f);  // down after 0.3 s, then 1.5 s of blowing
    EXPECT_FALSE(dryer->makingAfro);
    EXPECT_EQ(afro, Shown(hair));
    Transform* shown = hair->Find(afro);
    EXPECT_EQ(Color(1, 0, 0, 1), shown->GetComponent<Engine::SpriteRenderer>()->color());
    EXPECT_EQ(Color(1, 0, 0, 1), shown->GetChild(0)->GetComponent<Engine::SpriteRenderer>()->color());
    // Time for the rise. The dryer has to be up again before the next round, or its tap would
    // start from the lowered place.
    StepSeconds(0.4f);
    EXPECT_TRUE(dryer->m_IsRaised);
    EXPECT_FLOAT_EQ(4, Height()) << "it rose by itself";
  }
  EXPECT_EQ(ExpressionType::Laugh, kid->m_CurrentEmotion);
  // The index goes on counting treatments and does not wrap: 3 here, though there are two afros.
  EXPECT_EQ(3, dryer->index);
}

TEST_F(HairDryerTest, AHairGroupWithoutAfrosIsLoggedAndKeepsItsStyle) {
  Transform* hair = Hair({"Short", "Long"});
  chair->SnapDelegate(snapper, false);
  ExpectConsoleError("has no afro style");
  Tap();
  // Longer than a full treatment of 2.1 s, so the dryer has gone down and come up again even
  // though it found no afro to give.
  StepSeconds(2.5f);
  EXPECT_EQ("Short", Shown(hair));
  EXPECT_TRUE(dryer->m_IsRaised);
}

}  // namespace
}  // namespace GameTesting
