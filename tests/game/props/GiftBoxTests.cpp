/*
 * Tests a gift box that picks two colours when enabled and bursts when tapped, setting free the
 * toy packed inside. The fixture makes the toy first, then the box, and packs the toy by hand as
 * an inactive child with its scale stored in the box. A tap starts a swelling that ends in the
 * burst, so the tests step time in parts and look at the state in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/ArmsUpMount.hpp"
#include "game/GravityObject.hpp"
#include "game/ObjectBottom.hpp"
#include "game/props/GiftBox.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// A gift box at (2, 3) on floor 0 that a character may hold up, with a ribbon child and a toy of
// scale 0.5 packed inside.
class GiftBoxTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    MakeGround("Ground", -20, 20, 1);
    toy = MakeObject<GravityObject>("Toy", {2, 3, 0});
    toy->transform()->set_localScale({0.5f, 0.5f, 1});
    Step();
    box = MakeBox({Color(1, 0, 0, 1), Color(0, 0, 1, 1)});
    toy->transform()->SetParent(box->transform());
    toy->gameObject()->SetActive(false);
    box->m_Object = toy->gameObject();
    // The same scale the toy was given above; the burst test expects the toy to have it again on
    // the floor.
    box->m_Scale = {0.5f, 0.5f, 1};
    Step();
  }
  // Builds a box that is ready when it returns, with the ribbon as child 0, where the colour test
  // looks for it.
  GiftBox* MakeBox(std::vector<Color> colours) {
    GameObject* object = GameObject::Create("Box", scene().floors[0]->transform());
    // Kept inactive while it is put together. The colours are picked on enabling, so the list and
    // the renderers must be there first.
    object->SetActive(false);
    object->transform()->set_position({2, 3, 0});
    object->AddComponent<ObjectBottom>();
    object->AddComponent<Engine::SpriteRenderer>();
    GameObject::Create("Ribbon", object->transform())->AddComponent<Engine::SpriteRenderer>();
    auto* gift = object->AddComponent<GiftBox>();
    gift->m_PFloor = 0;
    gift->m_CanOrder = false;
    gift->m_BoxColors = std::move(colours);
    auto* mount = object->AddComponent<ArmsUpMount>();
    mount->m_PFloor = 0;
    mount->m_CanOrder = false;
    object->SetActive(true);
    return gift;
  }
  static Color ColourOf(Transform* t) { return t->GetComponent<Engine::SpriteRenderer>()->color(); }
  // Presses and releases with no time in between, so it counts as a tap and not a drag.
  void Tap(GiftBox* gift) {
    gift->ActionDown({});
    gift->ActionUp({});
  }

  GravityObject* toy = nullptr;
  GiftBox* box = nullptr;
};

TEST_F(GiftBoxTest, EveryEnableWrapsTheBoxInTwoDifferentColoursOfItsList) {
  // With two colours, independent picks would match about half the time, so 20 rounds leave such a
  // mistake almost no chance to pass.
  for (int i = 0; i < 20; ++i) {
    box->gameObject()->SetActive(false);
    box->gameObject()->SetActive(true);
    Color wrapping = ColourOf(box->transform());
    Color ribbon = ColourOf(box->transform()->GetChild(0));
    EXPECT_NE(wrapping, ribbon);
    for (Color c : {wrapping, ribbon}) EXPECT_TRUE(c == box->m_BoxColors[0] || c == box->m_BoxColors[1]);
  }
  // No second colour differs here, so a search for one that goes on until it succeeds would hang
  // the test at this line.
  GiftBox* plain = MakeBox({Color(0, 1, 0, 1), Color(0, 1, 0, 1)});
  EXPECT_EQ(Color(0, 1, 0, 1), ColourOf(plain->transform()->GetChild(0))) << "one colour twice: no endless redraw";
}

TEST_F(GiftBoxTest, ATapOnTheFloorBurstsTheBoxAndTheToyFallsWithItsScale) {
  // Still usable after the burst has destroyed the box, when the plain pointer is not.
  Engine::Handle<GiftBox> alive(box);
  Tap(box);
  EXPECT_EQ("GiftBoxPopUp", OneShots().back());
  // Part of the way: the box is still there to be measured, and the toy is still hidden.
  StepSeconds(0.2f);
  EXPECT_GT(box->transform()->localScale().x, 1) << "it swells";
  EXPECT_FALSE(toy->gameObject()->activeSelf());
  // Now 0.45 s after the tap, by which time the box is gone.
  StepSeconds(0.25f);
  EXPECT_FALSE(alive) << "burst";
  EXPECT_TRUE(toy->gameObject()->activeSelf());
  // The toy has to leave the box before that is destroyed, or it would go with its parent.
  EXPECT_EQ(scene().floors[0]->transform(), toy->transform()->parent());
  EXPECT_EQ(Vector3(0.5f, 0.5f, 1), toy->transform()->localScale());
  StepSeconds(1.5f);
  EXPECT_LT(toy->transform()->position().y, 2.5f) << "it falls to the ground";
}

TEST_F(GiftBoxTest, ABoxHeldUpByACharacterDoesNotBurst) {
  // Set before the tap, so the box already counts as held when it is pressed.
  box->GetComponent<ArmsUpMount>()->m_IsMounted = true;
  Tap(box);
  Engine::Handle<GiftBox> alive(box);
  // Longer than the 0.45 s in which a free box bursts above.
  StepSeconds(0.6f);
  EXPECT_TRUE(alive);
  EXPECT_FALSE(toy->gameObject()->activeSelf());
}

}  // namespace
}  // namespace GameTesting
