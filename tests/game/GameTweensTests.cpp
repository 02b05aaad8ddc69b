/*
 * Checks the game's property tweens against live components in the scene built by GameTest. Most
 * tests start a tween through its static Begin, advance time with Step or StepSeconds and read the
 * value back from the transform, renderer or UI component. Others call Sample directly, which
 * applies a chosen factor without waiting for frames. Between them they pin down what happens at
 * zero duration, which tweens remove themselves when finished, where start values come from and
 * how an overshooting curve is treated.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/cameras/Camera.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/OrderedObject.hpp"
#include "game/ResetTween.hpp"
#include "game/TweenAnchorPosition.hpp"
#include "game/TweenCameraRect.hpp"
#include "game/TweenFillAmount.hpp"
#include "game/TweenLocalPosition.hpp"
#include "game/TweenPositionX.hpp"
#include "game/TweenPositionY.hpp"
#include "game/TweenPositionY_NoOrder.hpp"
#include "game/TweenSpriteColor.hpp"
#include "game/TweenSpriteFill.hpp"
#include "game/TweenTextColor.hpp"
#include "game/TweenTextNumber.hpp"
#include "game/TweenTrailWitdth.hpp"
#include "game/TweenUIArrayColor.hpp"
#include "game/TweenUVOffset.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
using Method = PropertyTween::Method;

class GameTweensTest : public GameTest {
 protected:
  // The base SetUp comes first because the remote default must be in place before BuildGame makes
  // the App. The extra frame lets the scene settle before a test adds its own objects.
  void SetUp() override {
    GameTest::SetUp();
    BuildGame();
    Step();
  }
  // An ordered box on the floor at the position, the floor switched on.
  OrderedObject* Box(Vector3 position, int32_t floor) {
    // Under an inactive floor the box would be inactive too, and its hooks and tweens would not
    // run.
    scene().floors[static_cast<size_t>(floor)]->gameObject()->SetActive(true);
    OrderedObject* box = MakeObject<OrderedObject>("Box", position, floor);
    box->m_DontUseGravityOnStart = false;  // stays where it is put
    return box;
  }
  // Computes the expected depth independently of the tween, from the position as a fraction of the
  // floor's rectangle. For (0, 22) on floor 2, whose rectangle starts at (-20, 21), the fractions
  // are 0.5 and 0.1.
  static float OrderedZ(float x, float y, int32_t floor) {
    Engine::Rect rect = GameTestScene::FloorRect(floor);
    return Zorder::Depth({(x - rect.xMin()) / rect.width(), (y - rect.yMin()) / rect.height()}, 0);
  }
};

// With a duration of 0, Begin applies the end itself and returns a disabled tween. The ordinary
// ending is therefore not reached: no finished call and no self-removal. The depth is the ordered
// one at the end height plus the 0.5 passed in.
TEST_F(GameTweensTest, AnInstantVerticalMoveJumpsToTheOrderedEndAndStaysDisabled) {
  OrderedObject* box = Box({30, 25, 0}, 2);  // right of the floor's rectangle
  Step();
  int finished = 0;
  TweenPositionY* tween = TweenPositionY::Begin(
      box->gameObject(), 0, 25, 22, 0.5f, true, Method::Linear, [&finished] { ++finished; }, 2);
  Vector3 position = box->transform()->position();
  // The box was placed at x = 30, while floor 2 ends at -20 + 40 = 20.
  EXPECT_FLOAT_EQ(20, position.x) << "kept inside the floor by the depth orderer";
  EXPECT_FLOAT_EQ(22, position.y);
  EXPECT_FLOAT_EQ(tween->FinalZ, position.z);
  EXPECT_FLOAT_EQ(box->GetOrderedPosition({30, 22, 0}, ZLayer::Idle, 2).z + 0.5f, tween->FinalZ);
  // Gives a late finish or removal the chance to show itself before the checks that neither
  // happened.
  StepFrames(2);
  EXPECT_FALSE(tween->enabled());
  EXPECT_EQ(tween, box->GetComponent<TweenPositionY>()) << "not removed";
  EXPECT_EQ(0, finished);
}

// The depth must be that of the landing point, y = 22, from the first frame on. A depth recomputed
// from the current height would vary during the fall and change what the box is drawn in front of.
TEST_F(GameTweensTest, AFallKeepsTheLandingDepthFromItsFirstFrameAndRemovesItselfAtTheEnd) {
  OrderedObject* box = Box({0, 28, 0}, 2);
  Step();
  std::vector<float> depths;
  int finished = 0;
  TweenPositionY* tween = TweenPositionY::Begin(
      box->gameObject(), 0.5f, 28, 22, 0.25f, true, Method::EaseIn, [&] { ++finished; }, 2);
  EXPECT_FALSE(tween->ignoreTimeScale) << "falls follow game time";
  float expected = OrderedZ(0, 22, 2) + 0.25f;
  EXPECT_FLOAT_EQ(expected, tween->FinalZ);
  // The frame limit makes a tween that never ends fail the test instead of hanging it. The depth
  // is also recorded on the frame that removes the tween, so the landing itself is covered.
  for (int frame = 0; frame < 30 && box->GetComponent<TweenPositionY>(); ++frame) {
    Step();
    depths.push_back(box->transform()->position().z);
  }
  EXPECT_FALSE(box->GetComponent<TweenPositionY>()) << "removed at its end";
  EXPECT_EQ(1, finished);
  EXPECT_FLOAT_EQ(22, box->transform()->position().y);
  // Guards the loop below, which would pass without checking anything if no depths had been
  // recorded.
  ASSERT_GE(depths.size(), 25u);
  for (float z : depths) EXPECT_FLOAT_EQ(expected, z);
}

TEST_F(GameTweensTest, AVerticalMoveFollowsTheTimeScale) {
  OrderedObject* box = Box({0, 28, 0}, 2);
  Step();
  Engine::Time::set_timeScale(0.5f);
  TweenPositionY::Begin(box->gameObject(), 0.5f, 28, 22, 0, true, Method::Linear, {}, 2);
  // Half a second at half speed is 0.25 s of game time, half of the tween's duration, so the box
  // is midway between 28 and 22, at 25.
  StepSeconds(0.5f);
  EXPECT_NEAR(25, box->transform()->position().y, 0.15f);
  // The time scale is global and would slow later tests. The check above is an EXPECT, which does
  // not return early, so this line runs even when it fails.
  Engine::Time::set_timeScale(1);
}

// The finished action starts a new tween of the same type while the old one is about to remove
// itself. Reusing the old component would destroy the restarted tween along with it, so Begin has
// to supply another.
TEST_F(GameTweensTest, ARestartWhenASelfRemovingTweenEndsGetsAFreshComponent) {
  OrderedObject* box = Box({0, 5, 0}, 0);
  Step();
  GameObject* go = box->gameObject();
  TweenPositionX* second = nullptr;
  TweenPositionX* first = TweenPositionX::Begin(go, 0.1f, 0, 2, false, Method::Linear, [&] {
    second = TweenPositionX::Begin(go, 0.1f, 2, 5, false, Method::Linear, {});
  });
  StepSeconds(0.12f);
  ASSERT_TRUE(second);
  // The first tween has been removed by now, so its pointer is only compared and must not be
  // dereferenced.
  EXPECT_NE(first, second);
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(5, box->transform()->position().x) << "the restart ran to its end";
  EXPECT_FLOAT_EQ(5, box->transform()->position().y) << "y kept";
  EXPECT_FALSE(go->GetComponent<TweenPositionX>());
}

// The fill is written to the renderer's own material instance. Halfway from 1 to 0 that instance
// reads about 0.5 while the shared material still reads 0, which tells the two apart; other
// sprites using the shared material stay unaffected.
TEST_F(GameTweensTest, TheSpriteFillDrivesTheOwnMaterialAndRemovesItself) {
  GameObject* go = GameObject::Create("Glow");
  auto* shared = Engine::Material::New("Sprites/Default");
  auto* sprite = go->AddComponent<Engine::SpriteRenderer>();
  sprite->set_sharedMaterial(shared);
  int finished = 0;
  TweenSpriteFill::Begin(go, 0.2f, 1, 0, [&] { ++finished; });
  StepSeconds(0.1f);
  EXPECT_NEAR(0.5f, sprite->material()->GetFloat("_Alpha"), 0.06f);
  EXPECT_EQ(0, shared->GetFloat("_Alpha")) << "the shared material is left alone";
  StepSeconds(0.2f);
  EXPECT_EQ(0, sprite->material()->GetFloat("_Alpha"));
  EXPECT_EQ(1, finished);
  EXPECT_FALSE(go->GetComponent<TweenSpriteFill>());
}

TEST_F(GameTweensTest, TheNumberShowsWholeValuesWithItsPostfix) {
  GameObject* go = GameObject::Create("Counter");
  auto* text = go->AddComponent<Engine::Text>();
  auto* counter = go->AddComponent<TweenTextNumber>();
  counter->m_Postfix = "%";
  counter->to = 100;
  counter->duration = 1;
  // Applies the start value at once, so the text is right before a frame has run.
  counter->ResetToBeginning();
  EXPECT_EQ("0%", text->text());
  std::vector<std::string> shown;
  for (int frame = 0; frame < 60 && counter->enabled(); ++frame) {
    Step();
    shown.push_back(text->text());
  }
  EXPECT_EQ("100%", shown.back());
  EXPECT_FLOAT_EQ(100, counter->currentNumber);
  int last = 0;
  for (const std::string& line : shown) {
    ASSERT_EQ('%', line.back()) << line;
    int value = std::stoi(line.substr(0, line.size() - 1));
    // Rebuilding the text from its whole part exposes a fraction: "12.5%" would parse as 12 and
    // come back as "12%", which differs.
    EXPECT_EQ(line, std::to_string(value) + "%");
    // Counting upwards, the shown number may repeat between frames but must not drop.
    EXPECT_GE(value, last);
    last = value;
  }
  // Positive and negative halves are both tried because rounding to even would give 2 and -2, and
  // adding a half and rounding down would give -2 for the second.
  counter->set_Number(2.5f);
  EXPECT_EQ("3%", text->text()) << "halves away from zero";
  counter->set_Number(-2.5f);
  EXPECT_EQ("-3%", text->text());
}

// A shaped factor beyond 1 (a curve that overshoots) carries positions, rects and the sprite fill past
// their ends; colours, fills, offsets, widths and numbers stop at them.
TEST_F(GameTweensTest, AnOvershootingFactorPassesTheEndsOfPositionsOnly) {
  // Each case makes a tween on a fresh object and reads back the one value it drives. Values that
  // run from 0 to 1, such as colours and fill amounts, are multiplied by 10 when read, so one
  // scale serves the whole table: 15 means carried past the end, 10 means stopped there.
  struct Case {
    std::string name;
    std::function<PropertyTween*(GameObject*)> make;
    std::function<float(GameObject*)> read;
    float expected;  // at a shaped factor of 1.5, from 0 to 10 (or black to white)
  };
  const std::vector<Case> cases{
      {"TweenPositionX", [](GameObject* g) { return TweenPositionX::Begin(g, 1, 0, 10, false, Method::Linear, {}); },
       [](GameObject* g) { return g->transform()->position().x; }, 15},
      {"TweenPositionY_NoOrder",
       [](GameObject* g) {
         auto* t = g->AddComponent<TweenPositionY_NoOrder>();
         t->to = 10;
         return t;
       },
       [](GameObject* g) { return g->transform()->localPosition().y; }, 15},
      {"TweenLocalPosition",
       [](GameObject* g) {
         return TweenLocalPosition::Begin(g, 1, {0, 0, 10});
       },
       [](GameObject* g) { return g->transform()->localPosition().z; }, 15},
      {"TweenCameraRect",
       [](GameObject* g) {
         g->AddComponent<Engine::Camera>();
         // The end rectangle is passed before the start one, so the width grows from 0 to 10.
         return TweenCameraRect::Begin(g, 1, {0, 0, 10, 1}, {0, 0, 0, 1});
       },
       [](GameObject* g) { return g->GetComponent<Engine::Camera>()->rect().width(); }, 15},
      {"TweenSpriteFill",
       [](GameObject* g) {
         // The fill writes to a material, so the renderer needs one before the tween begins.
         g->AddComponent<Engine::SpriteRenderer>()->set_sharedMaterial(Engine::Material::New("Sprites/Default"));
         return TweenSpriteFill::Begin(g, 1, 0, 10, {});
       },
       [](GameObject* g) { return g->GetComponent<Engine::SpriteRenderer>()->material()->GetFloat("_Alpha"); }, 15},
      {"TweenSpriteColor",
       [](GameObject* g) {
         // Begin takes its start from the renderer's current colour, so black has to be set first.
         g->AddComponent<Engine::SpriteRenderer>()->set_color(Color::black);
         return TweenSpriteColor::Begin(g, 1, Color::white);
       },
       [](GameObject* g) { return g->GetComponent<Engine::SpriteRenderer>()->color().r * 10; }, 10},
      {"TweenFillAmount",
       [](GameObject* g) {
         // The start is read from the image, so it is emptied first to give a run from 0 to 1.
         g->AddComponent<Engine::Image>()->set_fillAmount(0);
         return TweenFillAmount::Begin(g, 1, 1);
       },
       [](GameObject* g) { return g->GetComponent<Engine::Image>()->fillAmount() * 10; }, 10},
      {"TweenTrailWitdth",
       [](GameObject* g) {
         g->AddComponent<Engine::TrailRenderer>();
         return TweenTrailWitdth::Begin(g, 1, 0, 10);
       },
       [](GameObject* g) { return g->GetComponent<Engine::TrailRenderer>()->startWidth(); }, 10},
      {"TweenTextNumber",
       [](GameObject* g) {
         g->AddComponent<Engine::Text>();
         auto* t = g->AddComponent<TweenTextNumber>();
         t->to = 10;
         return t;
       },
       [](GameObject* g) { return g->GetComponent<TweenTextNumber>()->currentNumber; }, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = GameObject::Create(c.name);
    PropertyTween* tween = c.make(go);
    // This line has a slope of 2, so the factor 0.75 is shaped to 1.5. From 0 to 10 that is 15
    // without a limit and 10 with one.
    tween->animationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 2);
    tween->Sample(0.75f, false);
    EXPECT_NEAR(c.expected, c.read(go), 1e-4f);
  }
}

// Two behaviours at zero duration are compared on one object. The first group applies its end
// inside Begin and returns disabled; the anchor tween and the longer fill overload stay enabled
// and apply theirs on the next frame.
TEST_F(GameTweensTest, InstantBeginsApplyTheEndExceptTheAnchorAndTheThreeValueFill) {
  GameObject* go = GameObject::Create("Panel");
  go->AddComponent<Engine::RectTransform>();
  auto* image = go->AddComponent<Engine::Image>();
  auto* text = go->AddComponent<Engine::Text>();
  go->AddComponent<Engine::Camera>();
  go->AddComponent<Engine::SpriteRenderer>()->set_color(Color::white);

  EXPECT_FALSE(TweenSpriteColor::Begin(go, 0, Color::red)->enabled());
  EXPECT_EQ(Color::red, go->GetComponent<Engine::SpriteRenderer>()->color());
  EXPECT_FALSE(TweenTextColor::Begin(go, 0, Color::blue)->enabled());
  EXPECT_EQ(Color::blue, text->color());
  // The text colour tween tints an image on the same object as well as the text.
  EXPECT_EQ(Color::blue, image->color());
  EXPECT_FALSE(TweenCameraRect::Begin(go, 0, {0, 0, 0.5f, 1}, {0, 0, 1, 1})->enabled());
  EXPECT_FLOAT_EQ(0.5f, go->GetComponent<Engine::Camera>()->rect().width());
  // With two numbers after the duration, the first is the end, here 0.25. With three, as further
  // down, the second is the end, 0.75.
  EXPECT_FALSE(TweenFillAmount::Begin(go, 0, 0.25f, 0.0f)->enabled());
  EXPECT_FLOAT_EQ(0.25f, image->fillAmount());
  EXPECT_FALSE(TweenLocalPosition::Begin(go, 0, {1, 2, 3})->enabled());
  EXPECT_EQ(Vector3(1, 2, 3), go->transform()->localPosition());

  auto* anchor = TweenAnchorPosition::Begin(go, 0, {0, 0, 0}, {5, 6, 7}, 0);
  auto* fill = TweenFillAmount::Begin(go, 0, 0.5f, 0.75f, 0);
  EXPECT_TRUE(anchor->enabled());
  EXPECT_TRUE(fill->enabled());
  EXPECT_FLOAT_EQ(0.25f, image->fillAmount()) << "not yet";
  Step();
  EXPECT_EQ(Vector3(5, 6, 7), dynamic_cast<Engine::RectTransform*>(go->transform())->anchoredPosition3D());
  EXPECT_FLOAT_EQ(0.75f, image->fillAmount());
  EXPECT_FALSE(anchor->enabled());
}

// Begin without a start value reads it from the target component. An object lacking that component
// must still get a tween, with opaque black or an amount of 0 as its start.
TEST_F(GameTweensTest, ColourTweensStartFromTheCurrentColourOrOpaqueBlack) {
  GameObject* bare = GameObject::Create("Bare");
  EXPECT_EQ(Color::black, TweenSpriteColor::Begin(bare, 1, Color::red)->from);
  EXPECT_EQ(Color::black, TweenTextColor::Begin(bare, 1, Color::red)->from);
  EXPECT_FLOAT_EQ(0, TweenFillAmount::Begin(bare, 1, 1)->from);

  GameObject* label = GameObject::Create("Label");
  label->AddComponent<Engine::Text>()->set_color(Color::green);
  EXPECT_EQ(Color::green, TweenTextColor::Begin(label, 1, Color::red)->from);
  label->AddComponent<Engine::Image>()->set_color(Color::yellow);
  EXPECT_EQ(Color::yellow, TweenTextColor::Begin(label, 1, Color::red)->from) << "the image's colour comes first";

  auto* defaults = GameObject::Create("Defaults")->AddComponent<TweenUIArrayColor>();
  EXPECT_EQ(Color::white, defaults->from);
  EXPECT_EQ(1u, defaults->mImage.size());
  // A new array tween holds one unset slot, so sampling it before images are assigned must not
  // dereference null.
  defaults->Sample(1, true);  // an empty slot is skipped
}

TEST_F(GameTweensTest, TheArrayColourTintsEverySetImage) {
  GameObject* go = GameObject::Create("Lights");
  auto* tween = go->AddComponent<TweenUIArrayColor>();
  auto* a = GameObject::Create("A")->AddComponent<Engine::Image>();
  auto* b = GameObject::Create("B")->AddComponent<Engine::Image>();
  // The gap sits in the middle so that B shows the loop goes on after an unset slot instead of
  // stopping at it.
  tween->mImage = {a, {}, b};
  tween->from = Color::black;
  tween->to = Color::red;
  tween->Sample(1, true);
  EXPECT_EQ(Color::red, a->color());
  EXPECT_EQ(Color::red, b->color());
}

// The offset is written to the shared material, in contrast to the sprite fill. The tween is
// started on one object and read through the other, which scrolls along because both use the same
// material.
TEST_F(GameTweensTest, TheUVOffsetScrollsEveryObjectOfItsSharedMaterial) {
  auto* shared = Engine::Material::New("Belt");
  shared->set_mainTextureOffset({0, 0.3f});
  GameObject* one = GameObject::Create("One");
  one->AddComponent<Engine::SpriteRenderer>()->set_sharedMaterial(shared);
  GameObject* two = GameObject::Create("Two");
  two->AddComponent<Engine::SpriteRenderer>()->set_sharedMaterial(shared);
  auto* tween = TweenUVOffset::Begin(one, 0.28f, 1, 0);
  EXPECT_FLOAT_EQ(1, tween->to);
  StepSeconds(0.14f);
  // Half of 0.28 s has passed, so x is about halfway from 0 to 1; the tolerance allows for whole
  // frames.
  EXPECT_NEAR(0.5f, two->GetComponent<Engine::SpriteRenderer>()->sharedMaterial()->mainTextureOffset().x, 0.08f);
  StepSeconds(0.2f);
  EXPECT_EQ(Engine::Vector2(1, 0.3f), shared->mainTextureOffset()) << "y kept";
}

TEST_F(GameTweensTest, TheTrailEndsAtATenthOfItsStartWidth) {
  GameObject* go = GameObject::Create("Trail");
  auto* trail = go->AddComponent<Engine::TrailRenderer>();
  // A duration of 0 applies the width immediately, so no frame is needed: start 2, end 2 × 0.1 =
  // 0.2.
  TweenTrailWitdth::Begin(go, 0, 0, 2);
  EXPECT_FLOAT_EQ(2, trail->startWidth());
  EXPECT_FLOAT_EQ(0.2f, trail->endWidth());
}

TEST_F(GameTweensTest, TheLocalPositionTakesAMethodAndAFinishedAction) {
  GameObject* go = GameObject::Create("Bag");
  go->transform()->set_localPosition({1, 1, 0});
  int finished = 0;
  auto* tween = TweenLocalPosition::Begin(
      go, 0.4f, {1, 3, 0}, [&] { ++finished; }, Method::EaseInOut);
  EXPECT_EQ(Method::EaseInOut, tween->method);
  // The start was not passed in; it is the local position at the time of Begin.
  EXPECT_EQ(Vector3(1, 1, 0), tween->from);
  StepSeconds(0.5f);
  EXPECT_EQ(Vector3(1, 3, 0), go->transform()->localPosition());
  EXPECT_EQ(1, finished);
  EXPECT_TRUE(go->GetComponent<TweenLocalPosition>()) << "not self-removing";
}

// Follows a forward and a reversed tween through switching their object off and on. Disabling
// rewinds both and applies the start values at once, and enabling plays them again, even one that
// had already finished.
TEST_F(GameTweensTest, ResetTweenReplaysEveryTweenFromItsStartAfterDisableAndEnable) {
  GameObject* go = GameObject::Create("Sign");
  go->AddComponent<ResetTween>();
  auto* forward = go->AddComponent<TweenPositionY_NoOrder>();
  forward->to = 10;
  auto* backward = go->AddComponent<TweenTextNumber>();
  go->AddComponent<Engine::Text>();
  backward->from = 0;
  backward->to = 100;
  // A reversed run counts the factor down, so it has to start at 1 to have a way to go.
  backward->mFactor = 1;
  backward->PlayReverse();
  StepSeconds(0.5f);
  EXPECT_NEAR(5, go->transform()->localPosition().y, 0.3f);

  go->SetActive(false);
  // No Step lies between switching off and this check, so the rewind must happen inside the
  // disable itself.
  EXPECT_EQ(0, go->transform()->localPosition().y) << "rewound and applied";
  EXPECT_FLOAT_EQ(100, backward->currentNumber) << "a reversed tween rewinds to 1";
  // Clearing the started flag lets the tween begin afresh, rather than go on from the time already
  // spent.
  EXPECT_FALSE(forward->mStarted);
  EXPECT_TRUE(forward->enabled());
  StepSeconds(0.5f);
  EXPECT_EQ(0, go->transform()->localPosition().y) << "still while the object is off";

  go->SetActive(true);
  Step();
  // One frame in, the value is close to 0; continuing from the earlier run would have given more
  // than 5.
  EXPECT_NEAR(0.2f, go->transform()->localPosition().y, 0.05f) << "from its start again";
  StepSeconds(1.1f);
  EXPECT_FALSE(forward->enabled());
  // The tween has ended and disabled itself, so only the reset on this off and on cycle can enable
  // it again.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_TRUE(forward->enabled()) << "a finished tween plays again";
}

}  // namespace
}  // namespace GameTesting
