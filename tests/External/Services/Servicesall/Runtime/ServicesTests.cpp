/*
 * Boots the service registry in a built scene and checks which services it makes, in what order,
 * under which parent and with which links between them. A test fills the asset store with
 * templates, or leaves some out, and then calls Boot, during which the registry clones the
 * templates and wires the services. Templates must therefore be added, and stored flags set, ahead
 * of Boot. Expected console errors are announced before the step that logs them. The fixture keeps
 * hold of the registry and its parents so that TearDown can destroy what hangs on them before the
 * world ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Ads/Runtime/AdsManager.hpp"
#include "External/Services/Ads/Runtime/CrossPromoteBundleVideo.hpp"
#include "External/Services/Analytics/Runtime/AnalyticsManager.hpp"
#include "External/Services/Analytics/Runtime/InitRemoteConfig.hpp"
#include "External/Services/Backbutton/Runtime/BackManager.hpp"
#include "External/Services/Backbutton/Runtime/BackWindow.hpp"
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
#include "External/Services/Popups/Runtime/PopupManager.hpp"
#include "External/Services/PromoPopup/Runtime/PromoPopup.Init.hpp"
#include "External/Services/Rateandreview/Runtime/RateAndReviewManager.hpp"
#include "External/Services/Servicesall/Runtime/EngineAnalyticsDisabled.hpp"
#include "External/Services/Servicesall/Runtime/RegisterServices.hpp"
#include "External/Services/Servicesall/Runtime/Services.hpp"
#include "External/Services/Sound/Runtime/SoundManager.hpp"
#include "External/Services/Splash/Runtime/SplashScreen.hpp"
#include "External/Services/State/Runtime/StateManager.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/PopupBackgroundFade.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopupController.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/manager/FunTweenManagerV2.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/ASync.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "External/Services/Utils/Runtime/Ui/RegisterUtilsUi.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButton.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/scenes/AssetStore.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/External/Services/Bindings/Runtime/RemoteConfigTestSupport.hpp"

namespace {

using Engine::Testing::SceneBuilder;
using Fablet::engine::Tween::fun_tween::serialization::manager::FunTweenManagerV2;
using Quillon::Services::Ads::CrossPromoteBundleVideo;
using Quillon::Services::IntroPrivacyPolicy::IntroPrivacyPolicyButton;
using Quillon::Services::IntroPrivacyPopup::IntroPrivacyPopup;
using Quillon::Services::Popups::PopupManager;
using Quillon::Services::Utils::Ui::UIButton;

class ServicesTest : public Engine::Testing::WorldTest {
 protected:
  // The ad system the registry starts reads its local configuration from the defaults.
  void SetUp() override {
    WorldTest::SetUp();
    // The priority list holds one pull entry and no push entries, and the defaults below point to
    // it by name, so the two texts have to agree on Ads/Priority.
    BindingsTestSupport::Resource("Ads/Priority", R"({"waterfallSettings": {}, "pushAds": [],
      "pullRewardedAds": [{"adNetwork": "CrossPromo", "adType": "Interstitial", "adUnitId": "cp"}]})");
    BindingsTestSupport::SetDefaults(
        R"({"m_Data":[{"Key":"AdsPriority","Type":2,"StringValue":"Ads/Priority.json"}]})");
  }
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    Quillon::Services::Utils::Ui::RegisterUtilsUiComponents(registry);
    RegisterServicesComponents(registry);
  }
  // The scene-object trackers (the registry's, the banner's, the hidden timing host's, which owns what
  // a popup left on screen subscribed to) are disposed by the objects' destruction, not by the World's
  // end.
  void TearDown() override {
    // Both guards serve tests that do not call Boot, such as the last one here, where neither
    // object exists.
    if (servicesObject) Engine::Object::DestroyImmediate(servicesObject.get());
    if (guiParent != nullptr) Engine::Object::DestroyImmediate(guiParent->gameObject());
    Engine::Object::DestroyImmediate(Fablet::core::concurrent::ASync::behaviour().gameObject());
    WorldTest::TearDown();
  }

  // Builds a bare root carrying just the service component and stores it under the name the
  // registry looks up. The object is made under the asset store's template parent, apart from the
  // roots that Boot creates.
  template <class T>
  void AddTemplate(const std::string& name) {
    // An empty skipped matches no template name, so by default everything is added.
    if (name == skipped) return;
    SceneBuilder b(Engine::AssetStore::current().templateParent());
    auto& root = b.Object(name).Add<T>();
    b.Build();
    Engine::AssetStore::current().AddTemplate(name, root.gameObject());
  }
  // The grown-ups area is made with its parts: a panel with its back button, a content holder and the
  // content template.
  void AddGrownUpsTemplate(const std::string& name) {
    SceneBuilder b(Engine::AssetStore::current().templateParent());
    auto& root = b.Object(name).Add<GrownUps>();
    auto& panel = root.Child("Panel").Add<Engine::RectTransform>();
    panel.Child("Back").Add<Engine::Button>();
    auto& content = root.Child("Content").Add<Engine::RectTransform>();
    b.Build();
    // The references are filled in on the template before it is stored, so that what the registry
    // clones is already wired.
    root.component<GrownUps>()->m_Panel = panel.component<Engine::RectTransform>();
    root.component<GrownUps>()->m_SlideContent = content.component<Engine::RectTransform>();
    Engine::AssetStore::current().AddTemplate(name, root.gameObject());
    // The content template is shared and added on the first call only. The first test calls this
    // helper for GrownUps and again for GrownUps_Override, and the second call finds the template
    // already there.
    if (Engine::Resources::Load<Engine::GameObject>("GrownUpsContent") == nullptr) AddEmptyTemplate("GrownUpsContent");
  }
  // The more-apps page is made with its panel, beside the feed's configuration.
  void AddMoreAppsTemplate(const std::string& name) {
    SceneBuilder b(Engine::AssetStore::current().templateParent());
    auto& root = b.Object(name).Add<MoreApps>();
    root.Child("Panel").Add<Engine::RectTransform>();
    b.Build();
    Engine::AssetStore::current().AddTemplate(name, root.gameObject());
    Engine::Content::current().AddFile(
        "Resources/MoreAppsData.json",
        R"({"MoreAppsIconLink":"","MoreAppsVersionUrl":"","MoreAppsLink":"","MoreAppsName":""})");
  }
  // The banner is made with its tap area.
  void AddBannerTemplate() {
    SceneBuilder b(Engine::AssetStore::current().templateParent());
    auto& root = b.Object("MoreAppsBanner").Add<MoreAppsBanner>();
    auto& button = root.Child("Button").Add<Quillon::Services::Utils::Ui::UIButton>();
    b.Build();
    root.component<MoreAppsBanner>()->button = button.component<Quillon::Services::Utils::Ui::UIButton>();
    Engine::AssetStore::current().AddTemplate("MoreAppsBanner", root.gameObject());
  }
  // The privacy button with its button.
  void AddPrivacyButtonTemplate(const std::string& name) {
    SceneBuilder b(Engine::AssetStore::current().templateParent());
    auto& root = b.Object(name).Add<IntroPrivacyPolicyButton>();
    auto& button = root.Child("Button").Add<Engine::Button>();
    b.Build();
    // The registry adds its one listener to this button, which the first test counts.
    root.component<IntroPrivacyPolicyButton>()->_button = button.component<Engine::Button>();
    Engine::AssetStore::current().AddTemplate(name, root.gameObject());
  }
  // The privacy notice with its buttons and an empty show timeline, which ends at once.
  void AddNoticeTemplate(const std::string& name) {
    SceneBuilder b(Engine::AssetStore::current().templateParent());
    auto& root = b.Object(name).Add<FunTweenManagerV2>().Add<IntroPrivacyPopup>();
    auto& close = root.Child("Close").Add<UIButton>();
    auto& background = root.Child("Background").Add<UIButton>();
    auto& privacy = root.Child("ShowPrivacy").Add<UIButton>();
    b.Build();
    auto* notice = root.component<IntroPrivacyPopup>();
    notice->_closeButton = close.component<UIButton>();
    notice->_background = background.component<UIButton>();
    notice->_showPrivacyButton = privacy.component<UIButton>();
    // Closing plays this timeline back before the notice goes, so the notice needs one even though
    // it is empty. It sits on the notice's own root.
    notice->_tweenShow = root.component<FunTweenManagerV2>();
    Engine::AssetStore::current().AddTemplate(name, root.gameObject());
  }
  // The page controller with its page root and background.
  void AddPageControllerTemplate(const std::string& name) {
    SceneBuilder b(Engine::AssetStore::current().templateParent());
    auto& root = b.Object(name).Add<Engine::Animator>().Add<SubscriptionPagePopupController>();
    auto& pages = root.Child("Pages");
    auto& background = root.Child("Background").Add<Engine::Image>().Add<Engine::Button>();
    background.Add<PopupBackgroundFade>([&](PopupBackgroundFade& fade) {
      fade._button = background.component<Engine::Button>();
      fade._background = background.component<Engine::Image>();
    });
    b.Build();
    auto* controller = root.component<SubscriptionPagePopupController>();
    // The page root is a plain object with no component added, so its transform is taken from the
    // game object.
    controller->_popupRoot = pages.gameObject()->transform();
    controller->_showHideAnimator = root.component<Engine::Animator>();
    controller->_background = background.component<PopupBackgroundFade>();
    Engine::AssetStore::current().AddTemplate(name, root.gameObject());
  }
  void AddEmptyTemplate(const std::string& name) {
    SceneBuilder b(Engine::AssetStore::current().templateParent());
    auto& root = b.Object(name);
    b.Build();
    Engine::AssetStore::current().AddTemplate(name, root.gameObject());
  }
  // Adds 25 templates, one for each service the first test counts. Their order does not decide
  // that of the clones: SubscriptionPopupController comes fourth here and last under the GUI
  // parent. AddTemplate tests skipped itself, whereas the guarded lines test it here because their
  // helpers do not.
  void AddAllTemplates() {
    AddTemplate<GuiElementsManager>("GuiElementsManager");
    AddTemplate<LanguageManager>("LanguageManager");
    AddTemplate<KidLock>("KidLock");
    if (skipped != "SubscriptionPopupController") AddPageControllerTemplate("SubscriptionPopupController");
    AddTemplate<PopupManager>("PopupManager");
    if (skipped != "IntroPrivacyPolicyButton") AddPrivacyButtonTemplate("IntroPrivacyPolicyButton");
    AddTemplate<AnalyticsManager>("AnalyticsManager");
    AddTemplate<InitRemoteConfig>("RemoteConfig");
    AddTemplate<CrossPromoteBundleVideo>("CrossPromoteAdBundle");
    AddBannerTemplate();
    AddTemplate<MoreAppsIcon>("MoreAppsIcon");
    AddMoreAppsTemplate("MoreApps");
    AddGrownUpsTemplate("GrownUps");
    AddTemplate<GrownUpsIcon>("GrownUpsIcon");
    AddTemplate<RateAndReviewManager>("RateAndReview");
    AddTemplate<BackWindow>("BackPanel");
    AddTemplate<BackManager>("BackManager");
    AddTemplate<Loader>("Loader");
    AddTemplate<SplashScreen>("SplashScreen");
    AddTemplate<StateManager>("State");
    AddTemplate<Fader>("Fader");
    AddTemplate<Tamo::Services::Sound::SoundManager>("SoundManager");
    AddTemplate<ResetDialog>("ResetDialog");
    AddTemplate<PromoPopup>("PromoPopup");
    if (skipped != "IntroPrivacyPopup") AddNoticeTemplate("IntroPrivacyPopup");
  }

  // The boot scene: the registry with its GUI and system parents and the main screen's edge.
  Services* Boot() {
    // The parents come from a builder of their own, built first, so that their transforms exist
    // when the lambda below hands them to the registry.
    SceneBuilder parents;
    auto& gui = parents.Object("GUI");
    auto& system = parents.Object("System");
    auto& cameraSpace = parents.Object("CameraSpace");
    auto& edge = parents.Object("TopLeftEdge").Add<Engine::RectTransform>();
    parents.Build();
    SceneBuilder b;
    // The fields are set through the lambda rather than after Build, since the registry has
    // already started its services by the time Boot returns.
    auto& services = b.Object("Services").Add<Services>([&](Services& s) {
      s.m_GuiParent = gui.gameObject()->transform();
      s.m_SystemParent = system.gameObject()->transform();
      s.uiCameraSpaceParent = cameraSpace.gameObject()->transform();
      s._mainScreenTopLeftEdge = edge.component<Engine::RectTransform>();
    });
    b.Build();
    servicesObject = services.gameObject();
    guiParent = gui.gameObject()->transform();
    systemParent = system.gameObject()->transform();
    return services.component<Services>();
  }

  // Lists the direct children in sibling order, so comparing the result with a list checks order,
  // names and the absence of extras together.
  std::vector<std::string> ChildNames(Engine::Transform* parent) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < parent->childCount(); ++i) names.push_back(parent->GetChild(i)->gameObject()->name());
    return names;
  }
  // Matches a fragment because a line can end in a value that varies, such as the time that the
  // start took.
  int32_t ConsoleLinesContaining(const std::string& fragment) {
    int32_t count = 0;
    for (const auto& entry : console().entries())
      if (entry.message.find(fragment) != std::string::npos) ++count;
    return count;
  }

  std::string skipped;  // the template AddAllTemplates leaves out
  // A handle turns empty if the registry is destroyed. The two parents below are plain pointers
  // and stay valid only as long as no test destroys them before TearDown.
  Engine::Handle<Engine::GameObject> servicesObject;
  Engine::Transform* guiParent = nullptr;
  Engine::Transform* systemParent = nullptr;
};

TEST_F(ServicesTest, StartsEveryServiceInTableOrderUnderItsParentAndShowsTheNoticeOnAFirstStart) {
  AddAllTemplates();
  // With both GrownUps and GrownUps_Override in the store, the override has to win; the child list
  // and the name check below both depend on it.
  AddGrownUpsTemplate("GrownUps_Override");
  Services* services = Boot();

  // Nine clones go under the system parent and sixteen under the GUI parent, which add up to the
  // 25 services looked up further down.
  EXPECT_EQ(ChildNames(systemParent),
            (std::vector<std::string>{"GuiElementsManager(Clone)", "LanguageManager(Clone)", "AnalyticsManager(Clone)",
                                      "RemoteConfig(Clone)", "RateAndReview(Clone)", "BackManager(Clone)",
                                      "State(Clone)", "Fader(Clone)", "SoundManager(Clone)"}));
  EXPECT_EQ(ChildNames(guiParent),
            (std::vector<std::string>{"KidLock(Clone)", "PopupManager(Clone)", "IntroPrivacyPolicyButton(Clone)",
                                      "CrossPromoteAdBundle(Clone)", "MoreAppsBanner(Clone)", "MoreAppsIcon(Clone)",
                                      "MoreApps(Clone)", "GrownUps_Override(Clone)", "GrownUpsIcon(Clone)",
                                      "BackPanel(Clone)", "Loader(Clone)", "SplashScreen(Clone)",
                                      "ResetDialog(Clone)", "PromoPopup(Clone)", "IntroPrivacyPopup(Clone)",
                                      "SubscriptionPopupController(Clone)"}));

  // Adds 1 for each type that is registered, so a single missing service yields 24. The explicit
  // operator() call is needed because a lambda's template arguments cannot be written in the
  // ordinary call form.
  auto registered = [services]<class... T>() { return (int32_t{services->GetObjectIfInitialized<T>().isSome()} + ...); };
  EXPECT_EQ((registered.operator()<GuiElementsManager, LanguageManager, KidLock, SubscriptionPagePopupController,
                                   PopupManager, IntroPrivacyPolicyButton, AnalyticsManager, InitRemoteConfig,
                                   CrossPromoteBundleVideo, MoreAppsBanner, MoreAppsIcon, MoreApps, GrownUps,
                                   GrownUpsIcon, RateAndReviewManager, BackWindow, BackManager, Loader, SplashScreen,
                                   StateManager, Fader, Tamo::Services::Sound::SoundManager, ResetDialog, PromoPopup,
                                   IntroPrivacyPopup>()),
            25);
  // Services are kept under their concrete type: KidLock is found and its interface is not, so a
  // lookup by interface cannot stand in for it.
  EXPECT_FALSE(services->GetObjectIfInitialized<IKidLock>().isSome());
  EXPECT_EQ(services->GetObjectIfInitialized<GrownUps>().unsafeGet()->gameObject()->name(), "GrownUps_Override(Clone)");

  auto* kidLock = services->GetObjectIfInitialized<KidLock>().unsafeGet();
  // The same KidLock instance must reach each of these services; comparing pointers would expose a
  // second one made on the way.
  EXPECT_EQ(services->GetObjectIfInitialized<GrownUps>().unsafeGet()->kidLock().get(), kidLock);
  EXPECT_EQ(services->GetObjectIfInitialized<MoreApps>().unsafeGet()->kidLock.get(), kidLock);
  EXPECT_EQ(services->GetObjectIfInitialized<CrossPromoteBundleVideo>().unsafeGet()->kidLock.get(), kidLock);
  EXPECT_EQ(services->GetObjectIfInitialized<PopupManager>().unsafeGet()->maybeCameraScreenSpaceParent->gameObject()->name(),
            "CameraSpace");
  EXPECT_EQ(services->GetObjectIfInitialized<RateAndReviewManager>().unsafeGet()->reviewType(),
            RateAndReviewManager::ReviewType::LegacyReview);
  EXPECT_EQ(
      services->GetObjectIfInitialized<IntroPrivacyPolicyButton>().unsafeGet()->_button->onClick().listenerCount(), 1)
      << "the privacy button is wired to the page controller";
  // The cast yields null both when no ad system is set and when another kind is, so either fails
  // here.
  EXPECT_TRUE(std::dynamic_pointer_cast<Quillon::Services::Ads::AdsManager>(
      Quillon::Services::Ads::AdsManager::Instance()->value()))
      << "the ad system started with the local configuration";
  // Boot gives the edge no offset of its own, so this value comes from the registry's start.
  EXPECT_EQ(services->_mainScreenTopLeftEdge->offsetMin().x, 90.f);
  EXPECT_EQ(ConsoleLinesContaining("--- STARTING `Services.Awake` ---"), 1);
  EXPECT_EQ(ConsoleLinesContaining("--- FINISHING `Services.Awake` took "), 1);

  // The promo popup's runtime part has the build's settings, whose start-up rule never shows it, also
  // once the notice has closed.
  auto promo = services->GetObjectIfInitialized<PromoPopup>().unsafeGet();
  ASSERT_TRUE(services->promoPopupInit());
  const PromoPopup::Init& promoInit = *services->promoPopupInit();
  EXPECT_EQ(promoInit.backing().get(), promo);
  EXPECT_EQ(promoInit.kidLock().get(), kidLock);
  EXPECT_EQ(promoInit.buttonType(), PromoPopup::ButtonType::Download);
  EXPECT_EQ(promoInit.showAt(), PromoPopup::ShowAt::FirstSessionWhenReturnedToMapSecondTime);
  // The notice shows through the popup manager until it closes.
  PopupManager& popups = *services->GetObjectIfInitialized<PopupManager>().unsafeGet();
  ASSERT_TRUE(popups.maybeCurrentPopup().isSome());
  EXPECT_EQ(popups.maybeCurrentPopup().unsafeGet()->debugName(), "IntroPrivacyPopup");
  // The handle is what tells when the notice has gone; a plain pointer would dangle and could not
  // be tested in the wait below.
  Engine::Handle<Engine::GameObject> notice(
      services->GetObjectIfInitialized<IntroPrivacyPopup>().unsafeGet()->gameObject());
  // Closing is not instant: the flag and the current popup are checked only once the timeline has
  // played back and the object has gone.
  popups.CloseCurrentPopup();
  StepUntil([&] { return !notice; }, 5, "the notice's (empty) timeline to play back and the notice to go");
  EXPECT_TRUE(IntroPrivacyPopup::wasShown()->value());
  EXPECT_TRUE(popups.maybeCurrentPopup().isNone());
  // The closed notice leaves the screen free for another popup, and yet the promo popup has not
  // shown itself.
  EXPECT_EQ(0u, promoInit.amountOfTimesShown());
}

TEST_F(ServicesTest, OnALaterStartNoNoticeIsMadeAndThePromoRuntimePartIsBuilt) {
  AddAllTemplates();
  // Set ahead of Boot, because the decision whether to make the notice falls during the start. The
  // first test ends with the same flag true after closing, which is the state a later launch
  // finds.
  IntroPrivacyPopup::wasShown()->set_value(true);
  Services* services = Boot();
  EXPECT_FALSE(services->GetObjectIfInitialized<IntroPrivacyPopup>().isSome());
  ASSERT_TRUE(services->promoPopupInit());
  EXPECT_EQ(0u, services->promoPopupInit()->amountOfTimesShown());
}

TEST_F(ServicesTest, AMissingTemplateSkipsOnlyItsServiceAndAStrayRootIsDestroyed) {
  skipped = "Loader";
  AddAllTemplates();
  // The override exists but carries no IntroPrivacyPolicyButton component, so the registry must
  // drop its clone and fall back to the plain template, which is why the service is still found
  // below.
  AddEmptyTemplate("IntroPrivacyPolicyButton_Override");
  ExpectConsoleError("Services object null");
  ExpectConsoleError("Services template \"IntroPrivacyPolicyButton_Override\" lacks the service component");
  Services* services = Boot();
  // Gives a destruction that is put off to the end of the frame time to happen before the children
  // are listed.
  Step();
  EXPECT_FALSE(services->GetObjectIfInitialized<Loader>().isSome());
  // Loader stands before SplashScreen under the GUI parent, so finding SplashScreen shows that the
  // start went on past the gap.
  EXPECT_TRUE(services->GetObjectIfInitialized<SplashScreen>().isSome());
  EXPECT_TRUE(services->GetObjectIfInitialized<IntroPrivacyPolicyButton>().isSome());
  for (const auto& name : ChildNames(guiParent)) EXPECT_NE(name, "IntroPrivacyPolicyButton_Override(Clone)");
}

TEST_F(ServicesTest, DuplicatesWinWithAnErrorAndUnregisteredTypesAreNotDestroyed) {
  ExpectConsoleError("Services object null");  // no templates
  // With no templates the registry starts without these services, so the three objects built below
  // are unknown to it until they are added.
  Services* services = Boot();
  SceneBuilder b;
  auto& first = b.Object("First").Add<Loader>();
  auto& second = b.Object("Second").Add<Loader>();
  auto& other = b.Object("Other").Add<SplashScreen>();
  b.Build();
  ExpectConsoleError("Services object duplicate Second (Loader)");
  ExpectConsoleError("Services object not found Other (SplashScreen)");
  services->AddObject(first.component<Loader>());
  services->AddObject(second.component<Loader>());
  // The later Loader replaces the earlier one, with the logged error as the only notice.
  EXPECT_EQ(services->GetObjectIfInitialized<Loader>().unsafeGet(), second.component<Loader>());

  // This SplashScreen was not added, so the call logs that it is not found and leaves the object
  // alive. Destroying whatever is passed would remove objects the registry does not hold.
  services->DestroyObject(other.component<SplashScreen>(), true);
  EXPECT_TRUE(other.gameObject()->alive());
  // The replaced Loader does not come back once the second is gone; the lookup is simply empty.
  services->DestroyObject(second.component<Loader>(), true);
  EXPECT_FALSE(services->GetObjectIfInitialized<Loader>().isSome());
}

TEST_F(ServicesTest, PerformanceReportingIsSwitchedOffBeforeTheFirstScene) {
  // Checking that reporting starts switched on makes the later result the work of this call. No
  // Boot is needed, as the function is called without an instance.
  EXPECT_TRUE(Engine::Application::performanceReportingEnabled());
  EngineAnalyticsDisabled::OnBeforeFirstSceneLoads();
  EXPECT_FALSE(Engine::Application::performanceReportingEnabled());
}

}  // namespace
