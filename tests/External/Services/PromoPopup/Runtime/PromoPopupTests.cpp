/*
 * Runs the promo popup from its content together with the real popup manager, parental gate and an
 * analytics sink, and checks when it appears and what a press leads to. Each test works through a
 * PromoPopup::Init, which sets up the picture and button, decides whether to show, and reports
 * accepted clicks. A download press first hides the popup, then asks the gate, and only a right
 * answer counts the click, sends the event and opens the link. The remaining tests cover the
 * automatic show rules, which depend on saved preferences, the launch count and real time, and the
 * check on the link itself.
 */
#include "External/Services/PromoPopup/Runtime/PromoPopup.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "External/Services/Analytics/Runtime/AnalyticsManager.hpp"
#include "External/Services/Popups/Runtime/PopupManager.hpp"
#include "External/Services/Popups/Runtime/RegisterPopups.hpp"
#include "External/Services/PromoPopup/Runtime/PromoPopup.Init.hpp"
#include "External/Services/PromoPopup/Runtime/RegisterPromoPopup.hpp"
#include "External/Services/PromoPopup/Runtime/TamoPromoPopupConsts.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/registration/RegisterFunTweenSerialization.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/ASync.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Ui/RegisterUtilsUi.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/RegisterStateToggleElements.hpp"
#include "External/Services/Utils/Runtime/persistence/AppSessionTracker.hpp"
#include "engine/preferences/Preferences.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "tests/External/Services/Kidlock/Runtime/KidLockTestSupport.hpp"

namespace {

namespace Consts = Quillon::Builder::CodeGen::TamoPromoPopupConsts;
using ButtonType = PromoPopup::ButtonType;
using ShowAt = PromoPopup::ShowAt;
using Quillon::Services::Popups::PopupManager;

// The shipped promo popup, popup manager and gate with the shell's services and a started analytics
// sink; the popup's runtime part is made as the start-up registry makes it, unless a test makes its own.
class PromoPopupTest : public KidLockTesting::KidLockTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    KidLockTest::RegisterComponents(registry);
    Quillon::Services::Utils::Ui::RegisterUtilsUiComponents(registry);
    Fablet::engine::Tween::fun_tween::serialization::RegisterFunTweenSerialization(registry);
    RegisterStateToggleElements();
    RegisterPopupsComponents(registry);
    RegisterPromoPopupComponents(registry);
  }
  // The base SetUp comes first because Make needs its gate. The popup manager is loaded before the
  // promo popup, and init is made last, since its constructor takes the loaded popup.
  void SetUp() override {
    KidLockTest::SetUp();
    Engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    FromContent("PopupManager");
    promo = FromContent("PromoPopup")->GetComponent<PromoPopup>();
    init = Make(Consts::buttonType, Consts::showButtonVisual, Consts::showAt);
    StepFrames(2);  // the analytics sink starts
  }
  // The World ends without destroy hooks: popups still on screen end with the timing host, and the
  // show timeline's scene-object tracker with the GUI, before it.
  void TearDown() override {
    Engine::Object::DestroyImmediate(Fablet::core::concurrent::ASync::behaviour().gameObject());
    Engine::Object::DestroyImmediate(guiParent);
    clickTracker->Dispose();
    KidLockTest::TearDown();
  }

  // Applies a new Init to the same scene popup, so the latest one made decides the picture and
  // button. Every Init is subscribed to the one tracker, and clicks is therefore the total over
  // all those a test makes.
  std::shared_ptr<PromoPopup::Init> Make(ButtonType type, bool showButtonVisual, ShowAt showAt,
                                         Engine::Handle<Engine::Sprite> sprite = Consts::promoPopupSprite()) {
    auto made = std::make_shared<PromoPopup::Init>(Engine::Handle<PromoPopup>(promo), sprite, type, showButtonVisual,
                                                   showAt, KidLockRef(gate));
    Fablet::core::reactive::ObservableSubscribeOps::Subscribe(made->onClick(), clickTracker,
                                                              [this](const auto&) { ++clicks; });
    return made;
  }
  Engine::GameObject* Panel() const { return promo->transform()->Find("Panel")->gameObject(); }
  // On screen, its show timeline at its end (a test leaves no show running: its end is awaited).
  bool Shown() const {
    // Three conditions, since an active panel alone may still be fading in: the panel is active,
    // its alpha has reached 1 and the show timeline has stopped.
    return Panel()->activeSelf() && Panel()->GetComponent<Engine::CanvasGroup>()->alpha == 1 &&
           !promo->_tweenShow->manager()->isPlaying();
  }
  void WaitUntilShown() { StepUntil([this] { return Shown(); }, 100, "the popup's show"); }
  void WaitUntilHidden() { StepUntil([this] { return !Panel()->activeSelf(); }, 100, "the popup's hide"); }
  // Keeps only events whose name starts with "PromoPopup" and joins name and parameters into one
  // line, so other services' events do not disturb the comparisons.
  std::vector<std::string> Events() {
    std::vector<std::string> lines;
    for (const auto& event : ports().analytics->events())
      if (event.name.starts_with("PromoPopup"))
        lines.push_back(event.name + " " + Engine::Ports::ParametersText(event.parameters));
    return lines;
  }
  // The counter is unsigned but is stored in a signed preference with its top bit flipped: a count
  // of 1 is stored as 0x80000001, and the XOR turns it back into 1. A key that was never written
  // reads as 0 and comes out as 2147483648, not 0, so a test for "never shown" has to use HasKey
  // or amountOfTimesShown.
  uint32_t ShownAmount() { return static_cast<uint32_t>(Engine::Preferences::GetInt("promo_popup_shown_amount", 0)) ^ 0x80000000u; }

  PromoPopup* promo = nullptr;
  std::shared_ptr<PromoPopup::Init> init;
  std::shared_ptr<Fablet::core::reactive::DisposableTracker> clickTracker =
      Fablet::core::reactive::DisposableTracker::New();
  int32_t clicks = 0;
};

TEST_F(PromoPopupTest, ThePopupStartsHiddenAndItsRuntimePartSetsItsPictureAndButton) {
  EXPECT_FALSE(Panel()->activeSelf());
  EXPECT_EQ(promo->_image->sprite(), Consts::promoPopupSprite().get());
  EXPECT_EQ("TamoPromoPopup", promo->_image->sprite()->name());
  EXPECT_FALSE(promo->_buttonVisualConttainer->activeSelf()) << "this build shows no button visual";
  EXPECT_EQ(2u, promo->_downloadButtons.size());

  // A second Init on the same popup switches the visual on and selects exactly one of the three
  // looks, the one for its button type.
  init = Make(ButtonType::TryNow, true, ShowAt::Startup);
  EXPECT_TRUE(promo->_buttonVisualConttainer->activeSelf());
  std::vector<bool> looks;
  for (const char* name : {"Download", "TryNow", "OK"})
    looks.push_back(promo->_buttonVisualConttainer->transform()->Find(name)->gameObject()->activeSelf());
  EXPECT_EQ((std::vector<bool>{false, true, false}), looks);
}

TEST_F(PromoPopupTest, ADownloadPressOpensTheStorePageOnlyOnceTheGateIsPassed) {
  EXPECT_TRUE(init->Show());
  EXPECT_EQ(1u, ShownAmount());
  EXPECT_EQ(std::vector<std::string>{"PromoPopup_Show image=\"TamoPromoPopup\""}, Events());
  WaitUntilShown();
  // The picture itself acts as a download button, so the press works even though this build hides
  // the button visual.
  ClickUi(promo->_image->gameObject());
  WaitUntilHidden();
  // The gate opens only after the popup has hidden. Until it is answered there is no click, no
  // event and no opened link.
  EXPECT_TRUE(gate->isVisibleRx()->value());
  EXPECT_EQ(0, clicks) << "not before the gate";
  EXPECT_TRUE(openedURLs().values().empty());

  // A wrong answer opens nothing and leaves the gate usable, so the right answer typed next still
  // goes through.
  Type(WrongAnswer());
  EXPECT_TRUE(openedURLs().values().empty());
  Type(Answer());
  EXPECT_EQ(1, clicks);
  EXPECT_EQ((std::vector<std::string>{"PromoPopup_Show image=\"TamoPromoPopup\"", "PromoPopup_Click image=\"TamoPromoPopup\""}),
            Events());
  EXPECT_EQ(std::vector<std::string>{std::string(Consts::clickUrl())}, openedURLs().values());
}

TEST_F(PromoPopupTest, ACloseAnOkPressOrACancelledGateOpensNothing) {
  // gateAsked tells whether the press should bring up the parental gate. An OK button is pressed
  // like a download button but only closes the popup, so it never asks.
  struct Case {
    ButtonType type;
    const char* press;  // "close" or "download"
    bool gateAsked;
  };
  const std::vector<Case> cases = {
      {ButtonType::Download, "close", false},
      {ButtonType::OK, "download", false},
      {ButtonType::Download, "download", true},  // then cancelled
  };
  for (const Case& c : cases) {
    init = Make(c.type, true, ShowAt::Startup);
    ASSERT_TRUE(init->Show());
    WaitUntilShown();
    ClickUi(std::string(c.press) == "close" ? promo->_closeButton->gameObject()
                                            : promo->_buttonVisualConttainer.get());
    WaitUntilHidden();
    // One more frame after the hide, so that a gate due to open has done so before it is checked.
    Step();
    EXPECT_EQ(c.gateAsked, gate->isVisibleRx()->value()) << c.press;
    // Back cancels the gate, which ends the third case without a click; in the other two the gate
    // never opened.
    if (c.gateAsked) PressBack();
    EXPECT_FALSE(gate->isVisibleRx()->value());
    EXPECT_TRUE(PopupManager::Instance()->maybeCurrentPopup().isNone()) << "the popup has ended";
  }
  EXPECT_EQ(0, clicks);
  EXPECT_TRUE(openedURLs().values().empty());
  // The count is kept in preferences and not in the Init, so it adds up over the three Inits made
  // in the loop.
  EXPECT_EQ(3u, ShownAmount());
  EXPECT_EQ(3u, Events().size()) << "three shows, no click";
}

TEST_F(PromoPopupTest, WithoutASpriteNothingIsShownOrCounted) {
  ExpectConsoleError("Sprite was not set for `PromoPopup`! Skipping showing it.");
  init = Make(ButtonType::Download, false, ShowAt::Startup, {});
  EXPECT_FALSE(init->Show());
  EXPECT_FALSE(init->ShowAtStartupIfNeeded());
  // Leaves time for a late show to turn up before the panel is checked.
  StepFrames(20);
  EXPECT_FALSE(Panel()->activeSelf());
  // The key must be missing altogether: a refused show may not even create the counter.
  EXPECT_FALSE(Engine::Preferences::HasKey("promo_popup_shown_amount"));
  EXPECT_TRUE(Events().empty());
}

TEST_F(PromoPopupTest, ThisBuildsRulesNeverShowThePopupByItself) {
  // Touching the instance starts the session tracking before time is advanced, so the 400 seconds
  // count towards the session.
  Quillon::Utils::AppSessionTracker::instance();
  AdvanceRealTime(400);
  EXPECT_EQ(1, Quillon::Utils::AppSessionTracker::sessionCountForCurrentVersion());
  // The other conditions are met: this is the first session of the version, 400 s is beyond the
  // 300 s limit and the popup was never shown. The refusals therefore come from the build's showAt
  // value.
  EXPECT_FALSE(init->ShouldShowAtStartup());
  EXPECT_FALSE(init->ShouldShowPromoWhenChangingFloorOrReturningToMapAndSessionLasted5Minutes());
  EXPECT_FALSE(init->ShowAtStartupIfNeeded());
  EXPECT_FALSE(init->ShowWhenChangingFloorOrReturningToMapAndSessionLasted5MinutesIfNeeded());
  EXPECT_EQ(0u, init->amountOfTimesShown());
}

TEST_F(PromoPopupTest, WithTheStartUpFlagTheFirstLaunchOfAVersionShowsThePopup) {
  init = Make(ButtonType::Download, false, ShowAt::Startup);
  EXPECT_TRUE(init->ShowAtStartupIfNeeded());
  EXPECT_EQ(1u, ShownAmount());
  WaitUntilShown();
}

// Uses the plain world without popup, gate or analytics, since the start-up rule can be asked on
// an Init with empty handles.
class PromoPopupLaunchTest : public Engine::Testing::WorldTest {};

TEST_F(PromoPopupLaunchTest, TheStartUpRuleHoldsOnlyInTheFirstLaunchOfAVersion) {
  // Builds a new Init for each question, so the answer after the relaunch rests on what was saved
  // and not on an object kept from before.
  auto startUpRule = [] {
    return PromoPopup::Init(Engine::Handle<PromoPopup>(), {}, ButtonType::Download, false, ShowAt::Startup, {})
        .ShouldShowAtStartup();
  };
  EXPECT_TRUE(startUpRule());
  Step();  // the launch count is saved
  Relaunch();
  EXPECT_FALSE(startUpRule());
}

TEST_F(PromoPopupTest, TheFiveMinuteRuleWaitsFor300SecondsOfRealTimeAndAPopupNeverShown) {
  init = Make(ButtonType::Download, false, ShowAt::WhenChangingFloorOrReturningToMapAndSessionLasted5Minutes);
  // 290 s is short of the 300 s limit and 290 + 20 = 310 s is past it, so only the second question
  // may be answered with a show.
  AdvanceRealTime(290);
  EXPECT_FALSE(init->ShowWhenChangingFloorOrReturningToMapAndSessionLasted5MinutesIfNeeded());
  AdvanceRealTime(20);
  EXPECT_TRUE(init->ShouldShowPromoWhenChangingFloorOrReturningToMapAndSessionLasted5Minutes());
  EXPECT_TRUE(init->ShowWhenChangingFloorOrReturningToMapAndSessionLasted5MinutesIfNeeded());
  // The time condition still holds, but the show has raised the saved count, and that alone turns
  // the rule off.
  EXPECT_FALSE(init->ShouldShowPromoWhenChangingFloorOrReturningToMapAndSessionLasted5Minutes())
      << "it was shown on this device";
  WaitUntilShown();
}

TEST_F(PromoPopupTest, ACallersGateRunnerComesBeforeTheParentalGateAndNeverInsteadOfIt) {
  std::vector<std::function<void()>> held;
  // The runner receives the rest of the press as an action and decides when to run it. This one
  // only stores it, so the test can look at the state in between.
  EXPECT_TRUE(init->Show(Quillon::Services::Functional::Option<PromoPopup::KidLockRunner>::Some(
      [&](std::function<void()> action) { held.push_back(action); })));
  WaitUntilShown();
  ClickUi(promo->_image->gameObject());
  WaitUntilHidden();
  ASSERT_EQ(1u, held.size());
  EXPECT_FALSE(gate->isVisibleRx()->value()) << "the caller's gate comes first";
  // Running the held action does not count as passing the gate: it merely opens the parental gate,
  // and the click still waits for the right answer.
  held.front()();
  EXPECT_EQ(0, clicks);
  EXPECT_TRUE(gate->isVisibleRx()->value());
  Type(Answer());
  EXPECT_EQ(1, clicks);
  EXPECT_EQ(1u, openedURLs().values().size());
}

TEST(PromoPopupLinkTest, OnlyAWebLinkOpens) {
  struct Case {
    const char* url;
    bool valid;
  };
  for (const Case& c : std::vector<Case>{{"https://example.com/app", true},
                                         {"http://example.com", true},
                                         {"", false},
                                         {"market://details?id=x", false},
                                         {"javascript:alert(1)", false},
                                         {" https://example.com", false}})
    EXPECT_EQ(c.valid, PromoPopup::Init::IsClickUrlValid(c.url)) << c.url;
  EXPECT_TRUE(PromoPopup::Init::IsClickUrlValid(Consts::clickUrl())) << "the build's link";
}

}  // namespace
