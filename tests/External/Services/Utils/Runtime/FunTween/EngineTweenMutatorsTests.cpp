/*
 * Exercises the mutators that write tweened values into engine objects and the factories that
 * build tweeners on top of them. A mutator takes a value, a target and a flag: false overwrites
 * the target's property, true adds to it. The factories read the target's current state when they
 * are called, so the order of set-up and creation matters throughout. Several tests move a tweener
 * by hand with setRelativeTimePassed or applyStateAt instead of running frames.
 */
#include "External/Services/Utils/Runtime/FunTween/EngineTweenMutators.hpp"

#include <gtest/gtest.h>

#include "External/Services/Utils/Runtime/FunTween/Eases.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenOps.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenerStatic.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimeline.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

namespace ft = Fablet::engine::Tween::fun_tween;
namespace M = ft::EngineTweenMutators;
namespace TS = ft::TweenerStatic;
using Engine::Color;
using Engine::Handle;
using Engine::Vector3;
using Quillon::Services::Functional::Unit;

using EngineTweenMutatorsTest = Engine::Testing::WorldTest;

TEST_F(EngineTweenMutatorsTest, TransformMutatorsWriteOrAdd) {
  Handle<Engine::Transform> t = Engine::GameObject::Create("T")->transform();
  M::position(Vector3(1, 0, 0), t, true);
  // The same relative write twice must accumulate, so x ends at 2.
  M::position(Vector3(1, 0, 0), t, true);
  EXPECT_EQ(t->position(), Vector3(2, 0, 0));
  M::localScale(Vector3(2, 2, 2), t, false);
  // A relative scale is added, not multiplied: 2 + (-3) = -1 on x, while the zeros leave y and z
  // at 2.
  M::localScale(Vector3(-3, 0, 0), t, true);
  EXPECT_EQ(t->localScale(), Vector3(-1, 2, 2));
  M::localEulerAngles(Vector3(0, 30, 0), t, false);
  M::localEulerAngles(Vector3(0, 15, 0), t, true);
  EXPECT_NEAR(t->localEulerAngles().y, 45, 1e-3);
  M::rotation(Engine::Quaternion::Euler(Vector3(0, 0, 10)), t, false);
  // Both turns are about z, so they combine to 10 + 20 = 30 degrees; the tolerance allows for the
  // conversion between quaternions and angles.
  M::rotation(Engine::Quaternion::Euler(Vector3(0, 0, 20)), t, true);
  EXPECT_NEAR(t->eulerAngles().z, 30, 1e-3);
}

TEST_F(EngineTweenMutatorsTest, DestroyedOrMissingTargetsAreSkipped) {
  Engine::GameObject* go = Engine::GameObject::Create("Gone");
  Handle<Engine::Transform> t = go->transform();
  Handle<Engine::Light> light = go->AddComponent<Engine::Light>();
  // Destroys at once, so the handles taken above are already dead in the lines that follow.
  Engine::Object::DestroyImmediate(go);
  EXPECT_TRUE(M::dead(t));
  EXPECT_TRUE(M::dead(nullptr));
  // These calls have no expectations of their own: the test passes if none of them throws or
  // crashes on a dead or null target.
  M::position(Vector3(1, 0, 0), t, true);
  M::lightIntensity(2, light, false);
  M::rendererTint(Color(1, 1, 1, 1), nullptr, false);
  M::spriteViewColor(Color(1, 1, 1, 1), nullptr, true);
}

TEST_F(EngineTweenMutatorsTest, RenderTargetsAndFog) {
  Engine::GameObject* go = Engine::GameObject::Create("R");
  Handle<Engine::Light> light = go->AddComponent<Engine::Light>();
  M::lightIntensity(0.5f, light, true);
  // The light starts at intensity 1, so adding 0.5 gives 1.5.
  EXPECT_FLOAT_EQ(light->intensity(), 1.5f);
  M::lightColor(Color(0, 0, 1, 0), light, false);
  EXPECT_EQ(light->color(), Color(0, 0, 1, 0));

  Handle<Engine::MeshRenderer> renderer = go->AddComponent<Engine::MeshRenderer>();
  Engine::Material* shared = Engine::Material::New("Standard");
  const Color sharedColor = shared->color();
  // One material fills three slots, which shows whether a relative tint lands once per slot. On a
  // single common instance, three additions of 0.25 would take red from 0.5 to 1.25 instead of
  // 0.75.
  renderer->set_sharedMaterials({shared, shared, shared});
  M::rendererTint(Color(0.5f, 0.5f, 0.5f, 1), renderer, false);
  M::rendererTint(Color(0.25f, 0, 0, 0), renderer, true);
  for (Engine::Material* m : renderer->materials()) EXPECT_EQ(m->color(), Color(0.75f, 0.5f, 0.5f, 1));
  // The tint goes to the renderer's own materials, so the shared one keeps its colour.
  EXPECT_EQ(shared->color(), sharedColor);

  // Fog is global and has no target object, hence a known starting density here and Unit::_ as the
  // target below.
  Engine::RenderSettings::set_fogDensity(0.1f);
  M::globalFogDensity(0.2f, Unit::_, true);
  EXPECT_FLOAT_EQ(Engine::RenderSettings::fogDensity(), 0.3f);
  M::globalFogColor(Color(1, 0, 0, 1), Unit::_, false);
  EXPECT_EQ(Engine::RenderSettings::fogColor(), Color(1, 0, 0, 1));
}

TEST_F(EngineTweenMutatorsTest, TransformFactoriesTakeCurrentValuesWhenMade) {
  Handle<Engine::Transform> t = Engine::GameObject::Create("T")->transform();
  t->set_position(Vector3(1, 1, 1));
  auto toTwo = TS::tweenPosition(t, Vector3(2, 1, 1), ft::Eases::linear, 1);
  EXPECT_EQ(toTwo->tween().start(), Vector3(1, 1, 1));
  // Chained to another tweener, the new one starts where that one ends, at (2, 1, 1), and not at
  // the transform's present position. Its end is then fixed as an absolute (2, 4, 1).
  auto onward = TS::tweenPositionRelative(toTwo, Vector3(0, 3, 0), ft::Eases::linear, 1);
  EXPECT_EQ(onward->tween().start(), Vector3(2, 1, 1));
  EXPECT_EQ(onward->tween().end(), Vector3(2, 4, 1));
  EXPECT_FALSE(onward->tween().isRelative());

  auto timeline = ft::TweenTimeline::builder()->append(toTwo).append(onward).build();
  // Each tween lasts 1, so time 2 is the end of the second one.
  timeline->set_timePassed(2);
  EXPECT_EQ(t->position(), Vector3(2, 4, 1));

  auto by = TS::tweenPositionRelative(t, Vector3(1, 0, 0), ft::Eases::linear, 1);
  // Made from a transform instead of a tweener, the tween stays relative and adds its change to
  // whatever position it finds: x goes from 2 to 3.
  EXPECT_TRUE(by->tween().isRelative());
  by->setRelativeTimePassed(0, 1, true, true, false, false);
  EXPECT_EQ(t->position(), Vector3(3, 4, 1));

  t->set_localScale(Vector3(2, 2, 2));
  // The factor applies to the current scale, 2 * 1.5 = 3, and is resolved to an absolute end value
  // on creation.
  EXPECT_EQ(TS::tweenScaleMultiply(t, 1.5f, ft::Eases::linear, 1)->tween().end(), Vector3(3, 3, 3));
  // Here the given scale is the start, and the current one becomes the end.
  EXPECT_EQ(TS::tweenScaleFrom(t, Vector3::zero, ft::Eases::linear, 1)->tween().end(), Vector3(2, 2, 2));
}

TEST_F(EngineTweenMutatorsTest, FloatAndValueFactories) {
  float seen = 0;
  auto element = TS::tweenFloat(0, 4, ft::Eases::linear, 2, [&](float v) { seen = v; });
  // Halfway through a duration of 2, the range 0 to 4 gives 2.
  element->setRelativeTimePassed(0, 1, true, true, false, false);
  EXPECT_FLOAT_EQ(seen, 2);

  auto box = Fablet::core::reactive::Ref<>::A(10);
  // The last argument tells a relative tween how to combine values: the box's 10 plus the full
  // change of 4 gives 14.
  auto relative = TS::tweenValue<int32_t>(box, ft::TweenOps::tween(ft::TweenOps::intRounded, 0, 4, true, ft::Eases::linear, 1),
                                          [](const int32_t& a, const int32_t& b) { return a + b; });
  relative->setRelativeTimePassed(0, 1, true, true, false, false);
  EXPECT_EQ(box->value(), 14);

  Handle<Engine::SpriteRenderer> sprite = Engine::GameObject::Create("S")->AddComponent<Engine::SpriteRenderer>();
  // Applies the state at the midpoint directly, without stepping there from an earlier time.
  TS::tweenColor(sprite, Color(0, 0, 0, 0), Color(1, 1, 1, 1), ft::Eases::linear, 1)->applyStateAt(0.5f);
  EXPECT_EQ(sprite->color(), Color(0.5f, 0.5f, 0.5f, 0.5f));
}

}  // namespace
