/*
 * Runs house ads through the local mediation port and scripted ads through the fake one, and
 * checks which events arrive in which frame. Watch turns an ad's events into text lines in the
 * shared Events() log, each starting with the frame number, so order and timing can be compared as
 * strings. Requests only queue their outcome, so a test must step the World before it looks for a
 * line. The log outlives a single test, which is why both fixtures clear it in SetUp.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ports/FakeAdMediation.hpp"
#include "engine/ports/LocalAdMediation.hpp"
#include "engine/ports/Ports.hpp"
#include "tests/engine/ports/PortsTestSupport.hpp"

namespace Engine {
namespace {

using namespace PortsTestSupport;
using Lines = std::vector<std::string>;

// Subscribe before stepping the World, or events already delivered are missing from the log.
void Watch(Ports::IAdObject& ad) {
  ad.loaded().Add([](const Ports::AdInfo& info) { Note("loaded " + info.adUnitId); });
  ad.loadFailed().Add([](const Ports::AdError& error) { Note("load failed " + error.ToString()); });
  ad.displayed().Add([](const Ports::AdInfo&) { Note("displayed"); });
  ad.displayFailed().Add([](const Ports::AdInfo&, const Ports::AdError& error) { Note("display failed " + error.ToString()); });
  ad.closed().Add([](const Ports::AdInfo&) { Note("closed"); });
  ad.rewarded().Add([](const Ports::AdInfo&, const Ports::AdReward& r) { Note("rewarded " + r.name); });
}

class HouseAdsTest : public LocalPortsTest {
 protected:
  void SetUp() override {
    LocalPortsTest::SetUp();
    Events().clear();
    world().registry().Register<UpdateMarker>("UpdateMarker");
    // The marker writes an "N update" line in each frame's update phase. AtFrameBegin needs that
    // line to show that a callback came earlier in the same frame.
    GameObject::Create("Marker")->AddComponent<UpdateMarker>();
  }
};

TEST_F(HouseAdsTest, AnInterstitialLoadsAfterHalfASecondShowsAndClosesAfterTwoSecondsEachAtAFrameBegin) {
  Ports::IAdMediation& ads = Ports::adMediation();
  ads.initSucceeded().Add([] { Note("init succeeded"); });
  ads.impressionData().Add([](const Ports::ImpressionData& data) {
    Note("impression " + std::string(data.revenue ? "with" : "without") + " revenue");
  });
  ads.Init("app-key");
  std::shared_ptr<Ports::IAdObject> ad = ads.CreateAd(Ports::AdFormat::Interstitial, "inter-1");
  Watch(*ad);
  ad->Load();
  EXPECT_TRUE(Events().empty()) << "nothing arrives inside the calls";
  // Half a second is 25 frames here, so a Load in frame 0 is answered in frame 25. Show then takes
  // effect in frame 26, and the close follows 100 frames, or two seconds, after the Show call: 25
  // + 100 = 125. The 2.1 seconds stepped below leave a few frames to spare.
  ASSERT_TRUE(StepUntil([&] { return ad->IsAdReady(); }, 100, "the house ad loads"));
  ad->Show();
  StepSeconds(2.1f);
  std::vector<std::string> ported;
  for (const std::string& e : Events())
    if (e.find("update") == std::string::npos) ported.push_back(e);
  EXPECT_EQ(ported, (Lines{"1 init succeeded", "25 loaded inter-1", "26 displayed", "26 impression without revenue",
                           "125 closed"}));
  // The filtered list has no update lines, but AtFrameBegin searches the full log, where they are
  // still present.
  for (const std::string& line : ported) EXPECT_TRUE(AtFrameBegin(line)) << line;
  EXPECT_FALSE(ad->IsAdReady()) << "a shown ad is used up";
}

TEST_F(HouseAdsTest, ARewardedAdRewardsAndAShowWithoutALoadFails) {
  auto ad = Ports::adMediation().CreateAd(Ports::AdFormat::Rewarded, "reward-1");
  Watch(*ad);
  // Nothing is loaded yet, so this Show fails in frame 1. The Load made in frame 1 is ready in
  // frame 26, and the second Show brings the reward in frame 27.
  ad->Show();
  Step();
  ad->Load();
  StepUntil([&] { return ad->IsAdReady(); }, 100, "the house ad loads");
  ad->Show();
  Step();
  EXPECT_EQ(Events()[0], "1 display failed code 1: No ad is loaded.");
  // Update lines are mixed into this log, so the reward is searched for instead of being read at a
  // fixed index.
  EXPECT_NE(std::find(Events().begin(), Events().end(), "27 rewarded reward"), Events().end());
}

TEST_F(HouseAdsTest, AUnitListedToFailReportsLoadFailedWithItsCode) {
  auto& local = dynamic_cast<Ports::LocalAdMediation&>(Ports::adMediation());
  local.ListUnitToFail("broken", {509, "No fill"});
  auto ad = local.CreateAd(Ports::AdFormat::Interstitial, "broken", 0.25);
  Watch(*ad);
  ad->Load();
  // A listed failure takes the same 25 frames as a successful load, so 30 frames are enough to see
  // it.
  StepFrames(30);
  EXPECT_TRUE(AtFrameBegin("25 load failed code 509: No fill"));
  EXPECT_FALSE(ad->IsAdReady());
}

// No UpdateMarker is added here, so the log holds callback lines alone and can be compared as a
// whole.
class FakeAdsTest : public Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Events().clear();
  }
};

TEST_F(FakeAdsTest, AScriptedFailureAfterTwoFramesFailsExactlyThenAndTheLogShowsEveryCall) {
  Ports::FakeAdMediation& fake = *ports().adMediation;
  // The delay of 2 counts from the call: Load is made in frame 3, so frame 4 must stay silent and
  // the failure arrives in frame 5.
  fake.script().Add("Load:inter-1", Ports::ScriptedResult::Fails(509, "No fill", 2));
  Ports::IAdMediation& ads = Ports::adMediation();
  ads.SetMetaData("is_child_directed", "true");
  ads.SetCoppa(true);
  StepFrames(3);
  auto ad = ads.CreateAd(Ports::AdFormat::Interstitial, "inter-1", 1.5);
  Watch(*ad);
  ad->Load();
  Step();
  EXPECT_TRUE(Events().empty());
  Step();
  EXPECT_EQ(Events(), (Lines{"5 load failed code 509: No fill"}));
  // The one scripted result is used up, so this second Load is logged as unscripted. Init has no
  // script either, and its key appears only as a length.
  ad->Load();
  ads.Init("secret-app-key");
  EXPECT_EQ(fake.log().Lines(),
            (Lines{"0 SetMetaData(is_child_directed, true)", "0 SetCoppa(true)", "3 CreateAd(Interstitial, inter-1, floor 1.5)",
                   "3 Load(inter-1)", "5 Load(inter-1) unscripted", "5 Init(<secret: 14 characters>) unscripted"}));
  EXPECT_TRUE(fake.coppa().value_or(false));
}

TEST_F(FakeAdsTest, EventsFireOnCommandAtTheNextFrameBegin) {
  Ports::FakeAdMediation& fake = *ports().adMediation;
  auto ad = Ports::adMediation().CreateAd(Ports::AdFormat::Rewarded, "reward-1");
  Watch(*ad);
  // The three commands queue their events in frame 0, and frame 1 delivers them in the order they
  // were given. The ad is looked up by its unit id, so it must have been created before.
  fake.ad("reward-1")->FireLoaded();
  fake.ad("reward-1")->FireRewarded({"coins", 5});
  fake.ad("reward-1")->FireClosed();
  fake.script().Add("Show:reward-1", Ports::ScriptedResult::Succeeds(2));
  EXPECT_TRUE(Events().empty());
  Step();
  EXPECT_EQ(Events(), (Lines{"1 loaded reward-1", "1 rewarded coins", "1 closed"}));
  ad->Show();
  // Show is called in frame 1 with a delay of 2, so the ad is displayed in frame 3 and closed in
  // frame 4, the last frame stepped here.
  StepFrames(3);
  EXPECT_EQ(Events().size(), 6u);
  EXPECT_EQ(Events()[3], "3 displayed");
  EXPECT_EQ(Events()[5], "4 closed");
}

}  // namespace
}  // namespace Engine
