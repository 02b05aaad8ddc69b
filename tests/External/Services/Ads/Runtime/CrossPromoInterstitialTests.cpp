/*
 * Drives the cross-promotion interstitial from the unit's Load and TryShow through the view to the
 * task that answers the show. The fixture builds a network and one unit, and a test puts a view
 * into the world, shows a card, then closes it by button, gate answer or video error and reads the
 * result. The unit and the view are never joined by the test code: the unit finds the view that
 * exists in the world, so View() has to come before a show that should succeed. Side effects are
 * checked through recorded analytics names, console texts, opened URLs and the count of opened
 * events.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "External/Services/Ads/Runtime/AdEventsReporter.hpp"
#include "External/Services/Ads/Runtime/CrossPromoInterstitial.hpp"
#include "External/Services/Ads/Runtime/CrossPromoManager.hpp"
#include "External/Services/Ads/Runtime/CrossPromoteAddDataProvider.hpp"
#include "External/Services/Ads/Runtime/CrossPromoteBundleVideo.hpp"
#include "External/Services/Ads/Runtime/InterstitialAsRewarded.hpp"
#include "External/Services/Ads/Runtime/RegisterAds.hpp"
#include "External/Services/Bindings/Runtime/AttributionReporterNoOp.hpp"
#include "External/Services/Kidlock/Runtime/IKidLock.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "engine/animation/AnimationComponents.hpp"
#include "engine/animation/VideoPlayer.hpp"
#include "engine/console/ConsoleLevel.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/scenes/AssetStore.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/scenes/TextAsset.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiModule.hpp"
#include "support/Delegate.hpp"
#include "tests/External/Services/Ads/Runtime/ScriptedAds.hpp"

namespace {

namespace Ads = Quillon::Services::Ads;
using Ads::CrossPromoInterstitial;
using Ads::CrossPromoteBundleVideo;
using Result = std::shared_ptr<const Ads::InterstitialAd::IResult>;

// A parental gate that answers when the test says so.
class TestGate final : public Engine::Behaviour, public IKidLock {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TestGate";
  void SetAccessGrantedDelegate(std::function<void()> action) override { granted = std::move(action); }
  void SetAccessDeniedDelegate(std::function<void()> action) override { denied = std::move(action); }
  void InitLock() override { ++shown; }
  // Visibility is worked out from the counter at the moment of the call. Since the counter never
  // falls, the gate reads as visible from the first InitLock on, even after it has answered.
  std::shared_ptr<Fablet::core::reactive::IRxVal<bool>> isVisibleRx() const override {
    return Fablet::core::reactive::RxRef<>::A(shown > 0);
  }
  std::function<void()> granted, denied;
  int32_t shown = 0;
};

// The shipped template "CrossPromoteAdBundle" with the shipped catalogue, and one unit "cp1".
class CrossPromoInterstitialTest : public Engine::Testing::WorldTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    Engine::RegisterUiComponents(registry);
    Engine::RegisterAnimationComponents(registry);
    RegisterAdsComponents(registry);
  }
  // The base set-up comes first because world() is used right after it, and the content folder is
  // set before View() loads the template from it. The recorder must exist before a test shows a
  // card, or the events of that show would go unrecorded.
  void SetUp() override {
    WorldTest::SetUp();
    Engine::RegisterRenderModule(world());
    Engine::Content::current().SetFolder("content");
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    analytics = std::make_unique<AdsTesting::RecordedAnalytics>();
    opened.emplace([this] { ++openedCount; });
    CrossPromoInterstitial::onAdOpened().Add(*opened);
  }
  void TearDown() override {
    analytics.reset();
    WorldTest::TearDown();
  }
  // Creates another view on every call, so a test calls it once and keeps the reference. The step
  // matters: the view has to have started before a card is loaded into it or its panel is checked.
  CrossPromoteBundleVideo& View() {
    auto* original = Engine::Resources::Load<Engine::GameObject>("CrossPromoteAdBundle");
    auto* view = Engine::Instantiate(original)->GetComponent<CrossPromoteBundleVideo>();
    Step();  // the view starts
    return *view;
  }
  // Starts a show and runs one step, so the card is up while the returned task is still open. The
  // tests that use this helper call no Load beforehand; TryShow gets its card without one.
  Engine::Task<Result> Show() {
    Engine::Task<Result> show = unit->TryShow();
    Step();
    return show;
  }
  // Closing a card need not complete the task in the same step, so this steps the world until the
  // answer is there, with 10 as the limit. Result() is read only after that wait.
  std::string ResultOf(const Engine::Task<Result>& show) {
    StepUntil([&] { return show.IsCompleted(); }, 10, "the show answers");
    return show.Result()->ToString();
  }

  // Members are initialised in the order of declaration, and each of these three is built from the
  // one above it: reporter, then network, then unit. Reordering them would pass an unbuilt pointer
  // on. They also exist before SetUp runs, so creating a unit must not need a prepared world.
  std::shared_ptr<Ads::AdEventsReporter> reporter =
      std::make_shared<Ads::AdEventsReporter>(std::make_shared<Quillon::Services::Bindings::AttributionReporterNoOp>());
  std::shared_ptr<Ads::CrossPromoManager> network = std::make_shared<Ads::CrossPromoManager>(reporter);
  std::shared_ptr<Ads::IInterstitialAd> unit = network->CreateInterstitialAdUnit("cp1");
  std::unique_ptr<AdsTesting::RecordedAnalytics> analytics;
  std::optional<Support::Delegate<void()>> opened;
  int32_t openedCount = 0;
};

TEST_F(CrossPromoInterstitialTest, TheNetworkIsAlwaysReadyAndItsRewardedUnitsAreWrappedCards) {
  EXPECT_EQ(network->GetAdNetworkType(), Ads::AdNetworkType::CrossPromo);
  EXPECT_TRUE(network->IsInitialized());
  EXPECT_EQ(unit->DebugStr(), "CrossPromoInterstitial");
  EXPECT_EQ(unit->adUnitId(), "cp1");
  EXPECT_TRUE(unit->settings().canLoadOutOfPlace);
  // The cast proves the wrapper type; its debug text then names the wrapped interstitial, while
  // the unit id "cp2" passes through unchanged.
  auto rewarded = std::dynamic_pointer_cast<Ads::InterstitialAsRewarded>(network->CreateRewardedAdUnit("cp2"));
  ASSERT_TRUE(rewarded);
  EXPECT_EQ(rewarded->DebugStr(), "[InterstitialAsRewarded:CrossPromoInterstitial]");
  EXPECT_EQ(rewarded->adUnitId(), "cp2");
}

// Without a view the load completes at once with false instead of waiting for one to appear. The
// same unit succeeds as soon as a view exists, so the earlier failure leaves no mark on it.
TEST_F(CrossPromoInterstitialTest, ALoadPicksAShippedCardWhoseSpritesExist) {
  auto noView = unit->Load();
  ASSERT_TRUE(noView.IsCompleted());
  EXPECT_FALSE(noView.Result());
  EXPECT_FALSE(unit->IsAdLoaded());

  CrossPromoteBundleVideo& view = View();
  auto load = unit->Load();
  ASSERT_TRUE(load.IsCompleted());
  EXPECT_TRUE(load.Result());
  EXPECT_TRUE(unit->IsAdLoaded());
  const Ads::CrossPromoteAddData& card = view.data().unsafeGet();
  EXPECT_FALSE(card.Title.empty());
  EXPECT_TRUE(card.Url.starts_with("https://"));
  // An unknown bundle name still gives true here, since the card comes from the catalogue. The
  // same call gives false in the last test of this fixture, where the catalogue has no entries.
  EXPECT_TRUE(view.LoadAsset("NoSuchBundle", "Card"));
}

TEST_F(CrossPromoInterstitialTest, AShownCardClosedNormallyReportsShowThenWatchSuccess) {
  CrossPromoteBundleVideo& view = View();
  EXPECT_FALSE(view.m_ImagePanel->activeSelf());
  auto show = Show();
  EXPECT_EQ(openedCount, 1);
  EXPECT_TRUE(view.isCardOnScreen());
  EXPECT_TRUE(view.m_ImagePanel->activeInHierarchy());
  const Ads::CrossPromoteAddData& card = view.data().unsafeGet();
  EXPECT_EQ(view.m_AppName->text(), card.Title);
  EXPECT_EQ(view.m_Background->sprite(), card.Image.get());
  EXPECT_EQ(view.m_Icon->sprite(), card.Icon.get());
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "CrossPromoInterstitial: Watching ad."));

  view.OnButtonCloseAd();
  EXPECT_EQ(ResultOf(show), "[Shown]");
  EXPECT_FALSE(view.m_ImagePanel->activeSelf());
  // The order is part of the check: the show event comes before the watch event, and the unit id
  // ends both names.
  EXPECT_EQ(analytics->names, (std::vector<std::string>{"ADS_S_CP_cp1", "ADS_WS_CP_cp1"}));
  EXPECT_TRUE(analytics->parameters[0].empty());
  EXPECT_TRUE(analytics->parameters[1].empty());
}

TEST_F(CrossPromoInterstitialTest, TheCloseButtonTurnsOnAfterFiveSecondsOfScaledTimeAndClosesTheCard) {
  CrossPromoteBundleVideo& view = View();
  // Time is stopped before the show, so not even the step inside Show() counts towards the delay.
  // Ten seconds of stepping then add nothing to it.
  Engine::Time::set_timeScale(0);
  auto show = Show();
  StepSeconds(10);
  EXPECT_FALSE(view.m_CloseButton->activeSelf());
  // At double speed 2.4 s of stepping make 4.8 scaled seconds, just short of the 5 needed; a
  // further 0.2 s make 5.2, and the button turns on.
  Engine::Time::set_timeScale(2);
  StepSeconds(2.4f);
  EXPECT_FALSE(view.m_CloseButton->activeSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(view.m_CloseButton->activeSelf());
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "Delay: 5"));

  ClickUi(view.m_CloseButton.get());
  EXPECT_EQ(ResultOf(show), "[Shown]");
  EXPECT_FALSE(view.isCardOnScreen());
}

// Covers both answers of the gate in one show. A refusal leaves the card up and the button usable,
// while a grant opens the page and also ends the show as "[Shown]".
TEST_F(CrossPromoInterstitialTest, TheStoreButtonOpensTheStorePageOnlyAfterTheGateGrantsIt) {
  CrossPromoteBundleVideo& view = View();
  auto* gate = Engine::GameObject::Create("Gate")->AddComponent<TestGate>();
  view.kidLock = KidLockRef(gate);
  auto show = Show();
  // Kept as a copy because the grant closes the card before the opened address is compared with
  // it.
  const std::string url = view.data().unsafeGet().Url;
  Engine::GameObject* store = view.m_ImagePanel->transform()->Find("StoreButton")->gameObject();

  ClickUi(store);
  EXPECT_EQ(gate->shown, 1);
  EXPECT_TRUE(openedURLs().values().empty());
  EXPECT_TRUE(view.isCardOnScreen());
  // Calls the delegate the view handed to the gate. Had the view set none, the empty std::function
  // would throw std::bad_function_call here.
  gate->denied();
  EXPECT_TRUE(openedURLs().values().empty());
  EXPECT_TRUE(view.isCardOnScreen());

  ClickUi(store);
  gate->granted();
  EXPECT_EQ(openedURLs().values(), (std::vector<std::string>{url}));
  EXPECT_EQ(ResultOf(show), "[Shown]");
  EXPECT_EQ(analytics->names.back(), "ADS_WS_CP_cp1");
}

TEST_F(CrossPromoInterstitialTest, WithoutAGateTheStoreLinkStaysClosedAndTheCardClosable) {
  CrossPromoteBundleVideo& view = View();
  auto show = Show();
  view.OnButtonOpenStore();
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Warning,
                                 "CrossPromoteBundleVideo: no parental gate, store link not opened."));
  EXPECT_TRUE(openedURLs().values().empty());
  EXPECT_TRUE(view.isCardOnScreen());
  view.OnButtonCloseAd();
  EXPECT_EQ(ResultOf(show), "[Shown]");
}

TEST_F(CrossPromoInterstitialTest, ASecondShowWhileACardIsUpFailsAtOnceAndLeavesTheCardBe) {
  CrossPromoteBundleVideo& view = View();
  auto first = Show();
  const std::string title = view.m_AppName->text();
  // Calls TryShow directly rather than through Show(), because the refusal has to be there without
  // any step of the world. The title and the opened count then show that the first card was not
  // touched.
  auto second = unit->TryShow();
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_EQ(second.Result()->ToString(), "[Error:Cross-promotion card already on screen.]");
  EXPECT_EQ(view.m_AppName->text(), title);
  EXPECT_EQ(openedCount, 1);
  view.OnButtonCloseAd();
  EXPECT_EQ(ResultOf(first), "[Shown]");
}

TEST_F(CrossPromoInterstitialTest, AVideoErrorEndsTheShowLikeAClose) {
  CrossPromoteBundleVideo& view = View();
  auto show = Show();
  // No step lies between the error and the next check, so the view has to take the card down while
  // the error is being reported.
  view.m_Player->Play();  // nothing to play: the player reports an error
  EXPECT_FALSE(view.isCardOnScreen());
  EXPECT_EQ(ResultOf(show), "[Shown]");
}

TEST_F(CrossPromoInterstitialTest, WithoutACardTheShowFailsAndReportsIt) {
  // The catalogue is replaced before the view is made and anything is loaded. "{}" is valid JSON,
  // so this is the case of no entries and not that of an unreadable text.
  Engine::AssetStore::current().AddAsset("CrossPromoAdds", std::make_shared<Engine::TextAsset>("CrossPromoAdds", "{}"));
  CrossPromoteBundleVideo& view = View();
  ExpectConsoleError("has no entries.");
  auto load = unit->Load();
  EXPECT_FALSE(load.Result());
  EXPECT_FALSE(view.LoadAsset("NoSuchBundle", "Card"));
  auto show = unit->TryShow();
  ASSERT_TRUE(show.IsCompleted());
  EXPECT_EQ(show.Result()->ToString(), "[Error:Unexpected error when trying to show.]");
  // A show that never got a card reports the failure event alone: no show event, no watch event
  // and no opened callback.
  EXPECT_EQ(analytics->names, (std::vector<std::string>{"ADS_SF_CP_cp1"}));
  EXPECT_EQ(openedCount, 0);
}

}  // namespace
