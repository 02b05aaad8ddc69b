/*
 * Follows ice cream over the counter: a scoop digs colour from a tub and empties itself at a cone,
 * a cone taken from the stand leaves an empty copy, a sifter scatters sprinkles and a bottle
 * pours. The fixture's helpers build each prop and turn world points into finger positions,
 * stepping a frame after every change. A drag is a press, then moves and holds, then a lift, in
 * that order. Where only the outcome matters, tests fill cones or call the stay step directly.
 * Gravity is switched off on the props so that they stay at the heights the tests compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/GravityObject.hpp"
#include "engine/random/Random.hpp"
#include "game/ObjectBottom.hpp"
#include "game/ObjectColor.hpp"
#include "game/props/IceCream.hpp"
#include "game/props/IceCreamInstanceCreator.hpp"
#include "game/props/IceCreamPicker.hpp"
#include "game/props/IceCreamPot.hpp"
#include "game/props/Sift.hpp"
#include "game/props/Tomato.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

// The sifter test builds its mask from this number, 1 << 9, so cones on another layer would not be
// found.
constexpr int32_t kConeLayer = 9;
const Color kRed(1, 0, 0, 1), kGreen(0, 1, 0, 1);

// Floor 0 with its ground's top at y 1.
class IceCreamCounterTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    MakeGround("Ground", -20, 20, 1);
  }
  // A cone standing at `at`: its scoop places "1" to "7" (hidden, two sprinkles each) and a second box
  // collider as the scoop trigger, on a kinematic body; with the stand's creator when asked.
  IceCream* MakeCone(const std::string& name, Vector3 at, bool onStand = false) {
    GameObject* cone = MakeBox(name, at);
    if (onStand) cone->AddComponent<IceCreamInstanceCreator>()->m_CanOrder = false;
    auto* gravity = cone->AddComponent<GravityObject>();
    gravity->m_UseGravity = false;
    gravity->m_CanOrder = false;
    gravity->m_PFloor = 0;
    auto* trigger = cone->AddComponent<Engine::BoxCollider2D>();
    trigger->set_isTrigger(true);
    // The height of 0.5 is the base for the growth check: five scoops at 0.12 each bring it to
    // 1.1.
    trigger->set_size({1, 0.5f});
    // A body lets the triggers report contacts, and being kinematic keeps the cone from falling.
    cone->AddComponent<Engine::Rigidbody2D>()->set_bodyType(Engine::RigidbodyType2D::Kinematic);
    // Seven places are built although five scoops already fill a cone, so the list of scoops and
    // sprinkles has 7 entries whatever the count is.
    for (int32_t place = 1; place <= 7; ++place) {
      GameObject* scoop = GameObject::Create(std::to_string(place), cone->transform());
      scoop->transform()->set_localPosition({0, 0.2f * static_cast<float>(place), 0});
      scoop->AddComponent<Engine::SpriteRenderer>();
      for (int32_t i = 0; i < 2; ++i) {
        GameObject* sprinkle = GameObject::Create("Sprinkle", scoop->transform());
        sprinkle->AddComponent<Engine::SpriteRenderer>();
        sprinkle->SetActive(false);
      }
      scoop->SetActive(false);
    }
    auto* iceCream = cone->AddComponent<IceCream>();
    // Active itself but hidden by its inactive parent, so a copy placed under the floor shows at
    // once without being switched on.
    GameObject* fallen = GameObject::Create("Splat", scoopTemplates());
    fallen->AddComponent<Engine::SpriteRenderer>();
    iceCream->m_FallenObject = fallen;
    // The palette from which sprinkles draw when the sifter's colour is all zero.
    iceCream->m_Colors = {kRed, kGreen, Color(0, 0, 1, 1), Color(1, 1, 0, 1)};
    cone->SetActive(true);
    return iceCream;
  }
  // Returns the box still inactive. The caller adds the rest and must switch it on.
  GameObject* MakeBox(const std::string& name, Vector3 at) {
    GameObject* box = GameObject::Create(name, scene().floors[0]->transform());
    box->SetActive(false);
    box->transform()->set_position(at);
    box->set_layer(kConeLayer);
    box->AddComponent<Engine::BoxCollider2D>();
    box->AddComponent<ObjectBottom>();
    return box;
  }
  Engine::Transform* scoopTemplates() {
    // Made at the first request and then shared, so a test with two cones has one template parent.
    if (!templates_) {
      templates_ = GameObject::Create("Templates");
      templates_->SetActive(false);
    }
    return templates_->transform();
  }
  IceCreamPicker* MakeScoop(Vector3 at) {
    auto* scoop = MakeObject<IceCreamPicker>("Scoop", at);
    scoop->m_UseGravity = false;
    scoop->m_CanOrderWhileDragging = false;
    scoop->GetComponent<Engine::BoxCollider2D>()->set_size({0.4f, 0.4f});
    GameObject* anim = GameObject::Create("Anim", scoop->transform());
    GameObject::Create("IceCream", anim->transform())->AddComponent<Engine::SpriteRenderer>();
    return scoop;
  }
  IceCreamPot* MakeTub(const std::string& name, Vector3 at, Color flavour) {
    auto* tub = MakeObject<InteractableObject>(name, at);
    tub->m_CanOrder = false;
    MakeTrigger(tub->gameObject(), {1, 1});
    // The colour is set before the pot is added, so the pot finds it whenever it looks.
    tub->gameObject()->AddComponent<ObjectColor>()->m_Color = flavour;
    return tub->gameObject()->AddComponent<IceCreamPot>();
  }
  Engine::Vector2 Screen(Vector3 world) { return Engine::Vector2(mainCamera().WorldToScreenPoint(world)); }
  // The finger presses at `from`, moves to `to` in five frames and holds still there for the seconds
  // (not released).
  void PressAndHold(Vector3 from, Vector3 to, float seconds) {
    Touch(0).Begin(Screen(from));
    Step();
    MoveAndHold(from, to, seconds);
  }
  // The pressed finger moves from `from` to `to` in five frames, then holds still for the seconds.
  void MoveAndHold(Vector3 from, Vector3 to, float seconds) {
    // Starts at 1 because the finger is already at the start point. The fifth frame gives 5 / 5
    // and lands exactly on the target. The finger must have been pressed before.
    for (int32_t i = 1; i <= 5; ++i) {
      Touch(0).Move(Screen(Vector3::Lerp(from, to, static_cast<float>(i) / 5)));
      Step();
    }
    HoldFor(seconds);
  }
  void HoldFor(float seconds) {
    for (float t = 0; t < seconds; t += kDt) {
      // The touch is renewed in every frame so that it goes on counting as held.
      Touch(0).Hold();
      Step();
    }
  }
  void Lift() {
    Touch(0).End();
    Step();
  }
  static std::vector<Color> SprinkleColours(IceCream* cone) {
    std::vector<Color> colours;
    for (const auto& [scoop, sprinkles] : cone->m_IceCreamSift)
      for (const auto& sprinkle : sprinkles)
        if (sprinkle->activeSelf()) colours.push_back(sprinkle->GetComponent<Engine::SpriteRenderer>()->color());
    return colours;
  }

 private:
  GameObject* templates_ = nullptr;
};

TEST_F(IceCreamCounterTest, DwellingOverTheNearerOfTwoTubsDigsItsColourAndLeavingEarlierDigsNothing) {
  IceCreamPicker* scoop = MakeScoop({-5, 5, 0});
  MakeTub("Far", {0.6f, 5.2f, 0}, kGreen);
  IceCreamPot* near = MakeTub("Near", {0.3f, 5.2f, 0}, kRed);
  Step();
  // At x 0 the scoop reaches from -0.2 to 0.2. The near tub starts at -0.2 and the far one at 0.1,
  // so both are touched. Their centres are 0.3 and 0.6 away, which makes the red one the choice.
  PressAndHold(scoop->transform()->position(), {0, 5, 0}, 0.4f);
  EXPECT_EQ(2u, scoop->m_Triggers.size());
  MoveAndHold({0, 5, 0}, {-5, 5, 0}, 0.1f);
  EXPECT_TRUE(scoop->m_Triggers.empty()) << "left the tubs before 0.6 s";
  EXPECT_FALSE(scoop->m_Picked);
  // The first visit held for 0.4 s, and so does this one. A dwell that carried on would have
  // passed 0.6 s by now.
  MoveAndHold({-5, 5, 0}, {0, 5.2f, 0}, 0.4f);
  EXPECT_FALSE(scoop->m_Picked) << "the dwell restarted from 0";
  MoveAndHold({0, 5.2f, 0}, {0, 5.2f, 0}, 0.2f);
  EXPECT_TRUE(scoop->m_Picked);
  EXPECT_EQ(kRed, scoop->m_IceSprite->color());
  EXPECT_FLOAT_EQ(IceCreamPicker::kSlowSpeed, scoop->m_Speed) << "trails slowly after digging";
  EXPECT_TRUE(std::none_of(scoop->m_Triggers.begin(), scoop->m_Triggers.end(),
                           [near](const auto& t) { return t.first.get() == near; }))
      << "the dug tub left the list";
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(IceCreamPicker::kNormalSpeed, scoop->m_Speed);
  Lift();
}

TEST_F(IceCreamCounterTest, ALoadedScoopAtAFullConeDropsAFallingScoopThatLeavesFallenAtTheConesHeight) {
  IceCream* cone = MakeCone("Cone", {5, 3, 0});
  Step();
  for (int32_t i = 0; i < 5; ++i) EXPECT_TRUE(cone->AddIceCream(kGreen));
  EXPECT_EQ(5, cone->m_Count);
  EXPECT_NEAR(0.5f + 5 * 0.12f, cone->m_Collider->size().y, 1e-5f) << "the trigger grew with every scoop";
  IceCreamPicker* scoop = MakeScoop({0, 3, 0});
  Step();
  // Loads the scoop by hand, which keeps tubs and dwelling out of this test.
  scoop->m_Picked = true;
  scoop->SetColor(kRed);
  DragWorld({scoop->transform()->position(), {5, 3.1f, 0}}, 10, mainCamera());
  EXPECT_FALSE(scoop->m_Picked) << "emptied";
  EXPECT_EQ(5, cone->m_Count);
  // A new child goes to the end of the list, so the last one is the falling scoop. The name check
  // makes sure that it is not simply the cone's own place "7".
  GameObject* falling = cone->transform()->GetChild(cone->transform()->childCount() - 1)->gameObject();
  ASSERT_NE("7", falling->name());
  EXPECT_EQ(kRed, falling->GetComponent<Engine::SpriteRenderer>()->color());
  // A handle turns false once its object is destroyed, which a plain pointer could not show.
  Engine::Handle<GameObject> fallingScoop(falling);
  StepSeconds(0.45f);
  EXPECT_TRUE(fallingScoop) << "waits 0.5 s";
  StepSeconds(0.3f);
  EXPECT_FALSE(fallingScoop);
  Engine::Transform* splat = scene().floors[0]->transform()->Find("Fallen");
  ASSERT_TRUE(splat);
  EXPECT_TRUE(splat->gameObject()->activeSelf());
  EXPECT_NEAR(3, splat->position().y, 1e-4f);
}

TEST_F(IceCreamCounterTest, TheConeLeftOnTheStandIsNamedStayAndEmpty) {
  IceCream* cone = MakeCone("Cone", {5, 3, 0}, true);
  Step();
  cone->AddIceCream(kGreen);
  cone->AddIceCream(kGreen);
  // Scoops and sprinkles are put on before the tap, so a copy that was not cleared would still
  // carry them.
  cone->AddSift(kRed);
  TapWorld({5, 3, 0}, mainCamera());
  Engine::Transform* stand = scene().floors[0]->transform();
  Engine::Transform* left = stand->Find("stay");
  ASSERT_TRUE(left);
  auto* copy = left->GetComponent<IceCream>();
  EXPECT_EQ(0, copy->m_Count);
  ASSERT_EQ(7u, copy->m_IceCreamSift.size());
  for (const auto& [scoop, sprinkles] : copy->m_IceCreamSift) EXPECT_FALSE(scoop->activeSelf());
  // Only the first two places ever had sprinkles switched on, so only they could have kept any.
  for (size_t i = 0; i < 2; ++i)
    for (const auto& sprinkle : copy->m_IceCreamSift[i].second) EXPECT_FALSE(sprinkle->activeSelf());
  EXPECT_EQ(2, cone->m_Count) << "the taken cone keeps its scoops";
}

TEST_F(IceCreamCounterTest, TheSifterSprinklesOncePerPassAndTheAllZeroColourGivesEachSprinkleItsOwn) {
  IceCream* cone = MakeCone("Cone", {5, 3, 0});
  IceCream* other = MakeCone("Other", {8, 3, 0});
  auto* sift = MakeObject<Sift>("Sift", {0, 6, 0});
  sift->m_UseGravity = false;
  sift->m_CanOrderWhileDragging = false;
  sift->m_MaskWater = 1 << kConeLayer;
  sift->m_Color = kRed;
  GameObject::Create("Particle", sift->transform())->transform()->set_localPosition({0, -0.5f, 0});
  Step();
  // Two held frames over the point: the first over a new cone ends the last pass, the second sprinkles.
  auto over = [&](Vector3 at) {
    // No frame is stepped here, so what happens depends on the number of stay calls and not on
    // time.
    for (int32_t i = 0; i < 2; ++i) sift->ActionStay(mainCamera().WorldToScreenPoint(at + Vector3(0, 0.7f, 0)));
  };
  over({5, 3, 0});
  EXPECT_TRUE(SprinkleColours(cone).empty()) << "no scoops, nothing to sprinkle";
  cone->AddIceCream(kGreen);
  other->AddIceCream(kGreen);
  // The sifter has not left this cone since the empty pass, so the scoop added meanwhile gets
  // nothing. Going over the other cone is what ends the pass.
  over({5, 3, 0});
  EXPECT_TRUE(SprinkleColours(cone).empty()) << "that pass is spent";
  over({8, 3, 0});
  EXPECT_EQ((std::vector<Color>{kRed, kRed}), SprinkleColours(other));
  over({5, 3, 0});
  EXPECT_EQ((std::vector<Color>{kRed, kRed}), SprinkleColours(cone)) << "back over it, a new pass";
  cone->AddIceCream(kGreen);
  over({5, 3, 0});
  EXPECT_EQ(2u, SprinkleColours(cone).size()) << "held over the same cone, no second sprinkling";
  over({8, 3, 0});
  over({5, 3, 0});
  // Leaving and returning starts a new pass, which now covers both scoops: 2 × 2 = 4 sprinkles.
  EXPECT_EQ((std::vector<Color>(4, kRed)), SprinkleColours(cone));

  // A fixed seed gives the same colours in each run, so the check that they are not all alike
  // cannot fail by chance.
  Engine::Random::InitState(7);
  cone->AddIceCream(kGreen);
  cone->AddIceCream(kGreen);
  cone->AddSift(Color(0, 0, 0, 0));
  std::vector<Color> colours = SprinkleColours(cone);
  ASSERT_EQ(8u, colours.size()) << "four scoops of two sprinkles";
  // Each sprinkle must come from the cone's palette; the all-zero colour itself must not end up on
  // any of them.
  for (const Color& c : colours)
    EXPECT_NE(cone->m_Colors.end(), std::find(cone->m_Colors.begin(), cone->m_Colors.end(), c));
  EXPECT_FALSE(std::all_of(colours.begin(), colours.end(), [&](const Color& c) { return c == colours[0]; }));
}

TEST_F(IceCreamCounterTest, ThePourerTiltsAndPoursWhileHeldAndStandsUpAgainUnlessAHolderTakesIt) {
  auto* sauce = MakeObject<Tomato>("Sauce", {0, 4, 0});
  sauce->m_UseGravity = false;
  auto* pour = GameObject::Create("Particle", sauce->transform())->AddComponent<Engine::ParticleSystem>();
  Step();
  EXPECT_FALSE(pour->emission.enabled) << "off from the start";
  // Presses and holds at one point, so the tilt comes from being held and not from movement.
  PressAndHold({0, 4, 0}, {0, 4, 0}, 0.3f);
  EXPECT_NEAR(35, sauce->transform()->localEulerAngles().z, 1e-3f);
  EXPECT_TRUE(pour->emission.enabled);
  Lift();
  StepSeconds(0.3f);
  EXPECT_FALSE(pour->emission.enabled);
  EXPECT_NEAR(0, sauce->transform()->localEulerAngles().z, 1e-3f);

  GameObject* holder = GameObject::Create("Holder");
  PressAndHold(sauce->transform()->position(), sauce->transform()->position(), 0.3f);
  // Registered while the finger is down, so the lift finds it. Its action does nothing: the mere
  // presence of an Up event keeps the bottle from standing up.
  sauce->AddEvent(ActionType::Up, holder, [] {}, 5);
  Lift();
  StepSeconds(0.3f);
  EXPECT_NEAR(35, sauce->transform()->localEulerAngles().z, 1e-3f) << "a holder within reach keeps its tilt";
}

}  // namespace
}  // namespace GameTesting
