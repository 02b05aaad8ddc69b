/*
 * Checks docks, elements that slide or switch a part between a hidden and a visible state, against
 * exact frames and positions. A test wires a dock while its object is inactive and then wakes it,
 * because the dock places its part and starts its first slide on waking. After that, a claim or
 * release on the key "Dock" in the shared manager turns it around, and stepped frames carry the
 * slide forward. The checks read the part's position and whether it takes touches, so they show
 * both when a move starts and that input comes back only on arrival.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "External/Services/Guielements/Runtime/GuiButtonBaseDock.hpp"
#include "External/Services/Guielements/Runtime/GuiButtonBasedTweenDock.hpp"
#include "External/Services/Guielements/Runtime/GuiColliderBasedDock.hpp"
#include "External/Services/Guielements/Runtime/GuiImageBasedAnchoredPositionDock.hpp"
#include "External/Services/Guielements/Runtime/GuiImageBasedTweenDock.hpp"
#include "External/Services/Guielements/Runtime/GuiImageBasedTweenDockWithResize.hpp"
#include "External/Services/Guielements/Runtime/GuiPhysicsBasedTweenDock.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/External/Services/Guielements/Runtime/GuiElementsTestSupport.hpp"

namespace GuiElementsTesting {
namespace {

using Engine::Vector2;
using Engine::Vector3;

constexpr Vector3 kHidden{0, -200, 0};
constexpr Vector3 kVisible{0, 0, 0};

// The first frame's move of a dock slide from rest: the adaptive tween's smooth-in of 6 has reached
// dt × 6 × 0.1 of full speed, squared, of the step dt / time over the distance.
float FirstStepOfSlide(float distance, float time, float dt) {
  // With a step of 0.02 s, smooth is 0.02 × 6 × 0.1 = 0.012. Over 200 units in 0.5 s the first
  // move is 200 × 0.04 × 0.012² = 0.00115 units, so tests compare it with a tolerance of 1e-5.
  const float smooth = dt * 6 * 0.1f;
  return distance * (dt / time) * smooth * smooth;
}

// Adds builders for docks whose part is a child object, so the part can move or be switched off
// while the dock itself stays active.
class DockTest : public GuiElementsTest {
 protected:
  // A sliding image dock on "Dock" whose panel child slides and holds the image (not a touch target
  // until the dock says so); woken after it is wired.
  template <class Dock>
  Dock* SlidingImageDock(float speedSetting, bool disableIfHidden = false) {
    Engine::Testing::SceneBuilder b;
    auto& root = b.Object("Dock").Inactive().template Add<Dock>();
    auto& panel = root.Child("Panel").template Add<Engine::RectTransform>().template Add<Engine::Image>();
    b.Build();
    auto* dock = root.template component<Dock>();
    dock->m_Key = "Dock";
    dock->m_Transform = panel.gameObject()->transform();
    dock->m_PhysicsImage = panel.template component<Engine::Image>();
    // Starts with touches off, so a later true from Shows can only come from the dock having
    // switched them on.
    dock->m_PhysicsImage->set_raycastTarget(false);
    dock->m_Hidden = kHidden;
    dock->m_Visible = kVisible;
    dock->m_Time = speedSetting;
    dock->m_DisableTransformIfHidden = disableIfHidden;
    dock->m_DisableTransform = panel.gameObject()->transform();
    // Must stay the last step: waking puts the panel at m_Hidden and starts the slide with the
    // time and switches set above.
    root.gameObject()->SetActive(true);
    return dock;
  }
  // Same wiring order as the image dock, but the part is a collider, so its enabled flag takes the
  // place of the image's touch flag.
  GuiPhysicsBasedTweenDock* PhysicsDock(float speedSetting) {
    Engine::Testing::SceneBuilder b;
    auto& root = b.Object("Dock").Inactive().Add<GuiPhysicsBasedTweenDock>();
    auto& body = root.Child("Body").Add<Engine::BoxCollider2D>();
    b.Build();
    auto* dock = root.component<GuiPhysicsBasedTweenDock>();
    dock->m_Key = "Dock";
    dock->m_Transform = body.gameObject()->transform();
    dock->m_Collider = body.component<Engine::BoxCollider2D>();
    dock->m_Hidden = kHidden;
    dock->m_Visible = kVisible;
    dock->m_Time = speedSetting;
    root.gameObject()->SetActive(true);
    return dock;
  }
  static float Y(const Engine::Handle<Engine::Transform>& t) { return t->localPosition().y; }
};

// Both docks listen to the same key and differ only in m_Time, so comparing their first moves
// shows how the setting becomes seconds.
TEST_F(DockTest, AFreeTweenDockSlidesInAfterTwoFramesAndTakesTouchesOnArrival) {
  auto* dock = SlidingImageDock<GuiImageBasedTweenDock>(10);
  auto* slow = SlidingImageDock<GuiImageBasedTweenDock>(20);
  EXPECT_EQ(kHidden, dock->m_Transform->localPosition()) << "put at the hidden position at once";
  StepFrames(2);
  EXPECT_EQ(kHidden, dock->m_Transform->localPosition()) << "two rendered frames of waiting";
  // The third frame is the first that moves. A setting of 10 gives 0.5 s and a setting of 20 gives
  // 1 s, so the slow dock covers half the distance in this frame, about 0.00058 against 0.00115
  // units.
  Step();
  EXPECT_NEAR(Y(dock->m_Transform) - kHidden.y, FirstStepOfSlide(200, 10 * 0.05f, kDt), 1e-5f) << "m_Time x 0.05 s";
  EXPECT_NEAR(Y(slow->m_Transform) - kHidden.y, FirstStepOfSlide(200, 20 * 0.05f, kDt), 1e-5f);
  EXPECT_FALSE(Shows(*dock)) << "not touchable while it moves in";
  StepUntil([&] { return Shows(*dock); }, 1000, "the dock arrives");
  EXPECT_EQ(kVisible, dock->m_Transform->localPosition());
}

// A setting of 2 gives a slide of 0.1 s. The order matters on both ways: touches go off before the
// part leaves, and the part is switched off only after it has arrived, or the slide out would not
// be seen.
TEST_F(DockTest, AHiddenTweenDockStopsTouchesAtOnceThenSlidesOutAndSwitchesItsPartOff) {
  auto* dock = SlidingImageDock<GuiImageBasedTweenDock>(2, true);
  StepUntil([&] { return Shows(*dock); }, 1000, "the dock arrives");

  manager->SetElementStatus("Dock", "ExitDialog", true);
  EXPECT_FALSE(Shows(*dock)) << "hiding stops touches before it moves";
  StepFrames(2);
  EXPECT_EQ(kVisible, dock->m_Transform->localPosition());
  Step();
  EXPECT_LT(Y(dock->m_Transform), kVisible.y);
  EXPECT_TRUE(dock->m_Transform->gameObject()->activeSelf());
  StepUntil([&] { return !dock->m_Transform->gameObject()->activeSelf(); }, 1000, "the part goes off on arrival");
  EXPECT_EQ(kHidden, dock->m_Transform->localPosition());

  manager->SetElementStatus("Dock", "ExitDialog", false);
  // The part has to be active before it slides in, but touches still wait for the arrival.
  EXPECT_TRUE(dock->m_Transform->gameObject()->activeSelf()) << "showing switches the part on at once";
  EXPECT_FALSE(Shows(*dock));
  StepUntil([&] { return Shows(*dock); }, 1000, "the dock arrives again");
}

// Turns a hide around before it ends. If the arrival step of the dropped hide still ran, it would
// switch off a panel that is meant to be showing.
TEST_F(DockTest, ARetargetedSlideRunsOnlyTheLastArrivalAndOverridesWinOverTheStoredPositions) {
  auto* dock = SlidingImageDock<GuiImageBasedTweenDock>(2, true);
  manager->SetElementStatus("Dock", "A", true);
  // Two of these frames are waiting and three are moving, which is too short for a slide of 0.1 s,
  // or five frames at full speed, to arrive.
  StepFrames(5);
  manager->SetElementStatus("Dock", "A", false);
  StepUntil([&] { return Shows(*dock); }, 1000, "the dock arrives");
  EXPECT_EQ(kVisible, dock->m_Transform->localPosition());
  EXPECT_TRUE(dock->m_Transform->gameObject()->activeSelf()) << "the hide's arrival never ran";

  dock->SetVisiblePos({5, 6, 0});
  dock->SetHiddenPos({0, -50, 0});
  EXPECT_EQ(Vector3(5, 6, 0), dock->currentVisiblePosition());
  EXPECT_EQ(Vector3(0, -50, 0), dock->currentHiddenPosition());
  // Enabling the dock again puts its part at the hidden position and slides it in, so one off and
  // on exercises both overrides.
  dock->gameObject()->SetActive(false);
  dock->gameObject()->SetActive(true);
  EXPECT_EQ(Vector3(0, -50, 0), dock->m_Transform->localPosition());
  StepUntil([&] { return dock->m_Transform->localPosition() == Vector3(5, 6, 0); }, 1000,
            "the dock arrives at its override");
}

// The key is claimed before the dock exists, so the dock wakes hidden and five frames bring no
// movement. Showing then waits longer than hiding: 2 frames plus 0.6 s against 2 frames alone.
TEST_F(DockTest, APhysicsDockShowsAfterTwoFramesAndAFurtherSixTenthsAndHidesAfterTwoFrames) {
  manager->SetElementStatus("Dock", "KidLock", true);
  auto* dock = PhysicsDock(4);
  StepFrames(5);
  EXPECT_EQ(kHidden, dock->m_Transform->localPosition());
  EXPECT_FALSE(dock->m_Collider->enabled());

  manager->SetElementStatus("Dock", "KidLock", false);
  // At 0.02 s a frame, 0.6 s is 30 frames. After 32 frames the part must still be at rest, and the
  // two extra frames below leave room for rounding in the countdown.
  StepFrames(2 + 30);
  EXPECT_EQ(kHidden, dock->m_Transform->localPosition()) << "2 frames, then 0.6 s (30 frames)";
  StepFrames(2);  // the adaptive tween's seconds count down in float steps
  EXPECT_GT(Y(dock->m_Transform), kHidden.y);
  EXPECT_FALSE(dock->m_Collider->enabled());
  StepUntil([&] { return dock->m_Collider->enabled(); }, 2000, "the collider is enabled on arrival");
  EXPECT_EQ(kVisible, dock->m_Transform->localPosition());

  manager->SetElementStatus("Dock", "KidLock", true);
  EXPECT_FALSE(dock->m_Collider->enabled()) << "hiding disables the collider at once";
  StepFrames(2);
  EXPECT_EQ(kVisible, dock->m_Transform->localPosition());
  // The third frame after the claim already moves the part, which shows that the 0.6 s applies to
  // showing only.
  Step();
  EXPECT_LT(Y(dock->m_Transform), kVisible.y) << "no further wait when hiding";
  StepUntil([&] { return Y(dock->m_Transform) == kHidden.y; }, 2000, "the dock arrives hidden");
  EXPECT_FALSE(dock->m_Collider->enabled());
}

// Here the switched property is the button's interactable flag. The key is claimed before the dock
// wakes, so the first check sees a dock that starts hidden.
TEST_F(DockTest, AButtonTweenDockIsInteractableOnlyOnceItHasArrivedShown) {
  Engine::Testing::SceneBuilder b;
  auto& root = b.Object("Dock").Inactive().Add<GuiButtonBasedTweenDock>();
  auto& button = root.Child("Button").Add<Engine::RectTransform>().Add<Engine::Image>().Add<Engine::Button>();
  b.Build();
  auto* dock = root.component<GuiButtonBasedTweenDock>();
  dock->m_Key = "Dock";
  dock->m_Button = button.component<Engine::Button>();
  dock->m_Transform = button.gameObject()->transform();
  dock->m_Hidden = kHidden;
  dock->m_Visible = kVisible;
  dock->m_Time = 2;
  manager->SetElementStatus("Dock", "A", true);
  root.gameObject()->SetActive(true);
  EXPECT_FALSE(dock->m_Button->interactable());

  manager->SetElementStatus("Dock", "A", false);
  // Two frames of waiting and one of movement: the button is on its way but must not react yet.
  StepFrames(3);
  EXPECT_FALSE(dock->m_Button->interactable());
  StepUntil([&] { return dock->m_Button->interactable(); }, 1000, "the button arrives");
  EXPECT_EQ(kVisible, dock->m_Transform->localPosition());
  manager->SetElementStatus("Dock", "A", true);
  EXPECT_FALSE(dock->m_Button->interactable()) << "hiding makes it non-interactable at once";
}

// This dock moves the anchored position instead of the local one, takes its duration in plain
// seconds and has no waiting frames. The curve is 2t² up to the middle and 1 - 2(1 - t)² after it.
TEST_F(DockTest, TheAnchoredDockMovesAtOnceInOutQuadraticOverItsDuration) {
  Engine::Testing::SceneBuilder b;
  auto& root = b.Object("Dock").Inactive().Add<Elements::GuiImageBasedAnchoredPositionDock>();
  auto& panel = root.Child("Panel").Add<Engine::RectTransform>().Add<Engine::Image>();
  b.Build();
  auto* dock = root.component<Elements::GuiImageBasedAnchoredPositionDock>();
  dock->m_Key = "Dock";
  dock->_transform = panel.component<Engine::RectTransform>();
  dock->m_PhysicsImage = panel.component<Engine::Image>();
  dock->m_PhysicsImage->set_raycastTarget(false);
  dock->_hidden = {0, -100};
  dock->_visible = {0, 0};
  dock->_duration = 1;
  dock->_disableTransformIfHidden = true;
  dock->_disableTransform = panel.gameObject()->transform();
  root.gameObject()->SetActive(true);
  EXPECT_EQ(Vector2(0, -100), dock->_transform->anchoredPosition());

  // Over 1 s from -100 to 0, t = 0.3 gives 0.18 of the way, so y is -82. At 0.5 it is -50, and at
  // 0.7 it is 0.82 of the way, so y is -18.
  StepSeconds(0.3f);
  EXPECT_NEAR(-100 + 100 * 2 * 0.3f * 0.3f, dock->_transform->anchoredPosition().y, 1e-3f)
      << "no delay, in-out quadratic";
  StepSeconds(0.2f);
  EXPECT_NEAR(-50, dock->_transform->anchoredPosition().y, 1e-3f);
  StepSeconds(0.2f);
  EXPECT_NEAR(-100 * 2 * 0.3f * 0.3f, dock->_transform->anchoredPosition().y, 1e-3f);
  EXPECT_FALSE(Shows(*dock));
  StepUntil([&] { return Shows(*dock); }, 20, "touchable on arrival");
  EXPECT_EQ(0, dock->_transform->anchoredPosition().y);

  manager->SetElementStatus("Dock", "A", true);
  EXPECT_FALSE(Shows(*dock));
  // Half of the 1 s hide has run, so the panel is under way and the step that switches it off has
  // not been reached. Showing again must cancel that step.
  StepSeconds(0.5f);
  manager->SetElementStatus("Dock", "A", false);
  EXPECT_TRUE(panel.gameObject()->activeSelf()) << "the half-hidden part was never switched off";
  StepUntil([&] { return Shows(*dock); }, 60, "back from half way");
  EXPECT_EQ(0, dock->_transform->anchoredPosition().y);
  manager->SetElementStatus("Dock", "A", true);
  StepUntil([&] { return !panel.gameObject()->activeSelf(); }, 60, "switched off once the hide has arrived");
  EXPECT_EQ(-100, dock->_transform->anchoredPosition().y);
}

// The expected values fit 1 + 0.35 t with t held between 0 and 1. At 4:3 t is 0 and the scale 1;
// at 3:1 the ratio lies past 2.3333, so t stays 1 and the scale 1.35. A portrait screen uses its
// long side over its short side, then applies the extra factor.
TEST_F(DockTest, TheResizeDockScalesToTheScreenShapeOnceWhenItWakes) {
  struct Case {
    int32_t width, height;
    float scale;
  };
  // 16:9: t = (1.7778 - 1.3333) / (2.3333 - 1.3333) = 0.4444; portrait also × (1.1 - 0.15 t).
  for (const Case& c : std::vector<Case>{{1920, 1080, 1.15556f}, {1080, 1920, 1.15556f * 1.03333f},
                                         {1024, 768, 1}, {3000, 1000, 1.35f}}) {
    // The screen size has to be set before the popup wakes, because the scale is worked out at
    // that moment. That is also why each case builds a new popup.
    SetScreenSize(c.width, c.height);
    Engine::Testing::SceneBuilder b;
    auto& root = b.Object("Popup").Inactive().Add<GuiImageBasedTweenDockWithResize>();
    auto& scaled = root.Child("Scaled");
    b.Build();
    root.component<GuiImageBasedTweenDockWithResize>()->_transformToScale = scaled.gameObject()->transform();
    root.gameObject()->SetActive(true);
    const Vector3 scale = scaled.gameObject()->transform()->localScale();
    EXPECT_NEAR(c.scale, scale.x, 1e-4f) << c.width << "x" << c.height;
    EXPECT_NEAR(c.scale, scale.y, 1e-4f);
    EXPECT_EQ(1, scale.z);
  }
}

// The docks on "Empty" have neither key nor part, yet a claim on any key refreshes them too, so
// they must cope with missing parts both at the refresh and in the frames that follow.
TEST_F(DockTest, SwitchOnlyDocksSwitchTheirPartAndDocksWithoutPartsDoNothing) {
  Engine::Testing::SceneBuilder b;
  auto& buttonDock = b.Object("ButtonDock").Add<Engine::Image>().Add<Engine::Button>().Add<GuiButtonBaseDock>(
      [](GuiButtonBaseDock& d) { d.m_Key = "Dock"; });
  auto& colliderDock = b.Object("ColliderDock").Add<Engine::BoxCollider2D>().Add<GuiColliderBasedDock>(
      [](GuiColliderBasedDock& d) { d.m_Key = "Dock"; });
  b.Object("Empty").Add<GuiButtonBaseDock>().Add<GuiColliderBasedDock>().Add<GuiImageBasedDock>()
      .Add<GuiImageBasedTweenDock>().Add<GuiPhysicsBasedTweenDock>().Add<GuiButtonBasedTweenDock>()
      .Add<Elements::GuiImageBasedAnchoredPositionDock>();
  b.Build();
  // The parts are wired only after the docks woke, so the claim below is the first refresh that
  // finds them.
  buttonDock.component<GuiButtonBaseDock>()->m_Button = buttonDock.component<Engine::Button>();
  colliderDock.component<GuiColliderBasedDock>()->m_Collider = colliderDock.component<Engine::BoxCollider2D>();

  manager->SetElementStatus("Dock", "A", true);
  EXPECT_FALSE(buttonDock.component<Engine::Button>()->interactable());
  EXPECT_FALSE(colliderDock.component<Engine::BoxCollider2D>()->enabled());
  // Runs past the two waiting frames, so a tween dock without a part also gets to the point where
  // it would start to move.
  StepFrames(5);
  manager->SetElementStatus("Dock", "A", false);
  EXPECT_TRUE(buttonDock.component<Engine::Button>()->interactable());
  EXPECT_TRUE(colliderDock.component<Engine::BoxCollider2D>()->enabled());
  StepFrames(5);
}

// Switching off its own object would leave the dock inactive, and an inactive element is not
// refreshed by the manager, so a later release could not bring it back. The dock reports the setup
// and leaves the object on.
TEST_F(DockTest, APartThatHoldsTheDockItselfIsATemplateErrorAndIsNotSwitched) {
  ExpectConsoleError("the part to disable holds the dock itself");
  Engine::Testing::SceneBuilder b;
  auto& root = b.Object("Dock").Inactive().Add<GuiImageBasedTweenDock>();
  b.Build();
  auto* dock = root.component<GuiImageBasedTweenDock>();
  dock->m_DisableTransformIfHidden = true;
  dock->m_DisableTransform = root.gameObject()->transform();
  root.gameObject()->SetActive(true);
  EXPECT_TRUE(root.gameObject()->activeSelf());
}

}  // namespace
}  // namespace GuiElementsTesting
