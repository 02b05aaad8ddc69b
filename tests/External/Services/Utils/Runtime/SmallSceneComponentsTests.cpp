/*
 * Checks small scene components, among them several that rewrite a transform as frames pass:
 * keepers of scale and rotation, a shear, a parallax layer and a follower of the screen centre.
 * Their tests set up a few objects, let frames pass with Step, and read the transforms back. The
 * gyro offset is a shared instance that sums up the device's rotation rate, and the parallax layer
 * reads it, so that layer's test freezes it first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "External/Services/Utils/Runtime/Exts.SpriteViewExts.hpp"
#include "External/Services/Utils/Runtime/GyroOffset.hpp"
#include "External/Services/Utils/Runtime/GyroParallaxed.hpp"
#include "External/Services/Utils/Runtime/KeepRotationAsIdentity.hpp"
#include "External/Services/Utils/Runtime/KeepScaleIdentity.hpp"
#include "External/Services/Utils/Runtime/KeepScalePositive.hpp"
#include "External/Services/Utils/Runtime/PhysicsCenterRect.hpp"
#include "External/Services/Utils/Runtime/ShearTransform.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Quillon::Services::Utils::GyroOffset;

class SmallSceneComponentsTest : public Engine::Testing::WorldTest {};

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(SmallSceneComponentsTest, TheGyroOffsetIntegratesTheRateWithFriction) {
  GyroOffset& gyro = GyroOffset::instance();
  EXPECT_TRUE(gyro.enabled());
  EXPECT_TRUE(Engine::Input::gyro().enabled());
  gyro.offset = {0, 0};
  Engine::Input::gyro().set_rotationRateUnbiased({0, 1, 0});
  Step(0.02f);
  // Rate 1 for 0.02 s adds 0.02, and a friction of 1% leaves 0.0198.
  EXPECT_NEAR(gyro.offset.x, 0.0198f, 1e-6f);
  EXPECT_EQ(gyro.offset.y, 0.0f);
  StepFrames(200, 0.1f);  // a long fast turn stops at the lock
  // Adding 0.1 a frame would otherwise head for 9.9; the sum is held at 1 and friction then leaves
  // 0.99.
  EXPECT_NEAR(gyro.offset.x, 0.99f, 1e-5f);
}

TEST_F(SmallSceneComponentsTest, DisablingTheGyroOffsetZeroesItAndStopsItsRoutine) {
  GyroOffset& gyro = GyroOffset::instance();
  Engine::Input::gyro().set_rotationRateUnbiased({1, 0, 0});
  Step(0.02f);
  // Turning about x drives the offset's y with the opposite sign.
  EXPECT_LT(gyro.offset.y, 0.0f);
  gyro.set_enabled(false);
  EXPECT_EQ(gyro.offset, (Engine::Vector2{0, 0}));
  EXPECT_FALSE(gyro.running());
  Step(0.02f);
  EXPECT_EQ(gyro.offset, (Engine::Vector2{0, 0}));
  // Only the component stops; the device gyro stays on.
  EXPECT_TRUE(Engine::Input::gyro().enabled());
  gyro.set_enabled(true);
  EXPECT_TRUE(gyro.running());
  Step(0.02f);
  EXPECT_LT(gyro.offset.y, 0.0f);
}

TEST_F(SmallSceneComponentsTest, AParallaxedLayerMovesByTheOffsetTimesItsSpeeds) {
  GameObject* layer = GameObject::Create("Clouds");
  layer->transform()->set_localPosition({1, 2, 3});
  layer->AddComponent<Quillon::Services::Utils::GyroParallaxed>();
  // Lets the layer start at (1, 2, 3), the place that the offset is later added to.
  Step();
  GyroOffset::instance().set_enabled(false);  // freezes the offset where the test puts it
  GyroOffset::instance().offset = {0.01f, -0.02f};
  Step();
  // The default speeds work out as 100 on both axes: 1 + 0.01 × 100 = 2 and 2 - 0.02 × 100 = 0.
  ExpectNear(layer->transform()->localPosition(), {2, 0, 3});
}

TEST_F(SmallSceneComponentsTest, KeepersCorrectTheirTransformEveryFrame) {
  GameObject* parent = GameObject::Create("Mirror");
  parent->transform()->set_localScale({-1, 2, 1});
  parent->transform()->set_eulerAngles({0, 0, 30});
  GameObject* positive = GameObject::Create("Positive", parent->transform());
  positive->AddComponent<Quillon::Services::Utils::KeepScalePositive>();
  GameObject* unit = GameObject::Create("Unit", parent->transform());
  unit->AddComponent<Quillon::Services::Utils::KeepScaleIdentity>();
  GameObject* upright = GameObject::Create("Upright", parent->transform());
  upright->AddComponent<Quillon::Services::Utils::KeepRotationAsIdentity>();
  Step();
  // -1 under the parent's -1 gives a positive world x; y and z were positive and keep their local
  // 1.
  ExpectNear(positive->transform()->localScale(), {-1, 1, 1});
  EXPECT_GT(positive->transform()->lossyScale().x, 0.0f);
  // Here the local scale must undo the parent's, for example 0.5 in y against its 2.
  ExpectNear(unit->transform()->lossyScale(), {1, 1, 1});
  EXPECT_NEAR(Engine::Quaternion::Angle(upright->transform()->rotation(), Engine::Quaternion::identity), 0.0f, 1e-3f);
}

TEST_F(SmallSceneComponentsTest, ShearTransformSquashesAndTurnsTheChildBack) {
  GameObject* tile = GameObject::Create("Tile");
  GameObject* square = GameObject::Create("Square", tile->transform());
  auto* shear = tile->AddComponent<Quillon::Services::Utils::ShearTransform>();
  Step();
  ExpectNear(tile->transform()->localScale(), {1, std::cos(30 * Engine::Mathf::Deg2Rad), 1});
  ExpectNear(tile->transform()->localEulerAngles(), {0, 0, 45});
  // 315 is -45, which cancels the tile's turn of 45.
  ExpectNear(square->transform()->localEulerAngles(), {0, 0, 315});
  shear->isometricAngle = 0;
  Step();
  // cos 0 = 1, so a zero angle leaves no squash.
  ExpectNear(tile->transform()->localScale(), {1, 1, 1});
}

TEST_F(SmallSceneComponentsTest, PhysicsCenterRectFollowsTheScreenCentreWithinItsRange) {
  GameObject* cameraObject = GameObject::Create("Camera");
  cameraObject->transform()->set_position({50, 7, -10});
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->set_orthographic(true);
  GameObject* follower = GameObject::Create("Walls");
  follower->transform()->set_position({3, 4, 5});
  auto* rect = follower->AddComponent<Quillon::Services::Utils::PhysicsCenterRect>();
  rect->SetMainCamera(camera);
  rect->m_X = true;
  rect->m_MinMax = {0, 10};
  Step();
  // The screen centre lies at x = 50, which is clamped to the upper end 10; y keeps 4 because only
  // x is followed.
  ExpectNear(follower->transform()->position(), {10, 4, 5});
  rect->m_Y = true;
  rect->m_MinMax = {0, 100};
  Step();
  ExpectNear(follower->transform()->position(), {50, 7, 5});
}

TEST_F(SmallSceneComponentsTest, ChangeAlphaKeepsTheColour) {
  auto* view = GameObject::Create("Sprite")->AddComponent<Engine::SpriteRenderer>();
  view->set_color(Engine::Color(0.2f, 0.4f, 0.6f, 1));
  Exts::SpriteViewExts::ChangeAlpha(*view, 0.25f);
  EXPECT_EQ(view->color(), Engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
}

}  // namespace
