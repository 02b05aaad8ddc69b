/*
 * Checks the functions that put tweened values into UI components, and the tweener factories built
 * on them. A mutator takes a value, a target handle and a flag: false overwrites the property,
 * true adds to what it holds. The tests therefore chain calls, each expected value depending on
 * the ones before. Factories are tested by applying state at a time and reading the component
 * back, with no timeline involved.
 */
#include <gtest/gtest.h>

#include "External/Services/Utils/Runtime/FunTween/EngineTweenMutators.hpp"
#include "External/Services/Utils/Runtime/FunTween/Eases.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenerStatic.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Shadow.hpp"
#include "engine/ui/Text.hpp"

namespace {

namespace ft = Fablet::engine::Tween::fun_tween;
namespace M = ft::EngineTweenMutators;
namespace TS = ft::TweenerStatic;
using Engine::Color;
using Engine::Handle;
using Engine::Vector2;

using UiTweenMutatorsTest = Engine::Testing::WorldTest;

TEST_F(UiTweenMutatorsTest, GraphicColourAndAlpha) {
  Handle<Engine::Image> image = Engine::GameObject::Create("I")->AddComponent<Engine::Image>();
  image->set_color(Color(1, 0, 0, 1));
  M::graphicColorAlpha(0.5f, image, false);
  EXPECT_EQ(image->color(), Color(1, 0, 0, 0.5f));
  // Adds to the alpha set above: 0.5 - 0.25 = 0.25.
  M::graphicColorAlpha(-0.25f, image, true);
  EXPECT_FLOAT_EQ(image->color().a, 0.25f);
  // All four channels are added, so red stays 1 and alpha stays 0.25 because the added colour has
  // 0 there.
  M::graphicColor(Color(0, 1, 0, 0), image, true);
  EXPECT_EQ(image->color(), Color(1, 1, 0, 0.25f));
  M::imageFillAmount(0.25f, image, false);
  M::imageFillAmount(0.25f, image, true);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
}

TEST_F(UiTweenMutatorsTest, GroupsRectsTextsAndShadows) {
  Engine::GameObject* go = Engine::GameObject::Create("U");
  Handle<Engine::CanvasGroup> group = go->AddComponent<Engine::CanvasGroup>();
  // Counts on a new group having alpha 1: 1 - 0.5 = 0.5.
  M::groupFadeAlpha(-0.5f, group, true);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  Handle<Engine::Shadow> shadow = go->AddComponent<Engine::Shadow>();
  M::shadowEffectColor(Color(1, 1, 1, 1), shadow, false);
  EXPECT_EQ(shadow->effectColor, Color(1, 1, 1, 1));
  Handle<Engine::Text> text = Engine::GameObject::Create("T")->AddComponent<Engine::Text>();
  M::textColor(Color(0, 0, 0, 1), text, false);
  EXPECT_EQ(text->color(), Color(0, 0, 0, 1));

  Handle<Engine::RectTransform> rect = Engine::GameObject::Create<Engine::RectTransform>("R")->GetComponent<Engine::RectTransform>();
  rect->set_anchoredPosition(Vector2(1, 1));
  // The offset is taken from the current position, so the end is (1, 1) + (2, 0) = (3, 1).
  auto move = TS::tweenAnchoredPositionRelative(rect, Vector2(2, 0), ft::Eases::linear, 1);
  move->applyStateAt(1);
  EXPECT_EQ(rect->anchoredPosition(), Vector2(3, 1));
  // Given a tweener in place of a rect, the factory continues from that tweener's end: (3, 1) +
  // (0, 4) = (3, 5).
  auto next = TS::tweenAnchoredPositionRelative(move, Vector2(0, 4), ft::Eases::linear, 1);
  EXPECT_EQ(next->tween().end(), Vector2(3, 5));

  // The group and shadow die with their object while the handles remain. The two calls below have
  // no result to check; they just have to return.
  Engine::Object::DestroyImmediate(go);
  M::groupFadeAlpha(1, group, false);
  M::shadowEffectColor(Color(0, 0, 0, 0), shadow, true);
}

TEST_F(UiTweenMutatorsTest, ColourFactoriesPickTheirMutators) {
  Handle<Engine::Image> image = Engine::GameObject::Create("I")->AddComponent<Engine::Image>();
  // Halfway through 2 seconds, alpha is halfway from 0 to 1.
  TS::tweenColorAlpha(Handle<Engine::Graphic>(image), 0, 1, ft::Eases::linear, 2)->applyStateAt(1);
  EXPECT_FLOAT_EQ(image->color().a, 0.5f);
  TS::tweenFillAmount(image, 1, 0, ft::Eases::linear, 1)->applyStateAt(1);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0);
}

}  // namespace
