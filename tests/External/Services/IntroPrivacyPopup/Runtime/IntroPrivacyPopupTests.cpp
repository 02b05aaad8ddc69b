/*
 * Checks the privacy notice of a first start together with the real popup manager and page
 * controller. ShowNotice passes a continuation that counts its runs, and the tests then close,
 * suspend or leave the notice for the privacy page. The flag that marks it as shown is stored
 * right away, while the continuation runs only once the notice, and a page opened from it, are
 * gone. The last two tests cover the separate button that opens the same page and a picture cache
 * that shares the flag's name.
 */
#include "External/Services/IntroPrivacyPopup/Runtime/IntroPrivacyPopup.hpp"

#include <gtest/gtest.h>

#include <string>

#include "External/Services/IntroPrivacyPopup/Runtime/IntroPrivacyPolicyButton.hpp"
#include "External/Services/IntroPrivacyPopup/Runtime/RegisterIntroPrivacyPopup.hpp"
#include "External/Services/Popups/Runtime/RegisterPopups.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/ASync.hpp"
#include "External/Services/Utils/Runtime/persistence/CachedTexture.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/http/FakeHttp.hpp"
#include "engine/images/Images.hpp"
#include "engine/preferences/Preferences.hpp"
#include "tests/External/Services/SubscriptionPopups/Runtime/Popups/PolicyPageTestSupport.hpp"

namespace {

using Quillon::Services::IntroPrivacyPolicy::IntroPrivacyPolicyButton;
using Quillon::Services::IntroPrivacyPopup::IntroPrivacyPopup;
using Quillon::Services::Popups::PopupManager;

// The shipped notice and popup manager beside the shipped gate and page controller.
class IntroPrivacyPopupTest : public PolicyPageTesting::PolicyPageTest {
 protected:
  // Adds the popup manager's and the notice's components to those of the page tests, so that the
  // content loaded below can be created.
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    PolicyPageTest::RegisterComponents(registry);
    RegisterPopupsComponents(registry);
    RegisterIntroPrivacyPopupComponents(registry);
  }
  void SetUp() override {
    PolicyPageTest::SetUp();
    Engine::GameObject* manager = FromContent("PopupManager");
    ASSERT_NE(manager, nullptr);
    popups = manager->GetComponent<PopupManager>();
  }
  // The World ends without destroy hooks: a popup still on screen ends with the timing host first.
  void TearDown() override {
    Engine::Object::DestroyImmediate(Fablet::core::concurrent::ASync::behaviour().gameObject());
    PolicyPageTest::TearDown();
  }

  // Shows a fresh copy of the shipped notice with a counting continuation and waits for its show.
  IntroPrivacyPopup* ShowNotice() {
    // The raw pointer serves while the notice lives. The handle is kept beside it because it turns
    // empty on destruction, which lets tests check that the notice is gone.
    Engine::GameObject* copy = FromContent("IntroPrivacyPopup");
    notice = copy != nullptr ? copy->GetComponent<IntroPrivacyPopup>() : nullptr;
    EXPECT_NE(notice, nullptr);
    noticeObject = copy;
    notice->Initialize(pages).Show([this] { ++continued; });
    WaitForPanel(true);
    return notice;
  }
  // The timeline slides the panel up into the middle of the screen, and back down below it (after
  // which the notice may go).
  void WaitForPanel(bool shown) {
    // Needs a living notice at the start, since it looks the panel up once. The handle then also
    // ends the wait if the notice is destroyed during the slide, so a return from the hide does
    // not tell which of the two happened.
    const Engine::Handle<Engine::Transform> panel(notice->transform()->Find("Panel"));
    StepUntil([&] { return !panel || panel->localPosition().y == (shown ? 0.0f : -760.0f); }, 100,
              "the notice's timeline");
  }
  bool Logged(const std::string& line) {
    for (const auto& entry : console().entries())
      if (entry.message == line) return true;
    return false;
  }
  // A missing entry reads as 0, so a fresh install counts as not shown.
  static bool FlagStored() { return Engine::Preferences::GetInt("introPrivacyPopupShown", 0) == 1; }

  PopupManager* popups = nullptr;
  IntroPrivacyPopup* notice = nullptr;
  Engine::Handle<Engine::GameObject> noticeObject;
  int continued = 0;
};

// Goes through both ways of closing. The preferences and the count are reset in each pass, or the
// flag stored by the first pass would make the second one start as already shown.
TEST_F(IntroPrivacyPopupTest, TheCloseButtonOrTheBackgroundStoreTheFlagRunTheContinuationOnceAndDestroyTheNotice) {
  for (bool byBackground : {false, true}) {
    const char* closer = byBackground ? "the background" : "the close button";
    Engine::Preferences::DeleteAll();
    continued = 0;
    ShowNotice();
    EXPECT_TRUE(Logged("PopupManager: Showing popup: IntroPrivacyPopup"));
    EXPECT_TRUE(notice->_background->gameObject()->activeSelf());
    EXPECT_FALSE(IntroPrivacyPopup::wasShown()->value());

    if (byBackground)
      Tap({20, 20});  // beside the panel
    else
      ClickUi(notice->_closeButton->gameObject());
    // The flag is stored in the same call as the tap, so quitting during the slide would not bring
    // the notice back on the next start.
    EXPECT_TRUE(FlagStored()) << closer;
    EXPECT_FALSE(notice->_background->gameObject()->activeSelf());
    EXPECT_EQ(continued, 0) << "the notice hides first";
    WaitForPanel(false);
    Step();
    EXPECT_EQ(continued, 1) << closer;
    EXPECT_FALSE(noticeObject) << closer;
    EXPECT_FALSE(pages->currentPopup()) << "no privacy page";
    EXPECT_TRUE(popups->maybeCurrentPopup().isNone());
    // Leaves time for a late second run of the continuation, which the check after it would catch.
    StepFrames(30);
    EXPECT_EQ(continued, 1);
  }
}

// The continuation is handed on to the page: it must not run when the notice goes, only when the
// page closes.
TEST_F(IntroPrivacyPopupTest, ThePrivacyButtonOpensThePrivacyPageAndTheContinuationRunsOnceWhenItCloses) {
  ShowNotice();
  ClickUi(notice->_showPrivacyButton->gameObject());
  EXPECT_TRUE(FlagStored());
  // The notice has to leave before the page can come in, so the wait covers two animations and
  // four frames to spare.
  StepFrames(kAnimationFrames + kAnimationFrames + 4);
  EXPECT_FALSE(noticeObject);
  SubscriptionPagePopup* page = CurrentPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetPopupType(), SubscriptionPagePopupType::PrivacyPolicy);
  EXPECT_EQ(continued, 0) << "the continuation waits for the page";
  Close(page);
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(CurrentPage());
  StepFrames(30);
  EXPECT_EQ(continued, 1);
}

// Another popup pushes the notice out without closing it. The flag is stored, but the continuation
// stays pending and the notice returns when the other popup ends.
TEST_F(IntroPrivacyPopupTest, ANoticeSuspendedByAnotherPopupCountsAsShownAndComesBack) {
  ShowNotice();
  Engine::Task<void> noInternet = popups->ShowPopup(PopupManager::PopupType::NoInternet);
  WaitForPanel(false);
  EXPECT_TRUE(FlagStored());
  EXPECT_TRUE(popups->_noInternetError->activeSelf());
  EXPECT_EQ(continued, 0);
  Tap({640, 360});  // the no-internet message closes at a tap on its backdrop; the hidden notice takes none
  EXPECT_TRUE(noInternet.IsCompleted());
  WaitForPanel(true);
  // The wait above would also end for a destroyed notice, so this check makes sure that the same
  // one came back.
  EXPECT_TRUE(noticeObject);
  ClickUi(notice->_closeButton->gameObject());
  WaitForPanel(false);
  Step();
  EXPECT_EQ(continued, 1);
}

// Two rounds show that the button works again after its page was closed and does not depend on the
// notice's flag.
TEST_F(IntroPrivacyPopupTest, TheIntroButtonOpensThePrivacyPageEachTime) {
  Engine::GameObject* copy = FromContent("IntroPrivacyPolicyButton");
  ASSERT_NE(copy, nullptr);
  auto* button = copy->GetComponent<IntroPrivacyPolicyButton>();
  EXPECT_EQ(button->Initialize(pages).popupController(), pages);
  for (int i = 0; i < 2; ++i) {
    ClickUi(button->_button->gameObject());
    StepFrames(kAnimationFrames + 1);
    ASSERT_NE(CurrentPage(), nullptr);
    EXPECT_EQ(CurrentPage()->GetPopupType(), SubscriptionPagePopupType::PrivacyPolicy);
    Close(CurrentPage());
    EXPECT_FALSE(CurrentPage());
  }
}

// The picture's id equals the preference key of the flag. If the cache stored versions under the
// bare id, this version would read as 1 and the notice would never appear.
TEST_F(IntroPrivacyPopupTest, APictureIdNamingTheFlagDoesNotHideTheNoticeOnAFirstStart) {
  // The version whose stored form is the integer 1, which reads as "shown".
  constexpr uint32_t kVersion = 0x80000001u;
  const std::string url = "https://cdn.test/p.png";
  std::vector<uint8_t> png = Engine::Images::EncodePng({1, 1, std::vector<uint8_t>(4, 9)});
  Engine::Ports::FakeHttp::Current().Get(url, Engine::Ports::FakeHttp::Reply::Ok(std::string(png.begin(), png.end())));
  auto* cache = Quillon::Services::Utils::CachedTexture::GetOrCreate("introPrivacyPopupShown");
  ASSERT_NE(cache, nullptr);
  auto load = cache->LoadAndCache({"introPrivacyPopupShown", url, kVersion}, {}, {});
  // Waits until something has really been saved. Without it the check for a missing key would pass
  // just because nothing had been written yet.
  StepUntil([] { return Engine::Preferences::saveCount() > 0; }, 30, "the picture's version is stored");
  EXPECT_FALSE(Engine::Preferences::HasKey("introPrivacyPopupShown"));
  EXPECT_FALSE(IntroPrivacyPopup::wasShown()->value());
}

}  // namespace
