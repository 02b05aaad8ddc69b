/*
 * Checks the runtime part of a popup page: layout and scroll position of its content, the close
 * event, the skip action and hiding. The fixture builds a real scroll view with a vertical layout,
 * so heights come from the layout system and the scroll figures can be worked out by hand. Init is
 * made through the page's Initialize, after the optional scroll view has been set on the page.
 */
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopup.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopup.Init.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace {

using Engine::Testing::SceneBuilder;
using Unit = Quillon::Services::Functional::Unit;

// The smallest concrete page: it hands the base Init its skip action and ignores the aspect ratio,
// the kid lock and the completion action.
class PlainPage : public SubscriptionPagePopup {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "PlainPage";
  std::shared_ptr<Init> Initialize(std::shared_ptr<IPopupController> popupController, float, KidLockRef, Action,
                                   Action onSkipPopup) override {
    return std::make_shared<Init>(*this, popupController, std::move(onSkipPopup));
  }
};

// A page with a 300-high scroll view over a column of five 200-high boxes (1000 in all).
class SubscriptionPagePopupTest : public Engine::Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    SceneBuilder b;
    auto& page = b.Object("Page").Add<Engine::RectTransform>().Add<PlainPage>();
    auto& close = page.Child("Close").Add<Engine::RectTransform>().Add<Engine::Button>();
    auto& scroll = page.Child("Scroll").Add<Engine::RectTransform>().Add<Engine::ScrollRect>();
    auto& content = scroll.Child("Content").Add<Engine::RectTransform>().Add<Engine::VerticalLayoutGroup>();
    content.Add<Engine::ContentSizeFitter>();
    for (int i = 0; i < 5; ++i) content.Child("Box").Add<Engine::RectTransform>().Add<Engine::LayoutElement>();
    b.Build();
    this->page = page.component<PlainPage>();
    this->page->_closeButton = close.component<Engine::Button>();
    view = scroll.component<Engine::ScrollRect>();
    // This height of 300 is repeated in ScrolledFromTop, so the two have to change together.
    scroll.component<Engine::RectTransform>()->set_sizeDelta({300, 300});
    auto* column = content.component<Engine::RectTransform>();
    // Anchored to the view's top edge with the pivot at its own top, the column grows downwards,
    // and an anchored y of 0 means that its top meets the view's top.
    column->set_anchorMin({0, 1});
    column->set_anchorMax({1, 1});
    column->set_pivot({0.5f, 1});
    column->set_sizeDelta({0, 0});
    auto* group = content.component<Engine::VerticalLayoutGroup>();
    // The group takes each box's preferred height without stretching it, and the fitter then sizes
    // the column to the sum, so changing one preferredHeight changes the content height by the
    // same amount.
    group->set_childControlHeight(true);
    group->set_childForceExpandHeight(false);
    content.component<Engine::ContentSizeFitter>()->set_verticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    view->set_content(column);
    view->vertical = true;
    view->horizontal = false;
    for (auto* box : column->gameObject()->GetComponentsInChildren<Engine::LayoutElement>()) {
      box->set_preferredHeight(200);
      boxes.push_back(box);
    }
  }
  // Pass false to leave the page's scroll option unset. The view still exists in the scene, so a
  // test can see that it was left alone.
  std::shared_ptr<SubscriptionPagePopup::Init> Make(bool withScroll = true) {
    if (withScroll)
      page->_scroll = Quillon::Services::Functional::SerializedOption<Engine::Handle<Engine::ScrollRect>>(view);
    return page->Initialize(nullptr, 0, KidLockRef(), SubscriptionPagePopup::Action::None,
                            SubscriptionPagePopup::Action::None);
  }
  float ContentHeight() const { return view->content()->rect().height(); }
  // The normalized position is 1 at the top and 0 at the bottom. With 1000 of content and a
  // position of 0.5 this gives (1000 - 300) * 0.5 = 350.
  float ScrolledFromTop() const { return (ContentHeight() - 300) * (1 - view->verticalNormalizedPosition()); }

  PlainPage* page = nullptr;
  Engine::ScrollRect* view = nullptr;
  std::vector<Engine::LayoutElement*> boxes;
};

TEST_F(SubscriptionPagePopupTest, ResetLaysTheContentOutAndScrollsToTheTop) {
  auto init = Make();
  init->Reset();
  EXPECT_FLOAT_EQ(ContentHeight(), 1000);
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1);
  // Moves away from the top so that the second Reset has something to undo.
  view->set_verticalNormalizedPosition(0.25f);
  init->Reset();
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1);
}

TEST_F(SubscriptionPagePopupTest, AContentHeightChangeKeepsTheDistanceScrolledFromTheTop) {
  auto init = Make();
  init->Reset();
  view->set_verticalNormalizedPosition(0.5f);
  ASSERT_NEAR(ScrolledFromTop(), 350, 1e-3f);
  boxes[0]->set_preferredHeight(400);
  // The content is now 1200 high with 900 to scroll, so keeping 350 means a position of 1 - 350 /
  // 900, about 0.61. Leaving it at 0.5 would make the distance 450 and the text would jump.
  init->OnVisibilityChanged(Unit::_);
  EXPECT_FLOAT_EQ(ContentHeight(), 1200);
  EXPECT_NEAR(ScrolledFromTop(), 350, 1e-2f);
  // The heights become 400 + 0 + 3 * 200 = 1000, so the content also shrinks without moving what
  // is in view.
  boxes[1]->set_preferredHeight(0);
  init->OnVisibilityChanged(Unit::_);
  EXPECT_NEAR(ScrolledFromTop(), 350, 1e-2f);
}

TEST_F(SubscriptionPagePopupTest, AContentThatComesToFitTheViewShowsFromTheTop) {
  auto init = Make();
  init->Reset();  // at the top: nothing scrolled, and then nothing left to scroll (0 / 0)
  // Five boxes of 60 make exactly 300, the view's height, so the scrollable range is 0 and a
  // position worked out by dividing by it would not be a number.
  for (auto* box : boxes) box->set_preferredHeight(60);
  init->OnVisibilityChanged(Unit::_);
  EXPECT_FLOAT_EQ(ContentHeight(), 300);
  EXPECT_FLOAT_EQ(view->content()->anchoredPosition().y, 0) << "the content's top at the view's top";
}

TEST_F(SubscriptionPagePopupTest, WithoutAScrollViewNothingIsLaidOutOrScrolled) {
  auto init = Make(false);
  boxes[0]->set_preferredHeight(400);
  // Neither call may need a scroll view. The column was given no height in SetUp and no frame is
  // stepped, so 0 shows that nothing forced a layout.
  init->UpdateContent();
  init->OnVisibilityChanged(Unit::_);
  EXPECT_FLOAT_EQ(ContentHeight(), 0) << "the layout was not rebuilt";
}

TEST_F(SubscriptionPagePopupTest, CloseClicksPushTheEventUntilThePageIsDeletedAndTheSkipActionRunsOnce) {
  int skipped = 0;
  auto init = page->Initialize(nullptr, 0, KidLockRef(), SubscriptionPagePopup::Action::None,
                               SubscriptionPagePopup::Action::Some([&] { ++skipped; }));
  int closes = 0;
  auto subscription = init->onCloseEvent().Subscribe([&](const Unit&) { ++closes; });
  page->_closeButton->onClick().Invoke();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(skipped, 0) << "a click alone skips nothing; closing the page does";
  // The second call finds the action already used, so closing a page by two routes cannot run it
  // twice.
  init->RunSkipAction();
  init->RunSkipAction();
  EXPECT_EQ(skipped, 1);
  // Ends the link between the button and the event: the click after it leaves the count at 1. The
  // page object can still be hidden and shown here, as no frame has been stepped since.
  init->DeletePopup();
  page->_closeButton->onClick().Invoke();
  EXPECT_EQ(closes, 1);
  init->Hide();
  EXPECT_FALSE(page->gameObject()->activeSelf());
  init->Show();
  EXPECT_TRUE(page->gameObject()->activeSelf());
  subscription->Dispose();
}

}  // namespace
