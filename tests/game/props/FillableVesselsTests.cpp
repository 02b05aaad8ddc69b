/*
 * Tests a pot and a glass that take a water level and a colour through the same calls but show
 * them differently. The pot moves and tints a sprite, while the glass sets the alpha and colour of
 * a material. SetUp gives each a PotWater child and then runs one Step, so a test body starts with
 * vessels that have found their drink. The last test adds a tea pot that is tilted by touch and
 * pours on whichever vessel is put below its spout.
 */
#include <gtest/gtest.h>

#include "engine/animation/ParticleSystem.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/props/FillableWater.hpp"
#include "game/props/FillableWaterGlass.hpp"
#include "game/props/TeaPot.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

// A pot whose surface sits at (0, −0.4) when empty and (0, 0.2) when full, and a glass whose drink
// is a mesh drawn with a shared material.
class FillableVesselsTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    pot = MakeObject<FillableWater>("Pot", {-2, 3, 0});
    surface = GameObject::Create("PotWater", pot->transform());
    // Must be in place before the Step below. No test assigns m_Empty, yet the level test expects
    // it to hold this start place.
    surface->transform()->set_localPosition({0, -0.4f, 0});
    surface->AddComponent<Engine::SpriteRenderer>();
    pot->m_Full = {0, 0.2f, 0};
    glass = MakeObject<FillableWaterGlass>("Glass", {2, 3, 0});
    shared = Engine::Material::New("Drink");
    GameObject::Create("PotWater", glass->transform())->AddComponent<Engine::MeshRenderer>()->set_sharedMaterial(shared);
    Step();
  }

  FillableWater* pot = nullptr;
  GameObject* surface = nullptr;
  FillableWaterGlass* glass = nullptr;
  // Kept so that a test can tell the glass's own material from the one it was given.
  Engine::Material* shared = nullptr;
};

TEST_F(FillableVesselsTest, TheLevelStaysWithinEmptyAndFullAndShowsOnBoth) {
  struct Case {
    float start, delta, level;
  };
  // Covers both clamps: 0.8 + 0.5 would be 1.3 and ends at 1, and 0.3 - 0.5 would be -0.2 and ends
  // at 0.
  const Case cases[] = {{0, 0.5f, 0.5f}, {0.8f, 0.5f, 1}, {1, 0.1f, 1}, {0.3f, -0.5f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.delta);
    // SetWaterLevel adds to the current level, so each row sets its own start instead of going on
    // from the last result.
    pot->m_Value = c.start;
    glass->m_Value = c.start;
    pot->SetWaterLevel(c.delta);
    glass->SetWaterLevel(c.delta);
    EXPECT_FLOAT_EQ(c.level, pot->m_Value);
    EXPECT_FLOAT_EQ(c.level, glass->m_Value);
    // The way from empty to full is 0.2 - (-0.4) = 0.6, so level 0.5 puts the surface at y -0.1.
    EXPECT_TRUE(Vector3::Distance(Vector3(0, -0.4f + 0.6f * c.level, 0), surface->transform()->localPosition()) < 1e-5f);
    EXPECT_FLOAT_EQ(c.level, glass->m_Material->GetFloat("_Alpha"));
  }
  EXPECT_EQ(Vector3(0, -0.4f, 0), pot->m_Empty) << "the start place";
}

TEST_F(FillableVesselsTest, ThePouredColourTintsThePotsSurfaceAndTheGlasssOwnMaterial) {
  const Color tea(0.6f, 0.3f, 0.1f, 1);
  pot->SetColor(tea);
  glass->SetColor(tea);
  EXPECT_EQ(tea, surface->GetComponent<Engine::SpriteRenderer>()->color());
  // Stops the test here on a null material, which the lines below dereference.
  ASSERT_TRUE(glass->m_Material);
  EXPECT_NE(shared, glass->m_Material.get()) << "its own copy";
  EXPECT_EQ(tea, glass->m_Material->color());
  // The shared material may be drawn by other meshes too, so pouring into one glass must not tint
  // it.
  EXPECT_NE(tea, shared->color());
}

TEST_F(FillableVesselsTest, AVesselWithoutItsDrinkSaysSoAndKeepsItsLevel) {
  // Announced before the vessels are made, so the messages are expected by the time they are
  // logged.
  ExpectConsoleError("FillableWaterGlass: Bare has no mesh PotWater");
  ExpectConsoleError("FillableWater: Bowl has no PotWater");
  auto* bare = MakeObject<FillableWaterGlass>("Bare", {6, 3, 0});
  auto* bowl = MakeObject<FillableWater>("Bowl", {8, 3, 0});
  Step();
  // No level is set first, so ending at 0.4 also shows that a new vessel starts at 0.
  bare->SetWaterLevel(0.4f);
  bowl->SetWaterLevel(0.4f);
  // Nothing is compared for the colour; the calls just have to return with no drink to tint.
  bare->SetColor(Color(1, 0, 0, 1));
  bowl->SetColor(Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(0.4f, bare->m_Value);
  EXPECT_FLOAT_EQ(0.4f, bowl->m_Value);
}

TEST_F(FillableVesselsTest, TheTeaPotFillsAPotUnderItsSpoutInASecondButNeverAGlass) {
  constexpr int32_t kWaterLayer = 4;
  const Color tea(0.6f, 0.3f, 0.1f, 1);
  MakeGround("Ground", -20, 20, 1);
  auto* teaPot = MakeStanding<TeaPot>("TeaPot", {-8, 1.5f, 0});
  teaPot->m_Color = tea;
  // The mask has one bit per layer, so layer 4 gives 16.
  teaPot->m_MaskWater = 1 << kWaterLayer;
  GameObject* spout = GameObject::Create("Particle", teaPot->transform());
  spout->transform()->set_localPosition({0.6f, 0, 0});
  spout->AddComponent<Engine::ParticleSystem>();
  pot->gameObject()->set_layer(kWaterLayer);
  // The glass is on the water layer too, so its level staying at 0 cannot be put down to the mask.
  glass->gameObject()->set_layer(kWaterLayer);
  Step();
  EXPECT_FALSE(teaPot->m_Particles->emission.enabled);

  struct Case {
    FillWaterToGlass* vessel;
    float level;
  };
  for (const Case& c : {Case{pot, 1}, Case{glass, 0}}) {
    SCOPED_TRACE(c.vessel->name());
    // Touches are given in screen pixels, so the tea pot's world position is converted first.
    Vector3 from = mainCamera().WorldToScreenPoint(teaPot->transform()->position());
    Touch(0).Begin({from.x, from.y});
    Step();
    Touch(0).Move({from.x, from.y + 150});
    StepSeconds(0.3f);
    EXPECT_TRUE(teaPot->m_Particles->emission.enabled);
    EXPECT_NEAR(36, teaPot->transform()->localEulerAngles().z, 1e-3f);
    // Read after the tilt, because the spout is a child and its world position turns with the tea
    // pot.
    Vector3 under = spout->transform()->position() - Vector3(0, 0.8f, 0);
    c.vessel->transform()->set_position({under.x, under.y, 0});
    Step();
    // A tenth more than the second a pot needs to fill; the clamp keeps the level at exactly 1.
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(c.level, c.vessel->m_Value);
    Touch(0).End();
    StepSeconds(1);
    EXPECT_FALSE(teaPot->m_Particles->emission.enabled);
    EXPECT_NEAR(0, teaPot->transform()->localEulerAngles().z, 1e-3f);
    // Moved well away, so that the pot cannot catch the pour meant for the glass in the second
    // round.
    c.vessel->transform()->set_position({12, 3, 0});
  }
  EXPECT_EQ(tea, surface->GetComponent<Engine::SpriteRenderer>()->color());
}

}  // namespace
}  // namespace GameTesting
