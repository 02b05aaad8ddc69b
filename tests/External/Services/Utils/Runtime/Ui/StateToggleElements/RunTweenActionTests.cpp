/*
 * An element whose two states hold play actions is run against a timeline player, first by a
 * blending toggle and then by direct calls. The toggle hands each step's fraction and state index
 * to the element, which picks an action for the player, and the next frame ends that empty play.
 * The loop steps the world before it updates the toggle, so a play still visible at the check was
 * started by that frame's update.
 */
#include <gtest/gtest.h>

#include "External/Services/Utils/Runtime/FunTween/TweenManager.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/registration/RegisterFunTweenSerialization.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/RunTweenAction.hpp"
#include "engine/core/GameObject.hpp"
#include "tests/External/Services/Utils/Runtime/Ui/StateToggleElements/ElementsTest.hpp"

namespace StateToggleElementsTests {
namespace {

using Fablet::engine::Tween::fun_tween::serialization::manager::FunTweenManagerV2;

class RunTweenActionTest : public ElementsTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    ElementsTest::RegisterComponents(registry);
    // The scene JSON names the player's type as a string, so the type must be registered on top of
    // the shared ones before a scene is built.
    Fablet::engine::Tween::fun_tween::serialization::RegisterFunTweenSerialization(registry);
  }
};

// A player of an empty timeline: each play ends at the runner's next pass, so the player is playing
// at a frame's end only when an action played it during that frame.
constexpr std::string_view kPlayer =
    R"({"id": 1, "name": "Player", "components": [{"id": 2, "type": "Fablet.engine.Tween.fun_tween.serialization.manager.FunTweenManagerV2"}]})";
constexpr std::string_view kElement =
    R"([{"$type": "StateToggleElement.RunTweenAction", "_target": {"ref": 2}, "_values": [{"_value": "Stop"}, {"_value": "PlayForwards"}]}])";

TEST_F(RunTweenActionTest, TheDestinationActionRunsAtEveryStepOfABlend) {
  auto& toggle = LoadToggle(0.1f, kElement, kPlayer);
  auto* player = Engine::GameObject::Find("Player")->GetComponent<FunTweenManagerV2>();
  toggle.DoTransitionManualUpdate(true);
  EXPECT_TRUE(player->manager()->isPlaying()) << "the start frame's step at fraction 0";
  int playedFrames = 0;
  // Ten frames run although a 0.1 blend needs just five of 0.02, so the later ones show that a
  // finished toggle sends no further action.
  for (int frame = 0; frame < 10; ++frame) {
    Step();
    toggle.Update();
    if (player->manager()->isPlaying()) ++playedFrames;
  }
  EXPECT_EQ(5, playedFrames) << "the steps at 0.2, 0.4, 0.6, 0.8 and 1; then the toggle rests";
  Step();
  EXPECT_FALSE(player->manager()->isPlaying());
}

TEST_F(RunTweenActionTest, TheCapturedStartIsAlwaysStop) {
  Load(kElement, kPlayer);
  auto& element = Element<Quillon::Services::Utils::StateToggleElement::RunTweenAction>();
  EXPECT_EQ(FunTweenManagerV2::Action::Stop, element.Current());
  // Even at fraction 0 the result is the destination, which is why the first step of a blend
  // already plays.
  EXPECT_EQ(FunTweenManagerV2::Action::PlayForwards, element.Lerp(0, FunTweenManagerV2::Action::Stop,
                                                                   FunTweenManagerV2::Action::PlayForwards));
}

}  // namespace
}  // namespace StateToggleElementsTests
