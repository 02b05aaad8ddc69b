/*
 * Drives an elevator button and a fire extinguisher through simulated touches and reads back
 * position, sound, particles and the camera's floor. Touch input takes effect on the following
 * step, so a test sets the touch, steps, and then checks. For the extinguisher, the place of
 * release decides between two endings: inside the holder's trigger it glides back to its hook,
 * outside it falls to the ground.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/App.hpp"
#include "game/CameraControll.hpp"
#include "game/props/ElevatorButton.hpp"
#include "game/props/FireExtinguisher.hpp"
#include "game/props/FireExtinguisherHolder.hpp"
#include "packages/propertytween/TweenPosition.hpp"
#include "packages/propertytween/TweenRotation.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

constexpr int32_t kIgnoreRaycastLayer = 2;

// Floor 0 with its ground's top at y 1.
class BuildingPropsTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    MakeGround("Ground", -20, 20, 1);
    StepSeconds(1);  // the doors of floor 0 have opened
  }
  // Makes a button whose pressed position lies 0.05 deeper in z than its rest position, with an
  // outline child that the button finds by name on its start. The caller must step once before
  // using it.
  ElevatorButton* Button(int32_t floorNumber) {
    auto* button = MakeObject<ElevatorButton>("ElevatorButton", {-3, 3, 0});
    button->m_CanOrder = false;
    button->m_FloorNumber = floorNumber;
    button->m_OnPosition = button->transform()->localPosition() + Vector3(0, 0, 0.05f);
    GameObject::Create("ElevatorOutline", button->transform())->AddComponent<Engine::SpriteRenderer>();
    return button;
  }
  static void Kinematic(GameObject* object) {
    object->AddComponent<Engine::Rigidbody2D>()->set_bodyType(Engine::RigidbodyType2D::Kinematic);
  }
  // The extinguisher on its hook at (4, 4), its tilt of 0.2 s, its glide home of 0.5 s, and the
  // holder's trigger of 1.5 × 1.5 around the hook.
  FireExtinguisher* Extinguisher() {
    GameObject* holder = GameObject::Create("Holder", scene().floors[0]->transform());
    holder->transform()->set_position({4, 4, 0});
    auto* area = holder->AddComponent<Engine::BoxCollider2D>();
    // As a trigger the area reports that the extinguisher is inside without pushing it away.
    area->set_isTrigger(true);
    area->set_size({1.5f, 1.5f});
    Kinematic(holder);
    holder->AddComponent<FireExtinguisherHolder>();
    holder->set_layer(kIgnoreRaycastLayer);  // touches pass through to the extinguisher

    auto* extinguisher = MakeObject<FireExtinguisher>("Extinguisher", {4, 4, 0});
    GameObject* own = extinguisher->gameObject();
    own->set_tag("FireExtinguisher");
    Kinematic(own);
    auto* hiss = own->AddComponent<Engine::AudioSource>();
    hiss->clip = scene().clips[0];
    hiss->loop = true;
    // Silent from the start, so that a playing source can only mean that the extinguisher sprays.
    hiss->playOnAwake = false;
    auto* home = own->AddComponent<TweenPosition>();
    home->worldSpace = true;
    home->duration = 0.5f;
    home->ignoreTimeScale = false;
    // Both tweens begin switched off; running from the start, they would move or tilt an
    // extinguisher nobody has touched.
    home->set_enabled(false);
    GameObject* body = GameObject::Create("Fire_Extinguisher1", own->transform());
    auto* tilt = body->AddComponent<TweenRotation>();
    tilt->duration = 0.2f;
    tilt->ignoreTimeScale = false;
    tilt->set_enabled(false);
    // Under the tilting body and not under the extinguisher itself, so the spray turns with the
    // body.
    GameObject::Create("Particles", body->transform())->AddComponent<Engine::ParticleSystem>();
    return extinguisher;
  }
  // Touches are given in screen coordinates, so the depth of the projected point is dropped.
  Vector2 OnScreen(Vector3 world) {
    Vector3 p = mainCamera().WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  static float Tilt(const FireExtinguisher& e) {
    float z = e.m_TweenRotation->transform()->localEulerAngles().z;
    // Euler angles come back from 0 to 360, so a tilt to the negative side is folded back: 315
    // becomes −45.
    return z > 180 ? z - 360 : z;
  }
  bool Heard(const std::string& clip) {
    std::vector<std::string> shots = OneShots();
    return std::find(shots.begin(), shots.end(), clip) != shots.end();
  }
  CameraControll& camera() { return *App::Instance()->m_Camera; }
};

TEST_F(BuildingPropsTest, AButtonSinksWhilePressedAndRidesOnlyToAnotherFloor) {
  struct Case {
    int32_t floorNumber;
    bool rides;
  };
  // The button for the current floor has to come first. After the ride the camera is on floor 2,
  // and a button for floor 0 would then be one that rides.
  for (const Case c : {Case{0, false}, Case{2, true}}) {
    SCOPED_TRACE(c.floorNumber);
    ElevatorButton* button = Button(c.floorNumber);
    Step();
    Vector3 off = button->transform()->localPosition();
    auto* outline = button->transform()->Find("ElevatorOutline")->GetComponent<Engine::SpriteRenderer>();
    EXPECT_EQ(outline, button->m_Outline.get());
    Touch(0).Begin(OnScreen(button->transform()->position()));
    Step();
    // The press alone sinks the button and hides its outline; the ride and its sound are checked
    // after the release.
    EXPECT_EQ(button->m_OnPosition, button->transform()->localPosition());
    EXPECT_FALSE(outline->enabled());
    Touch(0).End();
    Step();
    EXPECT_EQ(off, button->transform()->localPosition());
    EXPECT_TRUE(outline->enabled());
    EXPECT_EQ(c.rides ? 2 : 0, camera().m_CurrentFloor);
    EXPECT_EQ(c.rides, Heard("Elevator"));
    // Both cases put their button at the same spot, so the old one must not be there to take the
    // next touch.
    Engine::Object::Destroy(button->gameObject());
  }
}

TEST_F(BuildingPropsTest, TheExtinguisherSpraysWhileHeldAndFallsAwayFromItsHolder) {
  FireExtinguisher* extinguisher = Extinguisher();
  Step();
  auto* source = extinguisher->GetComponent<Engine::AudioSource>();
  EXPECT_EQ(Vector3(4, 4, 0), extinguisher->m_StartPosition);
  EXPECT_EQ(Vector3(4, 4, 0), extinguisher->transform()->position()) << "kept on its hook, not dropped";
  EXPECT_FALSE(extinguisher->m_Particles->emission.enabled);

  Touch(0).Begin(OnScreen({4, 4, 0}));
  Step();
  // The trigger reaches 0.75 from the hook, from x 3.25 to 4.75, so x −6 is far outside and the
  // release cannot start the glide home.
  Touch(0).Move(OnScreen({-6, 4, 0}));
  // Longer than the 0.2 s tilt, so the body has reached its full −45 degrees.
  StepSeconds(0.5f);
  EXPECT_TRUE(extinguisher->m_Particles->emission.enabled);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(-45, Tilt(*extinguisher), 1e-3f);
  EXPECT_FALSE(extinguisher->m_InTrigger);
  Touch(0).End();
  // Time for the fall from y 4 to 1 and for the tilt to run back to 0.
  StepSeconds(1.5f);
  EXPECT_FALSE(extinguisher->m_Particles->emission.enabled);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NEAR(0, Tilt(*extinguisher), 1e-3f);
  EXPECT_NEAR(-6, extinguisher->transform()->position().x, 0.05f);
  EXPECT_NEAR(1, extinguisher->transform()->position().y, 1e-3f) << "fell to the ground";
}

TEST_F(BuildingPropsTest, ReleasedOverItsHolderTheExtinguisherGlidesBackToItsHook) {
  FireExtinguisher* extinguisher = Extinguisher();
  Step();
  // Carried 0.4 along both axes, about 0.57 in all: far enough to prove the carry, still within
  // the trigger's 0.75.
  DragWorld({{4, 4, 0}, {4.4f, 3.6f, 0}}, 10, mainCamera());
  EXPECT_TRUE(extinguisher->m_InTrigger);
  EXPECT_GT(Vector3::Distance(Vector3(4, 4, 0), extinguisher->transform()->position()), 0.3f) << "was carried";
  // Twice the length of the 0.5 s glide, so the extinguisher must have arrived.
  StepSeconds(1);
  EXPECT_TRUE(Vector3::Distance(Vector3(4, 4, 0), extinguisher->transform()->position()) < 1e-3f);
}

}  // namespace
}  // namespace GameTesting
