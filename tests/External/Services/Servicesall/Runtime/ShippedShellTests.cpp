/*
 * Boots the real "Boot" scene from the content folder and drives its service templates with
 * simulated back presses, taps and clicks. The fixture registers the component types, settles
 * whether this counts as a first start, then loads the scene; tests reach the services through
 * their static Instance() accessors or through the Services registry. Slides, fades and tweens
 * take frames, so tests wait on a condition with a limit before they click or compare. Several
 * flows pass the same keypad gate, which one helper answers. Services share the back stack and the
 * "Dock" visual state, so tests check that closing something restores both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "External/Services/Ads/Runtime/CrossPromoInterstitial.hpp"
#include "External/Services/Ads/Runtime/CrossPromoteBundleVideo.hpp"
#include "External/Services/Analytics/Runtime/AnalyticsManager.hpp"
#include "External/Services/Analytics/Runtime/InitRemoteConfig.hpp"
#include "External/Services/Backbutton/Runtime/BackManager.hpp"
#include "External/Services/Backbutton/Runtime/BackWindow.hpp"
#include "External/Services/Dialogs/Runtime/CleanDialog.hpp"
#include "External/Services/Dialogs/Runtime/ResetDialog.hpp"
#include "External/Services/Fader/Runtime/Fader.hpp"
#include "External/Services/Grownups/Runtime/GrownUps.hpp"
#include "External/Services/Grownups/Runtime/GrownUpsIcon.hpp"
#include "External/Services/Guielements/Runtime/GuiElementsManager.hpp"
#include "External/Services/IntroPrivacyPopup/Runtime/IntroPrivacyPolicyButton.hpp"
#include "External/Services/IntroPrivacyPopup/Runtime/IntroPrivacyPopup.hpp"
#include "External/Services/Kidlock/Runtime/KidLock.hpp"
#include "External/Services/Loader/Runtime/Loader.hpp"
#include "External/Services/Localizedtext/Runtime/LanguageManager.hpp"
#include "External/Services/Moreapps/Runtime/MoreApps.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsBanner.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsIcon.hpp"
#include "External/Services/Moreapps/Runtime/TamoMoreAppsBannerConsts.hpp"
#include "External/Services/Popups/Runtime/PopupManager.hpp"
#include "External/Services/PromoPopup/Runtime/PromoPopup.Init.hpp"
#include "External/Services/PromoPopup/Runtime/TamoPromoPopupConsts.hpp"
#include "External/Services/Rateandreview/Runtime/RateAndReviewManager.hpp"
#include "External/Services/Servicesall/Runtime/RegisterServices.hpp"
#include "External/Services/Servicesall/Runtime/Services.hpp"
#include "External/Services/Sound/Runtime/SoundManager.hpp"
#include "External/Services/Splash/Runtime/SplashScreen.hpp"
#include "External/Services/State/Runtime/StateManager.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopupController.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/registration/RegisterFunTweenSerialization.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/ASync.hpp"
#include "External/Services/Utils/Runtime/Ui/RegisterUtilsUi.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/RegisterStateToggleElements.hpp"
#include "engine/preferences/Preferences.hpp"
#include "engine/runner/RunnerFolders.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "engine/ui/UiModule.hpp"
#include "packages/propertytween/RegisterPropertyTween.hpp"

namespace {

using Quillon::Services::IntroPrivacyPopup::IntroPrivacyPopup;

// The boot scene and the service templates as the program ships them, on a start after the first
// (whose privacy notice covers the screen until it is closed).
class ShippedShellTest : public Engine::Testing::WorldTest {
 protected:
  // What the program registers for the shell's templates.
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    // These types have to be known before Boot() loads the scene, because the templates in it are
    // built from them. RegisterStateToggleElements() is the one call here that is not handed this
    // registry.
    Engine::RegisterUiComponents(registry);
    RegisterPropertyTweenComponents(registry);
    Quillon::Services::Utils::Ui::RegisterUtilsUiComponents(registry);
    Fablet::engine::Tween::fun_tween::serialization::RegisterFunTweenSerialization(registry);
    RegisterStateToggleElements();
    RegisterServicesComponents(registry);
  }
  void SetUp() override {
    WorldTest::SetUp();
    // Written before Boot() because the boot itself decides whether the notice appears: on a first
    // start its log line is already there when SetUp() returns. Setting the preference after the
    // boot would leave the notice covering the controls that the tests click.
    if (!firstStart) Engine::Preferences::SetInt("introPrivacyPopupShown", 1);
    Boot();
  }
  // The boot scene from the shipped content.
  void Boot() {
    // The ASSERTs leave only Boot(). When one fails during SetUp(), GoogleTest skips the test body
    // but still calls TearDown(), so EndShell() has to cope with a shell that did not load.
    std::string error;
    auto content = Engine::RunnerFolders::FindContent("", error);
    ASSERT_TRUE(content) << error;
    Engine::Content::current().SetFolder(*content);
    Engine::SceneManager::LoadScene("Boot");
    StepFrames(2);
    ASSERT_NE(Engine::EventSystem::current(), nullptr) << "the boot scene brings its event system";
  }
  void TearDown() override {
    // Runs while the World still exists, since EndShell() destroys objects that live in it; the
    // base class ends the World afterwards.
    EndShell();
    WorldTest::TearDown();
  }
  // The World ends without destroy hooks, so the registry's object goes first, and the hidden timing
  // host too: it owns what a popup left on screen subscribed to.
  void EndShell() {
    // The check covers a boot that stopped before the scene brought its registry. DestroyImmediate
    // is used because no further frame will run to carry out a deferred destroy.
    if (Services::Instance()) Engine::Object::DestroyImmediate(Services::Instance()->gameObject());
    Engine::Object::DestroyImmediate(Fablet::core::concurrent::ASync::behaviour().gameObject());
  }
  int32_t Count(const std::string& line) {
    // Compares whole messages, so a longer line that merely contains the text does not count.
    // Entries logged before Relaunch() are still counted after it, which lets a test tell that a
    // second start added none.
    int32_t count = 0;
    for (const auto& entry : console().entries())
      if (entry.message == line) ++count;
    return count;
  }
  // The first start's notice, once its panel has slid in.
  IntroPrivacyPopup* ShownNotice() {
    // Gives null when no notice is registered, as on a later start. Otherwise it waits until the
    // panel's y is exactly 0, the resting place of the slide, so that a click afterwards meets the
    // close button where it stays.
    auto found = Services::Instance()->GetObjectIfInitialized<IntroPrivacyPopup>();
    if (found.isNone()) return nullptr;
    IntroPrivacyPopup* notice = found.unsafeGet();
    Engine::Transform* panel = notice->transform()->Find("Panel");
    StepUntil([&] { return panel->localPosition().y == 0; }, 100, "the notice to slide in");
    return notice;
  }
  // The page on screen under the shipped page controller, or null.
  SubscriptionPagePopup* PageOnScreen() {
    // Looks only at direct children of the popup root and returns the first active one that
    // carries a page component. Inactive pages are passed over, so a page that is closed but still
    // present counts as not on screen. A controller that is not registered gives null as well.
    auto controller = Services::Instance()->GetObjectIfInitialized<SubscriptionPagePopupController>();
    if (controller.isNone()) return nullptr;
    Engine::Transform* pages = controller.unsafeGet()->_popupRoot.get();
    for (int32_t i = 0; i < pages->childCount(); ++i)
      if (auto* page = pages->GetChild(i)->GetComponent<SubscriptionPagePopup>();
          page && page->gameObject()->activeSelf())
        return page;
    return nullptr;
  }

  // Read once in SetUp(), so a derived fixture has to set it in its constructor; a test body runs
  // after the boot and would be too late.
  bool firstStart = false;

  // Types the answer of the question on the shipped gate's keypad, once its slide has ended.
  void AnswerTheGate() {
    // Keys pressed during the slide would come too early, so the gate must first report the Show
    // state.
    KidLock& gate = *KidLock::Instance();
    StepUntil([&] { return gate.stateRx()->value() == KidLock::States::Show; }, 400, "the gate's slide");
    // The gate picks the question, so the answer is found by matching the displayed text against
    // m_Questions and taking the entry of m_Answers at the same index. Each character of that
    // answer names a key under Panel: an answer "42" clicks "Panel/4" and then "Panel/2". A text
    // that matches no question types nothing, and the caller's next check fails.
    const std::string question = gate.transform()->Find("Panel/QuestionText")->GetComponent<Engine::Text>()->text();
    for (size_t i = 0; i < gate.m_Questions.size(); ++i)
      if (gate.m_Questions[i] == question)
        for (char digit : gate.m_Answers[i]) ClickUi(gate.transform()->Find(std::string("Panel/") + digit)->gameObject());
  }
};

TEST_F(ShippedShellTest, TheShellServicesStartFromTheirTemplatesWithTheirPartsWiredAndHidden) {
  ASSERT_TRUE(GuiElementsManager::Instance());
  ASSERT_TRUE(StateManager::Instance());
  ASSERT_TRUE(Fader::Instance());
  EXPECT_TRUE(Fader::Instance()->uiCamera().isSome());
  ASSERT_TRUE(BackManager::Instance());

  ASSERT_TRUE(BackWindow::Instance());
  BackWindow& window = *BackWindow::Instance();
  // The pointers are asserted together before use, because a part left unwired in the template
  // would otherwise crash the test at the first dereference instead of failing it.
  ASSERT_TRUE(window.m_Panel && window.m_CloseButton && window.m_ConfirmButton);
  EXPECT_FALSE(window.m_Panel->activeSelf());

  ASSERT_TRUE(Loader::Instance());
  Loader& loader = *Loader::Instance();
  ASSERT_TRUE(loader.m_Root);
  EXPECT_FALSE(loader.m_Root->activeSelf());
  // The loader reacts to the static ad event, so invoking it by hand is enough to close it. No
  // frame runs in between, which means the root has to be hidden by the time Invoke() returns.
  loader.Open();
  Quillon::Services::Ads::CrossPromoInterstitial::onAdOpened().Invoke();
  EXPECT_FALSE(loader.m_Root->activeSelf());

  ASSERT_TRUE(SplashScreen::Instance());
  SplashScreen& splash = *SplashScreen::Instance();
  ASSERT_TRUE(splash._groupFade && splash._landscapeOnlyError);
  EXPECT_FALSE(splash.IsOn());
  EXPECT_FALSE(splash._landscapeOnlyError->activeSelf());
  // Starting takes effect within the call, while fading out needs time; hence the second of
  // stepping before IsOn() is expected to be false.
  splash.StartSplash();
  EXPECT_TRUE(splash.IsOn());
  splash.FadeOutSplash();
  StepSeconds(1);
  EXPECT_FALSE(splash.IsOn());
}

TEST_F(ShippedShellTest, TheBackKeyOpensTheShippedExitDialogWhoseButtonsCloseItAndQuit) {
  BackWindow& window = *BackWindow::Instance();
  // Opening the exit dialog also hides the "Dock" elements, and the back key does all this without
  // a frame being stepped by the test.
  PressBack();
  EXPECT_TRUE(window.m_Panel->activeSelf());
  EXPECT_FALSE(GuiElementsManager::Instance()->GetVisualState("Dock"));
  ClickUi(window.m_CloseButton->gameObject());
  EXPECT_FALSE(window.m_Panel->activeSelf());
  // Closing must take the window off the back stack. A leftover entry would receive the next back
  // press, and the dialog would not open again for the confirm click below.
  EXPECT_TRUE(BackManager::Instance()->m_Entities.empty());
  EXPECT_FALSE(world().hasQuit());
  PressBack();
  ClickUi(window.m_ConfirmButton->gameObject());
  EXPECT_TRUE(world().hasQuit());
}

TEST_F(ShippedShellTest, TheResetDialogShowsTheShippedDefaultDialogBesideItself) {
  std::vector<std::string> ran;
  // The first callback is for accepting and the second for cancelling. Each records its name, so
  // the comparison at the end shows both which one ran and that it ran exactly once.
  ResetDialog::Instance()->ShowDialog([&] { ran.push_back("accept"); }, [&] { ran.push_back("cancel"); });
  ASSERT_TRUE(CleanDialog::Instance());
  CleanDialog& dialog = *CleanDialog::Instance();
  // The question is shown by a separate CleanDialog, which has to sit under the same parent as the
  // ResetDialog that asked for it.
  EXPECT_EQ(ResetDialog::Instance()->transform()->parent(), dialog.transform()->parent());
  EXPECT_TRUE(dialog.m_ParentPanel->activeSelf());
  Step();
  // The button is found by name among all descendants of the confirm panel. It stays null if none
  // is called "Cancel", and the last match wins if there are several.
  Engine::GameObject* cancel = nullptr;
  for (auto* t : dialog.m_ConfirmPanel->GetComponentsInChildren<Engine::Transform>())
    if (t->name() == "Cancel") cancel = t->gameObject();
  ClickUi(cancel);
  EXPECT_EQ(std::vector<std::string>{"cancel"}, ran);
  EXPECT_TRUE(GuiElementsManager::Instance()->GetVisualState("Dock"));
}

TEST_F(ShippedShellTest, TheShippedNoInternetPopupShowsOverItsBackdropUntilATapOnIt) {
  using Quillon::Services::Popups::PopupManager;
  ASSERT_TRUE(PopupManager::Instance());
  PopupManager& popups = *PopupManager::Instance();
  ASSERT_TRUE(popups._noInternetError && popups._noAdAvailableError && popups.background());
  EXPECT_FALSE(popups._noInternetError->activeSelf());
  // The popup appears within the call, and the returned task completes only when it closes. The
  // task is kept rather than waited on, because the tap that closes the popup comes from this same
  // test.
  Engine::Task<void> shown = popups.ShowPopup(PopupManager::PopupType::NoInternet);
  EXPECT_TRUE(popups._noInternetError->activeSelf());
  // A tap at screen coordinates goes through the normal hit test, unlike a click aimed at one
  // object. That is what shows whether the message blocks the backdrop behind it.
  Tap({640, 360});  // on the message, in the middle of the screen
  EXPECT_TRUE(shown.IsCompleted()) << "the message lets taps through to the backdrop";
  EXPECT_FALSE(popups._noInternetError->activeSelf());
  EXPECT_FALSE(popups.background()->gameObject()->activeSelf());
}

TEST_F(ShippedShellTest, TheShippedIconOpensTheGrownUpsAreaThroughTheShippedGate) {
  ASSERT_TRUE(GrownUpsIcon::Instance() && GrownUps::Instance() && KidLock::Instance());
  GrownUpsIcon& icon = *GrownUpsIcon::Instance();
  GrownUps& area = *GrownUps::Instance();
  ASSERT_EQ(1u, icon._dock.size());
  // The icon takes taps only once its physics image is a raycast target, so clicking before that
  // would hit nothing.
  StepUntil([&] { return icon._dock.front()->m_PhysicsImage->raycastTarget(); }, 400, "the icon to show");
  ClickUi(icon._dock.front()->gameObject());
  // The click opens the gate and nothing more: the area must remain closed until the right answer
  // has been typed.
  EXPECT_TRUE(KidLock::Instance()->isVisibleRx()->value());
  EXPECT_FALSE(area.dialogEnabled().value());
  AnswerTheGate();
  EXPECT_TRUE(area.dialogEnabled().value());
  EXPECT_EQ(1, area.m_SlideContent->childCount());
  // Waiting for the panel to reach the origin lets the slide in finish before the back press
  // starts the slide out.
  StepUntil([&] { return area.m_Panel->localPosition() == Engine::Vector3(0, 0, 0); }, 400, "the area's slide");
  PressBack();
  StepUntil([&] { return !area.dialogEnabled().value(); }, 400, "the area to close");
  EXPECT_TRUE(BackManager::Instance()->m_Entities.empty());
  EXPECT_TRUE(GuiElementsManager::Instance()->GetVisualState("Dock"));
}

TEST_F(ShippedShellTest, TheShippedBannerShowsItsTenthVariantAndOpensTheStorePageThroughTheShippedGate) {
  // Taken from the registry and unwrapped without a check, so the test relies on the banner having
  // registered itself during the boot.
  MoreAppsBanner& banner = *Services::Instance()->GetObjectIfInitialized<MoreAppsBanner>().unsafeGet();
  ASSERT_EQ(10u, banner.banners.size());
  // Exactly one variant may show: index 9, the tenth of ten. activeInHierarchy also requires every
  // ancestor to be active, so a variant switched on under a hidden parent fails.
  for (size_t i = 0; i < banner.banners.size(); ++i)
    EXPECT_EQ(i == 9, banner.banners[i]._bannerTransform->gameObject()->activeInHierarchy()) << i;
  ClickUi(banner.button->gameObject());
  AnswerTheGate();
  // Comparing the whole list, not just its last entry, also catches a page that was opened twice
  // or opened before the gate was passed.
  EXPECT_EQ(std::vector<std::string>{std::string(Quillon::Builder::CodeGen::TamoMoreAppsBannerConsts().clickUrl())},
            openedURLs().values());
}

TEST_F(ShippedShellTest, TheShippedPromoPopupShowsItsPictureAndADownloadPressPassesTheShippedGate) {
  const std::shared_ptr<PromoPopup::Init>& promo = Services::Instance()->promoPopupInit();
  ASSERT_TRUE(promo);
  PromoPopup& popup = *promo->backing();
  Engine::GameObject* panel = popup.transform()->Find("Panel")->gameObject();
  EXPECT_FALSE(panel->activeSelf());
  ASSERT_TRUE(promo->Show());
  // Both conditions are needed. The tween is not playing before the show begins either, so its
  // state alone could end the wait too early; a current popup in the manager tells that the show
  // is under way.
  StepUntil([&] { return Quillon::Services::Popups::PopupManager::Instance()->maybeCurrentPopup().isSome() &&
                         !popup._tweenShow->manager()->isPlaying(); },
            100, "the promo popup's show");
  EXPECT_TRUE(panel->activeSelf());
  // The picture itself serves as the download button. After the gate is answered the popup has to
  // hide by itself, and the store address must have been opened once.
  ClickUi(popup._image->gameObject());
  AnswerTheGate();
  StepUntil([&] { return !panel->activeSelf(); }, 100, "the promo popup's hide");
  EXPECT_EQ(std::vector<std::string>{std::string(Quillon::Builder::CodeGen::TamoPromoPopupConsts::clickUrl())},
            openedURLs().values());
}

TEST_F(ShippedShellTest, TheShippedMoreAppsPageAndIconStartBehindTheGateClosedAndHidden) {
  ASSERT_TRUE(MoreApps::Instance() && MoreAppsIcon::Instance() && KidLock::Instance());
  MoreApps& page = *MoreApps::Instance();
  // The page knows the gate only through its interface. The cast converts the KidLock pointer to
  // that same type, so the comparison holds even if the interface part lies at another address
  // within the object.
  EXPECT_EQ(static_cast<IKidLock*>(KidLock::Instance().get()), page.kidLock.get());
  Step();
  ASSERT_TRUE(page.m_Dialog && page.m_Preloader && page.m_MainBanner && page.m_BannerReference && page.m_BannerParent);
  EXPECT_FALSE(page.m_Dialog->gameObject()->activeSelf());
  EXPECT_FALSE(GuiElementsManager::Instance()->GetVisualState("MoreAppsIcon")) << "no picture offline";
  // Called directly instead of through the icon, so no gate has to be answered here. The preloader
  // shows and the dock hides at once, before the page has finished sliding in.
  page.OpenStore();
  EXPECT_TRUE(page.m_Preloader->activeSelf());
  EXPECT_FALSE(GuiElementsManager::Instance()->GetVisualState("Dock"));
  StepUntil([&] { return page.m_Dialog->localPosition() == Engine::Vector3(0, 0, 0); }, 400, "the page's slide");
  PressBack();
  StepUntil([&] { return !page.m_Dialog->gameObject()->activeSelf(); }, 400, "the page to close");
  EXPECT_TRUE(BackManager::Instance()->m_Entities.empty());
  EXPECT_TRUE(GuiElementsManager::Instance()->GetVisualState("Dock"));
}

// The very first start of the program.
class ShippedFirstStartTest : public ShippedShellTest {
 protected:
  // The base constructor has run by now and SetUp() has not, so SetUp() sees the flag and leaves
  // the notice's preference unwritten.
  ShippedFirstStartTest() { firstStart = true; }
};

TEST_F(ShippedFirstStartTest, EveryServiceIsRegisteredAndTheUiCameraServesTheCameraSpaceCanvasAndTheFader) {
  using Quillon::Services::Ads::CrossPromoteBundleVideo;
  using Quillon::Services::IntroPrivacyPolicy::IntroPrivacyPolicyButton;
  using Quillon::Services::Popups::PopupManager;
  const Services& services = *Services::Instance();
  // Adds 1 for each listed type that the registry holds. The types cannot be deduced from
  // arguments, hence the explicit operator() call below. The expected 25 is the length of the
  // list, so adding a type means raising the number. IntroPrivacyPopup is registered only on a
  // first start, which is why this test uses this fixture.
  auto registered = [&]<class... T>() { return (int32_t{services.GetObjectIfInitialized<T>().isSome()} + ...); };
  EXPECT_EQ(
      (registered.operator()<GuiElementsManager, LanguageManager, KidLock, SubscriptionPagePopupController,
                             PopupManager, IntroPrivacyPolicyButton, AnalyticsManager, InitRemoteConfig,
                             CrossPromoteBundleVideo, MoreAppsBanner, MoreAppsIcon, MoreApps, GrownUps, GrownUpsIcon,
                             RateAndReviewManager, BackWindow, BackManager, Loader, SplashScreen, StateManager, Fader,
                             Tamo::Services::Sound::SoundManager, ResetDialog, PromoPopup, IntroPrivacyPopup>()),
      25);

  ASSERT_TRUE(services.uiCamera());
  Engine::Transform* cameraSpace = services.uiCameraSpaceParent.get();
  ASSERT_NE(cameraSpace, nullptr);
  auto* canvas = cameraSpace->GetComponent<Engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  // Canvas, fader and registry must share one camera object, so pointers are compared; a second
  // camera with equal settings would fail.
  EXPECT_EQ(canvas->worldCamera(), services.uiCamera().get());
  EXPECT_EQ(Fader::Instance()->uiCamera().unsafeGet().get(), services.uiCamera().get());
  EXPECT_NE(Engine::Camera::main(), services.uiCamera().get()) << "the UI camera is not the game's main camera";

  // A World that ends while the notice's timeline plays keeps the timeline's listeners alive.
  Engine::Handle<Engine::GameObject> notice(ShownNotice()->gameObject());
  ClickUi(notice->GetComponent<IntroPrivacyPopup>()->_closeButton->gameObject());
  StepUntil([&] { return !notice; }, 100, "the notice to go");
}

TEST_F(ShippedFirstStartTest, ThePrivacyNoticeShowsOnceAndALaterStartSkipsIt) {
  // The notice is logged during the boot itself, before this test steps any frame.
  EXPECT_EQ(Count("PopupManager: Showing popup: IntroPrivacyPopup"), 1);
  IntroPrivacyPopup* notice = ShownNotice();
  ASSERT_NE(notice, nullptr);
  // Closing destroys the notice, which leaves the raw pointer dangling. The handle turns false at
  // that moment and can therefore be polled; the raw pointer must not be used after the click.
  Engine::Handle<Engine::GameObject> noticeObject(notice->gameObject());
  ClickUi(notice->_closeButton->gameObject());
  StepUntil([&] { return !noticeObject; }, 100, "the notice to go");
  EXPECT_EQ(Engine::Preferences::GetInt("introPrivacyPopupShown", 0), 1);
  EXPECT_EQ(PageOnScreen(), nullptr);
  StepFrames(5);  // the stored flag is saved with the frame's other writes

  // The first shell is taken down before the relaunch for the same reason as at the end of a test,
  // and TearDown() does it again for the second one. Only Boot() follows, so the flag that
  // suppresses the notice is the one the first run stored.
  EndShell();
  Relaunch();
  Boot();
  EXPECT_EQ(Count("PopupManager: Showing popup: IntroPrivacyPopup"), 1) << "the first start's only";
  EXPECT_FALSE(Services::Instance()->GetObjectIfInitialized<IntroPrivacyPopup>().isSome());
}

TEST_F(ShippedFirstStartTest, TheNoticesPrivacyButtonOpensTheShippedPrivacyPageWhoseLinksPassTheShippedGate) {
  IntroPrivacyPopup* notice = ShownNotice();
  ASSERT_NE(notice, nullptr);
  ClickUi(notice->_showPrivacyButton->gameObject());
  StepUntil([&] { return PageOnScreen() != nullptr; }, 100, "the privacy page");
  SubscriptionPagePopup* page = PageOnScreen();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetPopupType(), SubscriptionPagePopupType::PrivacyPolicy);
  StepFrames(20);  // its show animation
  // The contact text belongs to the scrolled content, so the view is moved to one end of its range
  // before the link is clicked.
  page->_scroll.value().unsafeGet()->set_verticalNormalizedPosition(0);
  auto* contact = page->transform()->Find("Scroll/Content/ContactText")->GetComponent<Engine::RichTextLabel>();
  ClickLink(contact, "contact_privacy");
  AnswerTheGate();
  ASSERT_EQ(openedURLs().values().size(), 1u);
  // rfind with start position 0 can match only at the very beginning, so a result of 0 means
  // "starts with mailto:" and anything else gives npos.
  EXPECT_EQ(openedURLs().values().front().rfind("mailto:", 0), 0u);
  ClickUi(page->_closeButton->gameObject());
  StepUntil([&] { return PageOnScreen() == nullptr; }, 100, "the privacy page to close");
}

}  // namespace
