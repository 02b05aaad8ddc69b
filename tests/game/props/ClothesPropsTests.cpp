/*
 * Checks a machine that prints logos on garments, and a pair of curtains. The arrow button moves
 * the display's index, which wraps round at both ends; the start button later copies the chosen
 * index to the garment in the slot, if the catalogue lets that garment take a logo. Display,
 * buttons and slot are wired under one inactive machine object that is activated last. Slides,
 * prints and curtain movements take time, so the tests step past their length before looking at
 * the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/ClothesMashineLogos.hpp"
#include "game/ClothesSnapper.hpp"
#include "game/GravityObject.hpp"
#include "game/ObjectBottom.hpp"
#include "game/SnapperHolder.hpp"
#include "game/props/ClothesMashineButtonSwitch.hpp"
#include "game/props/ClothesMashineButtonTurnOn.hpp"
#include "game/props/Curtains.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// A clothes machine at (0, 3) with three logos on its display, the "Shirts" strip, a garment slot,
// the start button and a left arrow (step −1); the catalogue has a shirt that takes logos and one
// that does not.
class ClothesPropsTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    // The fixture keeps the material alive, as the renderer is handed a plain pointer, and later
    // reads the scroll offset from it.
    strip = std::make_shared<Engine::Material>("Sprites/Default");
    for (const char* name : {"LogoShirt", "PlainShirt"}) {
      ClothesParameter& p = scene().clothes->m_Clothes.emplace_back();
      p.m_Name = name;
      // The name is turned into a std::string because comparing two char pointers would compare
      // addresses, not text.
      p.m_CanAddLogo = std::string(name) == "LogoShirt";
    }
    machine = GameObject::Create("Machine", scene().floors[0]->transform());
    // Nothing in the machine may start before its logos, slot and buttons are in place; the
    // activation at the end starts them together.
    machine->SetActive(false);
    machine->transform()->set_position({0, 3, 0});
    GameObject* display = GameObject::Create("Logos", machine->transform());
    // Logo 0 is the one shown at first, matching the index the display starts from.
    for (int i = 0; i < 3; ++i) GameObject::Create("Logo" + std::to_string(i), display->transform())->SetActive(i == 0);
    logos = display->AddComponent<ClothesMashineLogos>();
    auto* shirts = GameObject::Create("Shirts", machine->transform())->AddComponent<Engine::SpriteRenderer>();
    shirts->set_sharedMaterial(strip.get());
    slot = Button<SnapperHolder>("SnapperHolder");
    start = Button<ClothesMashineButtonTurnOn>("Start");
    left = Button<ClothesMashineButtonSwitch>("Left");
    left->m_Step = -1;
    left->m_OnPosition = {0, -0.1f, 0};
    machine->SetActive(true);
    Step();
  }
  template <class T>
  T* Button(const char* name) {
    GameObject* object = GameObject::Create(name, machine->transform());
    object->AddComponent<ObjectBottom>();
    auto* button = object->AddComponent<T>();
    button->m_CanOrder = false;
    return button;
  }
  // A garment of the catalogue sitting in the slot, with three logo places.
  ClothesSnapper* InSlot(const std::string& name) {
    GravityObject* gravity = MakeObject<GravityObject>(name, {0, 3, 0}, 0);
    GameObject* places = GameObject::Create(std::string(ClothesSnapper::kLogoPositions), gravity->transform());
    // Logo 1 is shown beforehand, so that a print of logo 2 and a garment left alone can be told
    // apart.
    for (int i = 0; i < 3; ++i) GameObject::Create("Logo" + std::to_string(i), places->transform())->SetActive(i == 1);
    places->AddComponent<ClothesMashineLogos>();
    auto* garment = gravity->gameObject()->AddComponent<ClothesSnapper>();
    // The garment and its logo places get their start before the machine can work with them.
    Step();
    slot->m_SnapObject = garment;
    return garment;
  }
  static bool Shown(Transform* parent, int i) { return parent->GetChild(i)->gameObject()->activeSelf(); }
  // The display's own position, where a logo comes to rest; sliding logos are measured from it.
  Vector3 centre() const { return logos->transform()->position(); }

  std::shared_ptr<Engine::Material> strip;
  GameObject* machine = nullptr;
  ClothesMashineLogos* logos = nullptr;
  SnapperHolder* slot = nullptr;
  ClothesMashineButtonTurnOn* start = nullptr;
  ClothesMashineButtonSwitch* left = nullptr;
};

TEST_F(ClothesPropsTest, AStepBackFromTheFirstLogoWrapsToTheLastAndSlidesLeft) {
  // Kept so that the release can be shown to bring the button back exactly.
  Vector3 rest = left->transform()->localPosition();
  left->ActionDown({});
  EXPECT_FLOAT_EQ(-0.1f, left->transform()->localPosition().y) << "pressed in";
  left->ActionUp({});
  EXPECT_EQ(rest, left->transform()->localPosition());
  // 0 − 1 wraps to 2, the last of three. The index is final at once, while the pictures are still
  // sliding.
  EXPECT_EQ(2, logos->GetIndex());
  GameObject* old = logos->m_Logos[0].get();
  GameObject* next = logos->m_Logos[2].get();
  EXPECT_TRUE(next->activeSelf());
  EXPECT_NEAR(centre().x + 0.85f, next->transform()->position().x, 1e-5f) << "the new logo comes from the right";
  // Halves of the change are checked apart: by 0.15 s the old logo is out and hidden, by 0.35 s
  // the new one has reached the centre.
  StepSeconds(0.15f);
  EXPECT_FALSE(old->activeSelf());
  EXPECT_NEAR(centre().x - 0.85f, old->transform()->position().x, 1e-5f) << "the old logo leaves to the left";
  StepSeconds(0.2f);
  EXPECT_NEAR(centre().x, next->transform()->position().x, 1e-5f);
  EXPECT_NEAR(1, strip->mainTextureOffset().x, 1e-5f) << "the shirts scroll towards +1";

  logos->SwitchLogo(4);
  EXPECT_EQ(0, logos->GetIndex()) << "(2 + 4) wraps to 0";
  // 0 − 7 is −7, for which C++'s % 3 gives −1; the index has to be brought back into range as 2.
  logos->SwitchLogo(-7);
  EXPECT_EQ(2, logos->GetIndex());
}

TEST_F(ClothesPropsTest, TheMachinePrintsTheChosenLogoOnlyOnAGarmentThatTakesOne) {
  logos->SwitchLogo(2);
  // Lets the slide on the display end before the printing begins.
  StepSeconds(0.5f);
  struct Case {
    std::string garment;
    bool printed;
  };
  for (const Case& c : std::vector<Case>{{"LogoShirt", true}, {"PlainShirt", false}}) {
    SCOPED_TRACE(c.garment);
    // Takes over the slot from the garment of the case before.
    ClothesSnapper* garment = InSlot(c.garment);
    Transform* places = garment->transform()->Find(ClothesSnapper::kLogoPositions);
    start->ActionDown({});
    start->ActionUp({});
    StepSeconds(2.0f);  // the print comes 1.9 s after the release
    EXPECT_EQ(!c.printed, Shown(places, 1));
    EXPECT_EQ(c.printed, Shown(places, 2));
    // −1 means that no logo was ever chosen on the garment, so the plain shirt's index must be
    // untouched and not merely its picture.
    EXPECT_EQ(c.printed ? 2 : -1, places->GetComponent<ClothesMashineLogos>()->m_Index);
    // Brings the time since the release to 3.3 s, so the run is over before the next press.
    StepSeconds(1.3f);
  }
  slot->m_SnapObject = nullptr;
  start->ActionUp({});
  StepSeconds(3.2f);  // an empty slot: the machine runs and nothing breaks
}

TEST_F(ClothesPropsTest, CurtainsPullAsideAndBackOnATap) {
  // The clips are owned here for the length of the test, because the curtains receive plain
  // pointers.
  auto open = std::make_shared<Engine::AudioClip>("Open", 0.5f, 44100, 1, 22050);
  auto close = std::make_shared<Engine::AudioClip>("Close", 0.5f, 44100, 1, 22050);
  GameObject* object = GameObject::Create("Curtains", scene().floors[0]->transform());
  object->SetActive(false);
  object->AddComponent<ObjectBottom>();
  object->AddComponent<Engine::AudioSource>()->playOnAwake = false;
  auto* tween = object->AddComponent<TweenScale>();
  tween->duration = 0.3f;
  // Off at first, so the curtains keep their full width until they are tapped.
  tween->set_enabled(false);
  auto* curtains = object->AddComponent<Curtains>();
  curtains->m_CanOrder = false;
  curtains->m_OpenSound = open.get();
  curtains->m_CloseSound = close.get();
  curtains->m_ShrinkedScale = {0.2f, 1, 1};
  curtains->m_GroundCollider = GameObject::Create("Ground", object->transform());
  object->SetActive(true);
  Step();
  // The collider was created active, so the curtains themselves switched it off on their start; it
  // is on only while they are pulled aside.
  EXPECT_FALSE(curtains->m_GroundCollider->activeSelf());

  curtains->ActionClick({});
  // 0.4 s outlasts the 0.3 s tween, so the scale has reached its end value and the next click
  // meets curtains at rest.
  StepSeconds(0.4f);
  EXPECT_TRUE(curtains->m_IsShrinked);
  EXPECT_TRUE(curtains->m_GroundCollider->activeSelf());
  EXPECT_NEAR(0.2f, object->transform()->localScale().x, 1e-5f);
  curtains->ActionClick({});
  StepSeconds(0.4f);
  EXPECT_FALSE(curtains->m_GroundCollider->activeSelf());
  EXPECT_NEAR(1, object->transform()->localScale().x, 1e-5f);
  std::vector<std::string> played;
  for (const Engine::AudioLogEntry& entry : audioLog().values())
    if (entry.event == Engine::AudioEvent::OneShot) played.push_back(entry.clip);
  // Comparing the whole list checks the order and also that each click played one sound and no
  // more.
  EXPECT_EQ((std::vector<std::string>{"Open", "Close"}), played);
}

}  // namespace
}  // namespace GameTesting
