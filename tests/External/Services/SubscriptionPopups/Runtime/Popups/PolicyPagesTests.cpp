/*
 * Runs the privacy, terms and FAQ pages inside a test World and checks their text sizes, their
 * links and the folding boxes of the FAQ. A page comes either from Show, which goes through the
 * controller and waits for the animation, or from Initialized, which bypasses the controller so
 * that a test can choose the aspect factor. Links are followed end to end: a tap raises the
 * parental gate, and a right answer adds the address to openedURLs. CurrentPage does not know the
 * pages made by Initialized, so the fixture keeps their inits and deletes them itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "External/Services/Bindings/Runtime/LinksLibrary.hpp"
#include "External/Services/SubscriptionPopups/Runtime/Popups/PopupFAQ.hpp"
#include "External/Services/SubscriptionPopups/Runtime/Popups/PopupPrivacyPolicy.hpp"
#include "External/Services/SubscriptionPopups/Runtime/Popups/PopupToS.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/scenes/Resources.hpp"
#include "tests/External/Services/SubscriptionPopups/Runtime/Popups/PolicyPageTestSupport.hpp"

namespace {

using Action = SubscriptionPagePopup::Action;
using PageType = SubscriptionPagePopupType;

class PolicyPagesTest : public PolicyPageTesting::PolicyPageTest {
 protected:
  // A copy of the shipped page template, initialized with the factor outside the controller.
  template <class Page>
  Page* Initialized(const std::string& name, float factor) {
    auto* original = Engine::Resources::Load<Engine::GameObject>(name);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and this function
    // has to return a page.
    EXPECT_NE(original, nullptr) << name;
    auto* page = Engine::Instantiate(original, controller->_popupRoot.get())->template GetComponent<Page>();
    // The stored init stays alive until the fixture goes, and a test reaches the newest page's
    // init through inits.back().
    inits.push_back(page->Initialize(nullptr, factor, KidLockRef(gate), Action::None, Action::None));
    return page;
  }
  static std::vector<float> Sizes(const std::vector<Engine::Handle<Engine::RichTextLabel>>& labels) {
    std::vector<float> sizes;
    for (const auto& label : labels) sizes.push_back(label->fontSize());
    return sizes;
  }
  // The page's scroll view at its end, where the contact texts are.
  static void ScrollToEnd(SubscriptionPagePopup* page) {
    // Position 0 is the lower end of the content. A tap is aimed at the text on screen, so tests
    // scroll before they click a link.
    page->_scroll.value().unsafeGet()->set_verticalNormalizedPosition(0);
  }
  static std::string Url(const std::string& id) {
    return InternetLinks::LinksLibrary::GetLinkFromLinkId(id).unsafeGet();
  }

  void TearDown() override {
    // These go before the base TearDown, while the World and the gate they were initialized with
    // still exist. A test may already have deleted its page, so DeletePopup has to accept a second
    // call.
    for (const auto& init : inits) init->DeletePopup();
    PolicyPageTest::TearDown();
  }

  std::vector<std::shared_ptr<SubscriptionPagePopup::Init>> inits;
};

// Each size is a base plus a span times the factor, with the factor limited to 0..1: factor 3
// expects the same sizes as factor 1. The privacy titles run from 42 to 52 and the terms header
// from 55 to 75.
TEST_F(PolicyPagesTest, ThePagesSizeTheirTextsForTheAspectFactor) {
  struct Case {
    float factor;
    float title, text, small;
    float header, termsTitle, termsText;
  };
  // Factor 0.4445 gives a privacy title of 42 + 4.445, rounded to 46, and a terms header of 55 +
  // 20 * 0.4445 = 63.89. Factor 0.05 lands on halves and pins rounding to even: 42.5 becomes 42,
  // while 37.5 becomes 38 and 35.5 becomes 36.
  for (const Case& c : {Case{0.4445f, 46, 41, 39, 63.89f, 46.6675f, 41.6675f}, Case{0, 42, 37, 35, 55, 40, 35},
                        Case{1, 52, 47, 45, 75, 55, 50}, Case{0.05f, 42, 38, 36, 56, 40.75f, 35.75f},
                        Case{3, 52, 47, 45, 75, 55, 50}}) {
    auto* privacy = Initialized<PopupPrivacyPolicy>("PopupPrivacyPolicy", c.factor);
    // The size loops below pass without checking anything when a list is empty, so the titles must
    // be there first.
    ASSERT_FALSE(privacy->_allTitles.empty());
    for (float size : Sizes(privacy->_allTitles)) EXPECT_EQ(size, c.title) << "factor " << c.factor;
    for (float size : Sizes(privacy->_allRegularText)) EXPECT_EQ(size, c.text) << "factor " << c.factor;
    for (float size : Sizes(privacy->_allAdditionalText)) EXPECT_EQ(size, c.small) << "factor " << c.factor;
    auto* terms = Initialized<PopupToS>("PopupToS", c.factor);
    ASSERT_FALSE(terms->_titles.empty());
    // The terms page keeps fractional sizes, hence the tolerance; the privacy page's sizes are
    // whole numbers and compare exactly.
    EXPECT_NEAR(terms->_header->fontSize(), c.header, 1e-3f) << "factor " << c.factor;
    for (float size : Sizes(terms->_titles)) EXPECT_NEAR(size, c.termsTitle, 1e-3f) << "factor " << c.factor;
    for (float size : Sizes(terms->_regularText)) EXPECT_NEAR(size, c.termsText, 1e-3f) << "factor " << c.factor;
  }
}

// The fixture's controller works with factor 0.4445, so these are the sizes of the first case
// above. The first page is closed before the second is shown, since CurrentPage reports one page
// at a time.
TEST_F(PolicyPagesTest, ThePagesOfTheControllerUseItsFactor) {
  SubscriptionPagePopup* page = Show(PageType::PrivacyPolicy);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetPopupType(), PageType::PrivacyPolicy);
  EXPECT_EQ(Sizes(static_cast<PopupPrivacyPolicy*>(page)->_allTitles).front(), 46);
  Close(page);
  page = Show(PageType::ToS);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->type(), PageType::ToS);
  EXPECT_NEAR(static_cast<PopupToS*>(page)->_header->fontSize(), 63.89f, 1e-2f);
  Close(page);
}

TEST_F(PolicyPagesTest, ALinkOfAPageOpensItsAddressOnlyAfterTheGate) {
  for (PageType type : {PageType::PrivacyPolicy, PageType::ToS}) {
    SubscriptionPagePopup* page = Show(type);
    ASSERT_NE(page, nullptr);
    Engine::RichTextLabel* contact =
        Label(page, type == PageType::PrivacyPolicy ? "Scroll/Content/ContactText" : "Scroll/Content/SupportText");
    ASSERT_NE(contact, nullptr);
    // The id is read from the page's own text, so the expected address follows the content instead
    // of being repeated here.
    const std::string id = contact->links().front().id;
    ScrollToEnd(page);
    ClickLink(contact, id);
    EXPECT_TRUE(gate->isVisibleRx()->value());
    EXPECT_TRUE(openedURLs().values().empty()) << "nothing opens before the gate";
    // A wrong answer must not open the address, and the right one typed afterwards still does, so
    // the pending link survives the mistake.
    Type(WrongAnswer());
    EXPECT_TRUE(openedURLs().values().empty());
    Type(Answer());
    EXPECT_EQ(openedURLs().values(), std::vector<std::string>{Url(id)});
    ClickLink(contact, "tamo_website");
    gate->OnBack();
    // The count is still the 1 from the link opened above, because the list has not been cleared
    // yet.
    EXPECT_EQ(openedURLs().values().size(), 1u) << "a dismissed gate opens nothing";
    // Without this, the second page's round would start with the first page's address and fail its
    // check for an empty list.
    openedURLs().Clear();
    Close(page);
  }
}

// The id is looked up before the gate is shown: an id without an address ends in a console error,
// and the user is never asked a question that leads nowhere.
TEST_F(PolicyPagesTest, AnUnknownLinkIdShowsNoGate) {
  SubscriptionPagePopup* page = Show(PageType::PrivacyPolicy);
  Engine::RichTextLabel* contact = Label(page, "Scroll/Content/ContactText");
  contact->set_text("Write to <link=\"nowhere\">us</link>.");
  ScrollToEnd(page);
  ExpectConsoleError("Website was not found for linkId \"nowhere\"");
  ClickLink(contact, "nowhere");
  EXPECT_FALSE(gate->isVisibleRx()->value());
  EXPECT_TRUE(openedURLs().values().empty());
}

TEST_F(PolicyPagesTest, AClosedPageNoLongerFollowsItsLinks) {
  auto* privacy = Initialized<PopupPrivacyPolicy>("PopupPrivacyPolicy", 0);
  ASSERT_FALSE(privacy->_allLinkHandles.empty());
  // Reset comes first and ends the link subscriptions. The page is still read after DeletePopup,
  // so the tap tests that a page on its way out no longer reacts.
  inits.back()->Reset();
  inits.back()->DeletePopup();
  Engine::RichTextLabel* contact = Label(privacy, "Scroll/Content/ContactText");
  ScrollToEnd(privacy);
  ClickLink(contact, "contact_privacy");
  EXPECT_FALSE(gate->isVisibleRx()->value());
}

// Filling replaces the list and does not append to it. The terms page shows this: it is filled
// without being cleared first and must still equal its stored list, with no handler twice.
TEST_F(PolicyPagesTest, FillRichTextLinksListsTheActiveHandlersOfThePage) {
  auto* privacy = Initialized<PopupPrivacyPolicy>("PopupPrivacyPolicy", 0);
  const auto shipped = privacy->_allLinkHandles;
  privacy->_allLinkHandles.clear();
  privacy->FillRichTextLinks();
  EXPECT_EQ(privacy->_allLinkHandles, shipped);
  // The privacy page's one active handler sits on this text, so hiding it leaves nothing to list.
  Label(privacy, "Scroll/Content/ContactText")->gameObject()->SetActive(false);
  privacy->FillRichTextLinks();
  EXPECT_TRUE(privacy->_allLinkHandles.empty());
  auto* terms = Initialized<PopupToS>("PopupToS", 0);
  const auto termsShipped = terms->_allLinkHandles;
  terms->FillRichTextLinks();
  EXPECT_EQ(terms->_allLinkHandles, termsShipped);
}

class PolicyFaqTest : public PolicyPagesTest {
 protected:
  // The cast relies on the controller creating a PopupFAQ for this type; a null page stays null.
  PopupFAQ* Faq() {
    page = Show(PageType::FAQ);
    return static_cast<PopupFAQ*>(page);
  }
  std::vector<std::string> ChildNames(Engine::Transform* parent) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < parent->childCount(); ++i) names.push_back(parent->GetChild(i)->name());
    return names;
  }
  const PopupFAQ::Init& FaqInit() const { return static_cast<const PopupFAQ::Init&>(*pages->currentPopup()->init); }
  // The child index equals the entry index, because the boxes come first under the root and the
  // spacer follows them.
  PopupPageBoxGroup* Box(PopupFAQ* faq, int32_t index) {
    return faq->_boxGroupRoot->GetChild(index)->GetComponent<PopupPageBoxGroup>();
  }
  // A tap on the box's question; the box flips one frame later.
  void Toggle(PopupPageBoxGroup* box) {
    ClickUi(box->_button->gameObject());
    Step();
  }
  // Counts components instead of looking for one, so that a handler added twice shows up.
  int32_t Handlers(PopupPageBoxGroup* box) {
    return static_cast<int32_t>(box->_expandableText->gameObject()->GetComponents<RichTextLinkHandler>().size());
  }

  SubscriptionPagePopup* page = nullptr;
};

TEST_F(PolicyFaqTest, OneBoxPerEntryInOrderThenTheBottomOffset) {
  PopupFAQ* faq = Faq();
  ASSERT_NE(faq, nullptr);
  ASSERT_EQ(faq->_boxGroups.size(), 3u);
  EXPECT_EQ(ChildNames(faq->_boxGroupRoot.get()), (std::vector<std::string>{"PopupFAQBox(Clone)", "PopupFAQBox(Clone)",
                                                                            "PopupFAQBox(Clone)", "BottomOffset"}));
  EXPECT_EQ(FaqInit().initializedBoxes()->size(), 3u);
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Box(faq, i)->_headerLocalized->textKey(), faq->_boxGroups[static_cast<size_t>(i)].header);
    EXPECT_EQ(Box(faq, i)->_expandableLocalized->textKey(), faq->_boxGroups[static_cast<size_t>(i)].textBlock);
  }
  // Child 3 is the spacer after boxes 0 to 2. Its scale is checked because a changed scale would
  // alter the 50 units of space it gives on screen.
  auto* spacer = dynamic_cast<Engine::RectTransform*>(faq->_boxGroupRoot->GetChild(3));
  ASSERT_NE(spacer, nullptr);
  EXPECT_FLOAT_EQ(spacer->rect().height(), 50);
  EXPECT_EQ(spacer->localScale(), Engine::Vector3(1, 1, 1));
}

TEST_F(PolicyFaqTest, ABoxFlipsAFrameAfterEachTapAndTellsThePage) {
  PopupFAQ* faq = Faq();
  PopupPageBoxGroup* box = Box(faq, 0);
  int changes = 0;
  auto subscription =
      FaqInit().initializedBoxes()->front()->visibilityChanged().Subscribe([&](const auto&) { ++changes; });
  EXPECT_FALSE(box->_showHideRoot->gameObject()->activeSelf());
  ClickUi(box->_button->gameObject());
  EXPECT_FALSE(box->_showHideRoot->gameObject()->activeSelf()) << "not yet";
  Step();
  EXPECT_TRUE(box->_showHideRoot->gameObject()->activeSelf());
  EXPECT_FALSE(box->_regularSymbol->activeSelf());
  EXPECT_TRUE(box->_expandedSymbol->activeSelf());
  EXPECT_EQ(changes, 1);
  Toggle(box);
  EXPECT_FALSE(box->_showHideRoot->gameObject()->activeSelf());
  EXPECT_TRUE(box->_regularSymbol->activeSelf());
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(Handlers(box), 0) << "its answer holds no links";
  // The callback refers to the local counter, and TearDown closes the page only after this body
  // has ended, so the subscription must not last that long.
  subscription->Dispose();
}

// The handler is added on the first tap whichever way the box flips: this one starts expanded, so
// that tap collapses it and still has to add the handler.
TEST_F(PolicyFaqTest, ALinkedBoxGetsOneLinkHandlerAtItsFirstTapWhoseLinksPassTheGate) {
  PopupFAQ* faq = Faq();
  PopupPageBoxGroup* linked = Box(faq, 2);
  ASSERT_TRUE(faq->_boxGroups[2].needTextLinkHandler);
  linked->_showHideRoot->gameObject()->SetActive(true);  // a box that starts expanded
  Toggle(linked);
  EXPECT_FALSE(linked->_showHideRoot->gameObject()->activeSelf());
  EXPECT_EQ(Handlers(linked), 1);
  EXPECT_TRUE(linked->_expandableText->raycastTarget());
  // Two more taps expand and collapse the box again, which shows that later taps reuse the
  // handler.
  Toggle(linked);
  Toggle(linked);
  EXPECT_EQ(Handlers(linked), 1);

  // The text changes after the handler was added, so the handler has to find the link in the
  // current text.
  linked->_expandableText->set_text("Write to <link=\"contact_support\">our support team</link>.");
  Toggle(linked);  // expanded again
  ClickLink(linked->_expandableText.get(), "contact_support");
  EXPECT_TRUE(gate->isVisibleRx()->value());
  Type(Answer());
  EXPECT_EQ(openedURLs().values(), std::vector<std::string>{Url("contact_support")});
}

TEST_F(PolicyFaqTest, ClosingThePageDeletesItsBoxes) {
  PopupFAQ* faq = Faq();
  PopupPageBoxGroup* box = Box(faq, 0);
  // Both observers are taken before the page closes, since box itself must not be used afterwards.
  // The weak pointer shows that nobody still owns the init, and the handle turns false once the
  // button is destroyed.
  Engine::Handle<Engine::Button> toggle = box->_button;
  std::weak_ptr<PopupPageBoxGroup::Init> first = FaqInit().initializedBoxes()->front();
  Close(faq);
  EXPECT_TRUE(first.expired());
  EXPECT_FALSE(toggle);
}

}  // namespace
