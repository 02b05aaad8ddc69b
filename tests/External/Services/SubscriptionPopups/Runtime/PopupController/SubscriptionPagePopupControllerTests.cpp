/*
 * Runs SubscriptionPagePopupController in a small UI scene, from the choice of page list by screen
 * shape through showing, closing, queueing and chaining pages. Initialize picks the list and the
 * aspect factor, ShowPopup clones the matching template under the page root, and a close click or
 * background tap leads to the skip action, the hide animation and the removal of the page. The
 * tests follow this by counting frames and reading the page root, the backdrop's alpha and isBusy.
 */
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopupController.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/SubscriptionPopups/Runtime/PopupController/RegisterPopupController.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopup.Init.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopupController.Init.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/scenes/AssetStore.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiModule.hpp"

namespace {

using Engine::Testing::ObjectBuilder;
using Engine::Testing::SceneBuilder;
using Type = SubscriptionPagePopupType;
using Action = SubscriptionPagePopup::Action;

// The page area: "Show" and "Hide" flip between two states of 0.4 s (20 frames).
constexpr std::string_view kPageArea = R"({
  "parameters": [{"name": "Show", "type": "Trigger"}, {"name": "Hide", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Hidden",
    "states": [{"name": "Hidden", "length": 0.4}, {"name": "Shown", "length": 0.4}],
    "transitions": [{"from": "Hidden", "to": "Shown", "conditions": [{"parameter": "Show", "mode": "If"}]},
                    {"from": "Shown", "to": "Hidden", "conditions": [{"parameter": "Hide", "mode": "If"}]}]}]})";
// Must agree with the state lengths in kPageArea: 0.4 s at 0.02 s a frame is 20. Waits in the
// tests add a frame or two for the transition and the code that resumes after it.
constexpr int32_t kAnimationFrames = 20;

// A page of a given type whose runtime part is the base one; it remembers what it was given.
class TestPage : public SubscriptionPagePopup {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "TestPage";

  SubscriptionPagePopupType GetPopupType() const override { return pageType; }
  // The completion action is dropped and just the skip action reaches Init, so a completion
  // counter stays at 0 with this page.
  std::shared_ptr<Init> Initialize(std::shared_ptr<IPopupController> popupController, float relativeAspectRatio,
                                   KidLockRef /*kidLock*/, Action /*onCompletePopup*/, Action onSkipPopup) override {
    givenRatio = relativeAspectRatio;
    // Kept as a bare address for comparison, which does not prolong the controller's life.
    givenController = popupController.get();
    return std::make_shared<Init>(*this, popupController, std::move(onSkipPopup));
  }
  // Adds pageType to the fields of the base. The tests read it from the clones that the controller
  // makes, so it has to survive the copy from the template.
  void VisitFields(Engine::FieldVisitor& v) override {
    SubscriptionPagePopup::VisitFields(v);
    v("pageType", pageType);
  }

  SubscriptionPagePopupType pageType = SubscriptionPagePopupType::None;
  // Lies outside the expected factors of 0 to 1, so a page that was not initialized cannot pass a
  // ratio check.
  float givenRatio = -1;
  IPopupController* givenController = nullptr;
};

// Anchors at opposite corners with no size delta make the rectangle equal to its parent's. The
// node must already have a RectTransform.
Engine::RectTransform* FullScreen(ObjectBuilder& node) {
  auto* rect = node.component<Engine::RectTransform>();
  rect->set_anchorMin({0, 0});
  rect->set_anchorMax({1, 1});
  rect->set_sizeDelta({0, 0});
  return rect;
}

class SubscriptionPagePopupControllerTest : public Engine::Testing::WorldTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    Engine::RegisterUiComponents(registry);
    RegisterPopupControllerComponents(registry);
    registry.Register<TestPage>("Tests.TestPage");
  }
  void SetUp() override {
    WorldTest::SetUp();
    // The file has to be in the content before the Load below, which asks for it by the path
    // without "Resources/" and without the extension.
    Engine::Content::current().AddFile("Resources/Tests/PageArea.controller.json", std::string(kPageArea));
    SceneBuilder b;
    // The event system, together with the raycaster on the canvas, lets simulated taps and clicks
    // find the page's button or the background.
    b.Object("EventSystem").Add<Engine::EventSystem>();
    auto& gui = b.Object("GUI").Add<Engine::RectTransform>().Add<Engine::Canvas>().Add<Engine::GraphicRaycaster>();
    auto& root = gui.Child("SubscriptionPopupController").Add<Engine::RectTransform>().Add<Engine::Animator>();
    root.Add<SubscriptionPagePopupController>();
    auto& background = root.Child("Background").Add<Engine::RectTransform>().Add<Engine::Image>().Add<Engine::Button>();
    background.Add<PopupBackgroundFade>([&](PopupBackgroundFade& fade) {
      fade._button = background.component<Engine::Button>();
      fade._background = background.component<Engine::Image>();
    });
    // Pages comes after Background among the children, so pages are drawn over the dimmed image
    // and are hit first.
    auto& pages = root.Child("Pages").Add<Engine::RectTransform>();
    b.Build();
    FullScreen(root);
    FullScreen(background);
    FullScreen(pages);
    background.component<Engine::Image>()->set_color(Engine::Color(0, 0, 0, 0));
    root.component<Engine::Animator>()->set_runtimeAnimatorController(
        Engine::Resources::Load<Engine::AnimatorController>("Tests/PageArea"));
    controller = root.component<SubscriptionPagePopupController>();
    controller->_popupRoot = pages.gameObject()->transform();
    controller->_showHideAnimator = root.component<Engine::Animator>();
    controller->_background = background.component<PopupBackgroundFade>();
    backdrop = background.component<Engine::Image>();
    // The privacy page goes in first, which the checks on front() and the erase of begin() rely
    // on. FAQ is left out on purpose to serve as the missing type.
    for (Type type : {Type::PrivacyPolicy, Type::ToS}) {
      controller->_possiblePopupsHorizontal.emplace_back(Page("Wide", type));
      controller->_possiblePopupsVertical.emplace_back(Page("Tall", type));
    }
  }

  // A page template of the type with a close button over its middle.
  TestPage* Page(const std::string& name, Type type) {
    // Built under the template parent, apart from the scene, so that a template is not taken for a
    // page on screen.
    SceneBuilder b(Engine::AssetStore::current().templateParent());
    auto& page = b.Object(name + Support::Text(type)).Add<Engine::RectTransform>().Add<TestPage>();
    auto& close = page.Child("Close").Add<Engine::RectTransform>().Add<Engine::Image>().Add<Engine::Button>();
    b.Build();
    // The page fills the screen but has no graphic of its own, so a tap beside the close button
    // falls through to the background. The button keeps its default size and place.
    FullScreen(page);
    auto* component = page.component<TestPage>();
    component->pageType = type;
    component->_closeButton = close.component<Engine::Button>();
    return component;
  }

  // The page objects under the page root, in order.
  std::vector<TestPage*> Pages() const {
    // Looks at direct children, active or not, so a page covered by a chained one is counted too.
    std::vector<TestPage*> pages;
    for (int32_t i = 0; i < controller->_popupRoot->childCount(); ++i)
      if (auto* page = controller->_popupRoot->GetChild(i)->GetComponent<TestPage>()) pages.push_back(page);
    return pages;
  }
  // Null both when there is no page and when there are several, so a non-null result also proves
  // that no second page is present.
  TestPage* OnlyPage() const {
    auto pages = Pages();
    return pages.size() == 1 ? pages.front() : nullptr;
  }
  void ClickClose(TestPage* page) { ClickUi(page->_closeButton->gameObject()); }
  float Dim() const { return backdrop->color().a; }
  // The action holds a reference, so the counter has to outlive the controller's use of it.
  static Action Counting(int& count) {
    return Action::Some([&count] { ++count; });
  }
  // Shows a page of the type whose skip actions are counted, and waits for its show animation.
  TestPage* Shown(SubscriptionPagePopupController::Init& init, Type type, int& skipped) {
    // The task is not awaited here; stepping one frame more than the animation lasts brings the
    // page to the point where it can be closed.
    init.ShowPopup(type, Action::None, Counting(skipped)).Forget();
    StepFrames(kAnimationFrames + 1);
    return OnlyPage();
  }

  SubscriptionPagePopupController* controller = nullptr;
  Engine::Image* backdrop = nullptr;
};

TEST_F(SubscriptionPagePopupControllerTest, TheAspectFactorAndTheListFollowTheScreenAtInitialization) {
  struct Case {
    int32_t width, height;
    float factor;
    const char* list;
  };
  // The factors fit a straight line over longer side divided by shorter side, from 0 at 4:3 to 1
  // at 21:9, held within those ends. For 1920 x 1080 that is (1.7778 - 1.3333) / (2.3333 - 1.3333)
  // = 0.4444; 3440 x 1440 has 2.389 and stays at 1. A square screen has ratio 1, gives 0 and takes
  // the tall list.
  for (const Case& c : {Case{1920, 1080, 0.4445f, "Wide"}, Case{1024, 768, 0, "Wide"}, Case{2520, 1080, 1, "Wide"},
                        Case{3440, 1440, 1, "Wide"}, Case{1080, 1920, 0.4445f, "Tall"}, Case{1080, 1080, 0, "Tall"}}) {
    SetScreenSize(c.width, c.height);
    auto init = controller->Initialize(KidLockRef());
    EXPECT_NEAR(init->currentRelativeAspectRatio(), c.factor, 1e-4f) << c.width << " x " << c.height;
    // The same controller is initialized for every case, so a size of 2 also shows that the list
    // is replaced and not added to.
    ASSERT_EQ(controller->_possiblePopups.size(), 2u);
    EXPECT_EQ(controller->_possiblePopups.front()->gameObject()->name(), std::string(c.list) + "PrivacyPolicy")
        << c.width << " x " << c.height;
  }
  SetScreenSize(1280, 720);
  auto fixed = controller->Initialize(KidLockRef());
  // The screen turns after Initialize, and the factor taken at 1280 x 720 has to stay.
  SetScreenSize(720, 1280);
  EXPECT_NEAR(fixed->currentRelativeAspectRatio(), 0.4445f, 1e-4f) << "a rotation changes nothing";
}

TEST_F(SubscriptionPagePopupControllerTest, APageClosesOnlyAfterItsShowAnimationAndItsSkipActionRunsOnceThen) {
  auto init = controller->Initialize(KidLockRef());
  int skipped = 0, completed = 0;
  init->ShowPopup(Type::PrivacyPolicy, Counting(completed), Counting(skipped)).Forget();
  // No frame has passed yet: the page is created, initialized and backed by a tap-catching
  // background within the ShowPopup call itself.
  TestPage* page = OnlyPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->gameObject()->name(), "WidePrivacyPolicy(Clone)");
  EXPECT_NEAR(page->givenRatio, 0.4445f, 1e-4f);
  EXPECT_EQ(page->givenController, init.get());
  EXPECT_TRUE(backdrop->raycastTarget());

  StepFrames(5);
  EXPECT_GT(Dim(), 0);
  // Early clicks are lost, not remembered: 25 frames after the request, with the show animation
  // over, the same page is still open.
  ClickClose(page);
  ClickClose(page);
  EXPECT_EQ(skipped, 0) << "clicks during the show animation do nothing";
  StepFrames(kAnimationFrames);
  EXPECT_FLOAT_EQ(Dim(), 0.6f);
  ASSERT_EQ(OnlyPage(), page);

  ClickClose(page);
  // The skip action runs within the click, before any frame of the hide animation. The second
  // click below must not run it again.
  EXPECT_EQ(skipped, 1);
  ClickClose(page);
  EXPECT_FALSE(backdrop->raycastTarget());
  EXPECT_TRUE(init->isBusy()) << "until the hide animation has ended";
  // The page object is removed and the controller freed once the 20 frames of hiding have gone by,
  // with 2 frames to spare.
  StepFrames(kAnimationFrames + 2);
  EXPECT_EQ(Pages().size(), 0u);
  EXPECT_FLOAT_EQ(Dim(), 0);
  EXPECT_FALSE(init->isBusy());
  EXPECT_EQ(skipped, 1);
  EXPECT_EQ(completed, 0);
}

TEST_F(SubscriptionPagePopupControllerTest, ABackgroundTapClosesThePageAsItsCloseButtonDoes) {
  auto init = controller->Initialize(KidLockRef());
  int skipped = 0;
  ASSERT_NE(Shown(*init, Type::PrivacyPolicy, skipped), nullptr);
  Tap({5, 5});  // beside the page's close button, on the dimmed background
  EXPECT_EQ(skipped, 1);
  StepFrames(kAnimationFrames + 2);
  EXPECT_EQ(Pages().size(), 0u);
  EXPECT_FALSE(init->isBusy());
}

TEST_F(SubscriptionPagePopupControllerTest, ASecondRequestWaitsUntilTheFirstPageHasClosedAndHidden) {
  auto init = controller->Initialize(KidLockRef());
  init->ShowPopup(Type::PrivacyPolicy, Action::None, Action::None).Forget();
  // Asked for in the same frame as the first page, so it has to wait in line; a single page exists
  // after the first show animation.
  init->ShowPopup(Type::ToS, Action::None, Action::None).Forget();
  StepFrames(kAnimationFrames + 1);
  ASSERT_NE(OnlyPage(), nullptr);
  EXPECT_EQ(OnlyPage()->pageType, Type::PrivacyPolicy);
  ClickClose(OnlyPage());
  // Frame 18 of the 20-frame hide still has the first page. The 4 frames that follow go past its
  // end, and the second page has taken its place.
  StepFrames(kAnimationFrames - 2);
  ASSERT_NE(OnlyPage(), nullptr);
  EXPECT_EQ(OnlyPage()->pageType, Type::PrivacyPolicy) << "the second page waits for the hide";
  StepFrames(4);
  ASSERT_NE(OnlyPage(), nullptr);
  EXPECT_EQ(OnlyPage()->pageType, Type::ToS);
}

TEST_F(SubscriptionPagePopupControllerTest, AChainedPageCoversThePageWhichShowsAgainWhenItCloses) {
  auto init = controller->Initialize(KidLockRef());
  int skippedA = 0;
  TestPage* a = Shown(*init, Type::PrivacyPolicy, skippedA);
  ASSERT_NE(a, nullptr);

  // Chaining keeps the current page as a saved, inactive object instead of deleting it, which is
  // why there are two pages under the root afterwards and one entry in savedPopups.
  init->ChainShowNewPopup(Type::ToS).Forget();
  StepFrames(kAnimationFrames + 2);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Dim(), 0.6f) << "the background stays dimmed under the chained page";
  ASSERT_EQ(Pages().size(), 2u);
  TestPage* b = Pages().back();
  EXPECT_EQ(b->pageType, Type::ToS);
  ASSERT_EQ(init->savedPopups()->size(), 1u);
  // Gives the chained page time to end its show animation, since a click before that would be
  // ignored.
  StepFrames(kAnimationFrames);
  EXPECT_EQ(skippedA, 0) << "covering runs nothing";

  // Closing the chained page removes it and brings back the saved one, the same object and not a
  // new clone. After 22 frames the background is part of the way through another fade, so its
  // alpha is below 0.6.
  ClickClose(b);
  StepFrames(kAnimationFrames + 2);
  ASSERT_EQ(OnlyPage(), a);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_LT(Dim(), 0.6f) << "a new fade-in";
  EXPECT_TRUE(init->savedPopups()->empty());
  EXPECT_TRUE(init->isBusy()) << "only closing the first page frees the controller";
  StepFrames(kAnimationFrames);
  EXPECT_FLOAT_EQ(Dim(), 0.6f);

  // The skip action given with the first request has lasted through the covering and runs now,
  // once.
  ClickClose(a);
  EXPECT_EQ(skippedA, 1);
  StepFrames(kAnimationFrames + 2);
  EXPECT_EQ(Pages().size(), 0u);
  EXPECT_FALSE(init->isBusy());
}

TEST_F(SubscriptionPagePopupControllerTest, AMissingTypeIsLoggedAndTheNextRequestIsServed) {
  // Changed before Initialize, as that call picks the list to be used.
  controller->_possiblePopupsHorizontal.erase(controller->_possiblePopupsHorizontal.begin());  // no privacy page
  auto init = controller->Initialize(KidLockRef());
  ExpectConsoleError("Popup for type PrivacyPolicy not found");
  init->ShowPopup(Type::PrivacyPolicy, Action::None, Action::None).Forget();
  // Checked without stepping a frame: a failed lookup frees the controller at once, and the next
  // request can show its page straight away.
  EXPECT_FALSE(init->isBusy());
  init->ShowPopup(Type::ToS, Action::None, Action::None).Forget();
  ASSERT_NE(OnlyPage(), nullptr);
  EXPECT_EQ(OnlyPage()->pageType, Type::ToS);
}

TEST_F(SubscriptionPagePopupControllerTest, ChainingToAMissingTypeLeavesTheCurrentPageOnScreen) {
  auto init = controller->Initialize(KidLockRef());
  int skipped = 0;
  TestPage* page = Shown(*init, Type::PrivacyPolicy, skipped);
  ASSERT_NE(page, nullptr);
  ExpectConsoleError("Popup for type FAQ not found");
  // The lookup has to fail before the current page is touched. Otherwise the user would be left
  // with a hidden page and nothing in its place.
  init->ChainShowNewPopup(Type::FAQ).Forget();
  StepFrames(kAnimationFrames + 2);
  ASSERT_EQ(OnlyPage(), page);
  EXPECT_TRUE(page->gameObject()->activeSelf());
  EXPECT_TRUE(init->savedPopups()->empty());
  EXPECT_FLOAT_EQ(Dim(), 0.6f);
  ClickClose(page);
  EXPECT_EQ(skipped, 1) << "the page is still closable";
  StepFrames(kAnimationFrames + 2);
  EXPECT_FALSE(init->isBusy());
}

}  // namespace
