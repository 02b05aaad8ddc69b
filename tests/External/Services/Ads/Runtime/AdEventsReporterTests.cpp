/*
 * Checks how ad events become analytics names and parameters, and how impressions reach
 * attribution and analytics. Tests call the reporter or the Exts conversions directly, then read
 * what the recorded analytics or the attribution fake received. The fixture's own reporter has a
 * no-op attribution; the revenue test builds a second one with a SingularManager so that the fake
 * sees the report.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Ads/Runtime/AdEventsReporter.hpp"
#include "External/Services/Ads/Runtime/Exts.hpp"
#include "External/Services/Ads/Runtime/SingularManager.hpp"
#include "External/Services/Bindings/Runtime/Analytics.AnalyticsBinding.hpp"
#include "External/Services/Bindings/Runtime/AttributionReporterNoOp.hpp"
#include "engine/ports/FakeInstallAttribution.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Delegate.hpp"
#include "support/Exceptions.hpp"
#include "support/ToText.hpp"
#include "tests/External/Services/Ads/Runtime/ScriptedAds.hpp"

namespace {

namespace Ads = Quillon::Services::Ads;
namespace Analytics = Quillon::Services::Bindings::Analytics;
using Ads::AdEvent;
using Ads::AdEventsReporter;
using Ads::AdNetworkType;

// Renders each parameter as "[key -> value]", so one string comparison covers key, value and
// position.
std::vector<std::string> Texts(const Analytics::Parameters& parameters) {
  std::vector<std::string> texts;
  for (const auto& parameter : parameters) texts.push_back(Support::Text(parameter));
  return texts;
}

class AdEventsReporterTest : public Engine::Testing::WorldTest {
 protected:
  // The recorder is created after the world is set up and dropped before it is torn down, which
  // keeps its lifetime inside the world's.
  void SetUp() override {
    WorldTest::SetUp();
    analytics = std::make_unique<AdsTesting::RecordedAnalytics>();
  }
  void TearDown() override {
    analytics.reset();
    WorldTest::TearDown();
  }

  // Revenue is the one field left unset, so the tests can compare the parameters with and without
  // it.
  Engine::Ports::AdInfo Info() const {
    return {"auction-7",     "unit-1", "interstitial", "B",   "segment", "house",
            "House Test Ad", "42",     std::nullopt,   "BID", "cpm-x"};
  }

  std::unique_ptr<AdsTesting::RecordedAnalytics> analytics;
  AdEventsReporter reporter{std::make_shared<Quillon::Services::Bindings::AttributionReporterNoOp>()};
};

TEST_F(AdEventsReporterTest, AnEventIsNamedByItsCodeTheNetworkCodeAndTheUnit) {
  AdsTesting::ScriptedInterstitial unit("abc", "Interstitial");
  reporter.Report(AdEvent::CanShow, AdNetworkType::LevelPlay, unit, Ads::Exts::ToParams(Info()));
  reporter.Report(AdEvent::WatchSuccess, AdNetworkType::CrossPromo, unit);
  // The name joins ADS, the event code, the network code and the unit with underscores: CanShow on
  // LevelPlay for "abc" gives "ADS_CS_LP_abc".
  EXPECT_EQ(analytics->names, (std::vector<std::string>{"ADS_CS_LP_abc", "ADS_WS_CP_abc"}));
  // The first report passed ad information, the second none, which yields an empty parameter list
  // rather than a missing one.
  EXPECT_EQ(analytics->parameters[0].size(), 9u);
  EXPECT_TRUE(analytics->parameters[1].empty());

  AdsTesting::ScriptedInterstitial longUnit("a-very-long-ad-unit-identifier-0123456789", "Interstitial");
  ExpectConsoleError("Analytics event name length over 40");
  reporter.Report(AdEvent::ShowFailed, AdNetworkType::LevelPlay, longUnit);
  // Names are cut to 40 characters: the prefix "ADS_SF_LP_" takes 10, leaving the first 30 of the
  // unit name. The event is still sent, alongside the console error.
  EXPECT_EQ(analytics->names.back(), "ADS_SF_LP_a-very-long-ad-unit-identifier");
}

TEST_F(AdEventsReporterTest, EveryEventAndNetworkHasItsCodeAndOthersFailTheMatch) {
  // Listed in the order of the enum's numeric values, since the loop casts 0 to 11; reordering
  // AdEvent means reordering this list.
  const std::vector<std::string> eventCodes = {"R", "RS", "RTO", "RF", "CS", "CSE", "PS", "S", "SF", "WS", "WC", "WF"};
  for (int32_t i = 0; i < 12; ++i)
    EXPECT_EQ(AdEventsReporter::ToAnalyticsShortName(static_cast<AdEvent>(i)), eventCodes[static_cast<size_t>(i)]);
  const std::vector<std::pair<AdNetworkType, std::string>> networkCodes = {
      {AdNetworkType::CrossPromo, "CP"}, {AdNetworkType::EngineMediation, "UM"},  {AdNetworkType::SuperAwesome, "SA"},
      {AdNetworkType::Kidoz, "KI"},      {AdNetworkType::LevelPlay, "LP"},        {AdNetworkType::HuaweiPetal, "HP"},
      {AdNetworkType::CrazyGames, "CG"}, {AdNetworkType::GameDistribution, "GD"}, {AdNetworkType::GamePix, "GP"}};
  for (const auto& [network, code] : networkCodes) EXPECT_EQ(AdEventsReporter::ToAnalyticsShortName(network), code);

  // 12 is one past the last event, and 5 is a network value without a code; both must throw
  // instead of yielding some default text.
  EXPECT_THROW(AdEventsReporter::ToAnalyticsShortName(static_cast<AdEvent>(12)), Support::ExhaustiveMatchException);
  EXPECT_THROW(AdEventsReporter::ToAnalyticsShortName(static_cast<AdNetworkType>(5)),
               Support::ExhaustiveMatchException);
  AdsTesting::ScriptedInterstitial unit("abc", "Interstitial");
  EXPECT_THROW(reporter.Report(static_cast<AdEvent>(-1), AdNetworkType::LevelPlay, unit),
               Support::ExhaustiveMatchException);
  // The throw comes before anything is sent, so no half-built name is recorded.
  EXPECT_TRUE(analytics->names.empty());
}

TEST_F(AdEventsReporterTest, AdInformationGivesNineParametersAndTenWithRevenue) {
  Engine::Ports::AdInfo info = Info();
  EXPECT_EQ(
      Texts(Ads::Exts::ToParams(info)),
      (std::vector<std::string>{"[auctionId -> auction-7]", "[adUnit -> unit-1]", "[ab -> B]",
                                "[segmentName -> segment]", "[adNetwork -> house]", "[instanceName -> House Test Ad]",
                                "[instanceId -> 42]", "[precision -> BID]", "[encryptedCPM -> cpm-x]"}));
  // Revenue goes in between instanceId and precision, moving precision from index 7 to 8. The
  // emptied segment name keeps its slot with an empty value, so the count grows from nine to ten.
  info.revenue = 0.25;
  info.segmentName.clear();
  std::vector<std::string> withRevenue = Texts(Ads::Exts::ToParams(info));
  ASSERT_EQ(withRevenue.size(), 10u);
  EXPECT_EQ(withRevenue[3], "[segmentName -> ]");
  EXPECT_EQ(withRevenue[6], "[instanceId -> 42]");
  EXPECT_EQ(withRevenue[7], "[revenue -> 0.25]");
  EXPECT_EQ(withRevenue[8], "[precision -> BID]");
}

TEST_F(AdEventsReporterTest, AnImpressionBuiltFromAdInformationIsInLowerCaseDollars) {
  Engine::Ports::AdInfo info = Info();
  // The format comes from the AdType argument, not from the information, whose own format says
  // "interstitial". Unset revenue becomes 0.0.
  Analytics::AdImpression impression = Ads::Exts::ToAdImpression(info, Ads::AdType::Rewarded);
  EXPECT_EQ(impression.adPlatform(), "LevelPlay");
  EXPECT_EQ(impression.adSource(), "house");
  EXPECT_EQ(impression.adFormat(), "Rewarded");
  EXPECT_EQ(impression.adUnitName(), "unit-1");
  EXPECT_EQ(impression.currency(), "usd");
  EXPECT_EQ(impression.value(), 0.0);
  info.revenue = 1.5;
  EXPECT_EQ(Ads::Exts::ToAdImpression(info, Ads::AdType::Interstitial).value(), 1.5);
}

TEST_F(AdEventsReporterTest, AnImpressionReportsItsRevenueToAttributionBeforeAnalytics) {
  AdEventsReporter withAttribution(std::make_shared<Ads::SingularManager>());
  auto& attribution = *ports().installAttribution;
  std::vector<std::string> order;
  // The listener notes how many revenue reports attribution already holds when analytics raises
  // the impression; a count of 1 proves that attribution was told first.
  Support::Delegate<void(const Analytics::AdImpression&)> impressions([&](const Analytics::AdImpression& impression) {
    order.push_back("impression " + impression.adUnitName() + " after " +
                    std::to_string(attribution.log().Count("ReportAdRevenue")) + " revenue report");
  });
  Analytics::AnalyticsBinding::instance()->onAdImpressionEvent.Add(impressions);

  withAttribution.ReportAdImpression(Analytics::AdImpression("IronSource", "house", "interstitial", "u1", "USD", 0.75));
  EXPECT_EQ(order, (std::vector<std::string>{"impression u1 after 1 revenue report"}));
  // AdRevenue orders its fields as platform, currency, value and source, unlike the constructor of
  // AdImpression.
  EXPECT_EQ(attribution.revenues().back(), (Engine::Ports::AdRevenue{"IronSource", "USD", 0.75, "house"}));
}

}  // namespace
