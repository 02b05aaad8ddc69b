/*
 * Checks that SetupMainMenuUiElement places a button made from a template in a holder under the
 * menu, slides it in and out with an observable flag, and lets go of the action and the flag once
 * the services object dies. Setup makes the call, verifies the layout and hands the button to the
 * test, which then moves time forward and reads the button's position. The button hangs under the
 * menu, so it outlives the services object.
 */
#include "External/Services/Servicesall/Runtime/MainMenuButtons.hpp"

#include <gtest/gtest.h>

#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Ui/LayoutSizePassthrough.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/WorldTest.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButton.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

using namespace Engine;
using Fablet::core::reactive::RxRef;
using Quillon::Services::Utils::Ui::UIButton;

// A click as the event system delivers it.
void Click(RectTransform* button) {
  PointerEventData click;
  button->GetComponent<UIButton>()->OnPointerClick(click);
}

class MainMenuButtonsTest : public Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    menu = GameObject::Create("Menu")->AddComponent<RectTransform>();
    menu->set_sizeDelta({300, 100});
    services = GameObject::Create("Services")->transform();
    templateObject = GameObject::Create("PlayButton");
    templateObject->AddComponent<RectTransform>()->set_sizeDelta({50, 50});
    buttonTemplate = templateObject->AddComponent<UIButton>();
  }
  // The services object's tracker must be disposed by its destruction before the World goes.
  void TearDown() override {
    if (services) Object::DestroyImmediate(services->gameObject());
    WorldTest::TearDown();
  }
  // The button is reached through the holder's name, which is built from the template's. Anchors
  // from zero to one with a zero size delta make it fill the holder, in place of the template's 50
  // by 50.
  RectTransform* Setup(const std::shared_ptr<Fablet::core::reactive::IRxRef<bool>>& show, float direction) {
    MainMenuButtons::SetupMainMenuUiElement(menu, buttonTemplate, [this] { ++clicks; }, show, direction, services.get());
    GameObject* holder = GameObject::Find("PlayButton parent (created)");
    EXPECT_NE(nullptr, holder);
    EXPECT_EQ(menu, holder->transform()->parent());
    EXPECT_NE(nullptr, holder->GetComponent<LayoutSizePassthrough>());
    auto* button = dynamic_cast<RectTransform*>(holder->transform()->GetChild(0));
    EXPECT_EQ(Vector2::zero, button->anchorMin());
    EXPECT_EQ(Vector2::one, button->anchorMax());
    EXPECT_EQ(Vector2::zero, button->sizeDelta());
    return button;
  }

  RectTransform* menu = nullptr;
  // A handle turns empty when its object is destroyed, so TearDown can skip one that the test has
  // already destroyed.
  Handle<Transform> services;
  GameObject* templateObject = nullptr;
  UIButton* buttonTemplate = nullptr;
  int32_t clicks = 0;
};

TEST_F(MainMenuButtonsTest, HiddenButtonWaitsOffItsPlace) {
  auto show = RxRef<>::A(false);
  RectTransform* button = Setup(show, -1);
  StepSeconds(2);
  // The hidden place is 400 times the direction, so -1 gives -400, and two seconds of stepping
  // leave it unmoved.
  EXPECT_EQ(Vector2(0, -400), button->anchoredPosition());
}

TEST_F(MainMenuButtonsTest, ShownButtonSlidesInOverASecondAndReversesMidSlide) {
  auto show = RxRef<>::A(true);
  RectTransform* button = Setup(show, 1);
  EXPECT_EQ(Vector2(0, 400), button->anchoredPosition());
  StepSeconds(0.5f);
  float midway = button->anchoredPosition().y;
  EXPECT_NEAR(200, midway, 30);
  show->set_value(false);
  Step();
  EXPECT_GT(button->anchoredPosition().y, midway);
  // The way back takes about as long as the way in so far: from half a second in, 0.3 s is too
  // short and 0.7 s in total is enough, where a full one-second slide would still be running.
  StepSeconds(0.3f);
  EXPECT_LT(button->anchoredPosition().y, 400);
  StepSeconds(0.4f);
  EXPECT_EQ(Vector2(0, 400), button->anchoredPosition());
  show->set_value(true);
  StepSeconds(1.2f);
  EXPECT_EQ(Vector2::zero, button->anchoredPosition());
}

TEST_F(MainMenuButtonsTest, ClicksRunTheActionUntilTheServicesObjectIsDestroyed) {
  auto show = RxRef<>::A(true);
  RectTransform* button = Setup(show, 1);
  Click(button);
  EXPECT_EQ(1, clicks);
  Object::DestroyImmediate(services->gameObject());
  Click(button);
  show->set_value(false);
  StepSeconds(1.2f);
  EXPECT_EQ(1, clicks);
  // Zero subscribers shows that the slide's subscription was dropped too, not only the click
  // action.
  EXPECT_EQ(0, show->subscriberCount());
}

TEST_F(MainMenuButtonsTest, ATemplateWithoutARectTransformIsALoggedErrorAndNothingIsMade) {
  GameObject* plain = GameObject::Create("PlainButton");
  auto* plainTemplate = plain->AddComponent<UIButton>();
  ExpectConsoleError("MainMenuButtons: the button template \"PlainButton\" has no RectTransform");
  auto show = RxRef<>::A(true);
  MainMenuButtons::SetupMainMenuUiElement(menu, plainTemplate, [this] { ++clicks; }, show, 1, services.get());
  // A refused template leaves no holder, no child and no subscription behind, so the caller has
  // nothing to undo.
  EXPECT_EQ(nullptr, GameObject::Find("PlainButton parent (created)"));
  EXPECT_EQ(0, menu->childCount());
  EXPECT_EQ(0, show->subscriberCount());
}

}  // namespace
