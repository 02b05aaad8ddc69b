/*
 * Checks the dimming background behind popups: its fade to alpha 0.6 and back, when it blocks
 * taps, and its close event. The fixture puts the image, button and fade component on one object,
 * and the tests follow the returned tasks frame by frame.
 */
#include "External/Services/SubscriptionPopups/Runtime/PopupController/PopupBackgroundFade.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

using Unit = Quillon::Services::Functional::Unit;

class PopupBackgroundFadeTest : public Engine::Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Engine::Testing::SceneBuilder b;
    auto& node = b.Object("Background").Add<Engine::RectTransform>().Add<Engine::Image>().Add<Engine::Button>();
    node.Add<PopupBackgroundFade>([&](PopupBackgroundFade& fade) {
      fade._button = node.component<Engine::Button>();
      fade._background = node.component<Engine::Image>();
    });
    b.Build();
    fade = node.component<PopupBackgroundFade>();
    image = node.component<Engine::Image>();
    // A transparent start makes any alpha above 0 the work of Show.
    image->set_color(Engine::Color(0, 0, 0, 0));
  }

  PopupBackgroundFade* fade = nullptr;
  Engine::Image* image = nullptr;
};

TEST_F(PopupBackgroundFadeTest, FadesInAndOutOnUnscaledTimeAndCatchesTapsOnlyWhileShown) {
  EXPECT_FALSE(image->raycastTarget());
  Engine::Time::set_timeScale(0);  // a paused game still dims its pages' background
  // At 0.02 s a frame, 0.2 s takes 10 frames. The task is still open after 5 and done after 11,
  // one frame being spare.
  Engine::Task<void> shown = fade->Show(0.2f);
  EXPECT_TRUE(image->raycastTarget());
  StepFrames(5);
  EXPECT_GT(image->color().a, 0);
  EXPECT_FALSE(shown.IsCompleted());
  StepFrames(6);
  EXPECT_TRUE(shown.IsCompleted());
  EXPECT_FLOAT_EQ(image->color().a, 0.6f);

  // Taps pass through as soon as Hide is called, not when the fade has ended, so what lies behind
  // is usable at once.
  Engine::Task<void> hidden = fade->Hide(0.2f);
  EXPECT_FALSE(image->raycastTarget());
  StepFrames(11);
  EXPECT_TRUE(hidden.IsCompleted());
  EXPECT_FLOAT_EQ(image->color().a, 0);
}

// The event needs no earlier Show: the click is invoked on the button directly, which goes round
// the raycast check.
TEST_F(PopupBackgroundFadeTest, EveryClickOfTheButtonPushesTheCloseEvent) {
  int closes = 0;
  auto subscription = fade->onCloseEvent().Subscribe([&](const Unit&) { ++closes; });
  fade->_button->onClick().Invoke();
  fade->_button->onClick().Invoke();
  EXPECT_EQ(closes, 2);
  subscription->Dispose();
}

}  // namespace
