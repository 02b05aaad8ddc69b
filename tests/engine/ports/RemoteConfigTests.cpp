/*
 * Checks how remote config values move from a source to the game through SetDefaults, Fetch and
 * Activate, with the local port and with the fake. A fetched value stays hidden until Activate
 * makes it active, and a key without an active value falls back to its default, then to a static
 * value. Each of these calls returns a Task that needs at least one Step, so the tests alternate
 * calls and steps. The local port fetches from an override file in the data folder, the fake from
 * values set by the test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/ports/FakeRemoteConfig.hpp"
#include "engine/ports/PortError.hpp"
#include "engine/ports/Ports.hpp"
#include "engine/ports/RemoteConfigOverride.hpp"
#include "support/Exceptions.hpp"
#include "tests/engine/ports/PortsTestSupport.hpp"

namespace Engine {
namespace {

using PortsTestSupport::LocalPortsTest;
using Ports::ValueSource;

class LocalRemoteConfigTest : public LocalPortsTest {
 protected:
  void WriteOverride(const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the next Fetch. Opening it also empties the file, so a second call replaces the first text.
    std::ofstream(dataFolder() / std::string(Ports::RemoteConfigOverride::kFileName)) << text;
  }
};

TEST_F(LocalRemoteConfigTest, TheFetchCompletesNextFrameWithTheOverrideFileAndActivateCopiesItToActive) {
  WriteOverride(R"({"CanWatchAds": false, "AdsECPMFloorCents": 150, "AdsPriority": "House", "Ratio": 0.5})");
  Ports::IRemoteConfig& config = Ports::remoteConfig();
  Task<void> defaults = config.SetDefaults({{"CanWatchAds", true}, {"SpecialEvent", std::string("none")}});
  Task<void> fetch = config.Fetch();
  EXPECT_FALSE(fetch.IsCompleted()) << "never inside the call";
  Step();
  EXPECT_TRUE(defaults.IsCompleted() && fetch.IsCompleted() && !fetch.IsFaulted());
  EXPECT_EQ(config.GetValue("CanWatchAds").source(), ValueSource::DefaultValue) << "fetched, not yet active";
  Task<bool> activate = config.Activate();
  Step();
  EXPECT_TRUE(activate.Result());
  // The override wins over the default of true once it is active; the source tells the two apart.
  EXPECT_EQ(config.GetValue("CanWatchAds").source(), ValueSource::RemoteValue);
  EXPECT_FALSE(config.GetValue("CanWatchAds").BooleanValue());
  EXPECT_EQ(config.GetValue("AdsECPMFloorCents").LongValue(), 150);
  EXPECT_EQ(config.GetValue("AdsPriority").StringValue(), "House");
  // Values can be read as text whatever their JSON kind was, so the number 0.5 gives "0.5". The
  // reverse can fail: "House" is no number, and LongValue throws.
  EXPECT_EQ(config.GetValue("Ratio").StringValue(), "0.5");
  EXPECT_THROW(config.GetValue("AdsPriority").LongValue(), Support::FormatException);
  // A key absent from the file keeps its default, so activating does not wipe the defaults.
  EXPECT_EQ(config.GetValue("SpecialEvent").source(), ValueSource::DefaultValue);
  EXPECT_EQ(config.GetValue("SpecialEvent").StringValue(), "none");
  // An unknown key still returns a value object and does not throw; only converting it to a
  // boolean does.
  EXPECT_EQ(config.GetValue("Missing").source(), ValueSource::StaticValue);
  EXPECT_THROW(config.GetValue("Missing").BooleanValue(), Support::FormatException);
}

TEST_F(LocalRemoteConfigTest, WithoutTheFileTheFetchBringsNoValues) {
  Ports::IRemoteConfig& config = Ports::remoteConfig();
  config.SetDefaults({{"CanWatchAds", true}}).Forget();
  config.Fetch().Forget();
  // Activate is called before the fetch has completed, yet it still finds the fetch result, since
  // the two are handled in call order.
  Task<bool> activate = config.Activate();
  StepFrames(2);
  EXPECT_TRUE(activate.Result()) << "an empty fetch still activates";
  EXPECT_EQ(config.GetValue("CanWatchAds").source(), ValueSource::DefaultValue);
  EXPECT_TRUE(config.GetValue("CanWatchAds").BooleanValue());
  // Activate uses up the waiting fetch, so a second call without a new Fetch returns false. The
  // result tells whether something was waiting, not whether values changed.
  Task<bool> again = config.Activate();
  Step();
  EXPECT_FALSE(again.Result()) << "nothing new was fetched";
}

TEST_F(LocalRemoteConfigTest, ABrokenOverrideFileIsAnErrorAndLosesNothingFetchedBefore) {
  Ports::IRemoteConfig& config = Ports::remoteConfig();
  WriteOverride(R"({"CanWatchAds": false})");
  // Puts a good value in place first, so the broken file has something it could destroy.
  config.Fetch().Forget();
  Step();
  config.Activate().Forget();
  Step();
  WriteOverride(R"({"CanWatchAds": tru)");
  Task<void> fetch = config.Fetch();
  Step();
  // A broken file does not fault the task; the problem goes to the console. A caller that looks
  // only at the task sees a normal fetch.
  EXPECT_TRUE(fetch.IsCompleted() && !fetch.IsFaulted());
  Task<bool> activate = config.Activate();
  Step();
  // False because the broken file left nothing to activate, so the value from the first fetch
  // stays active.
  EXPECT_FALSE(activate.Result());
  EXPECT_EQ(config.GetValue("CanWatchAds").StringValue(), "false");
  ExpectConsoleError("remote-config.json is not a JSON object");
  // The array and the null are dropped, and the string remains. One unusable member does not
  // reject the whole object.
  auto values = Ports::RemoteConfigOverride::Parse(R"({"A": [1], "B": null, "C": "c"})");
  ASSERT_TRUE(values);
  EXPECT_EQ(*values, (Ports::RemoteValues{{"C", "c"}})) << "members of other kinds are skipped";
}

class FakeRemoteConfigTest : public Testing::WorldTest {};

TEST_F(FakeRemoteConfigTest, ScriptedResultsFailCancelOrBringTheServerValues) {
  Ports::FakeRemoteConfig& fake = *ports().remoteConfig;
  // The two Fetch results are used in the order they were added: the first call fails after 2
  // frames, the second succeeds at the next frame.
  fake.script().Add("Fetch", Ports::ScriptedResult::Fails(509, "Throttled", 2));
  fake.script().Add("Fetch", Ports::ScriptedResult::Succeeds());
  fake.script().Add("Activate", Ports::ScriptedResult::Canceled());
  fake.SetServerValues({{"SpecialEvent", "Halloween"}});
  Task<void> failing = Ports::remoteConfig().Fetch();
  Step();
  EXPECT_FALSE(failing.IsCompleted());
  Step();
  ASSERT_TRUE(failing.IsFaulted());
  try {
    // Reading the result of a faulted task throws its error, which carries the scripted code.
    failing.Result();
  } catch (const Ports::PortError& error) {
    EXPECT_EQ(error.code(), 509);
  }
  Task<void> fetch = Ports::remoteConfig().Fetch();
  // Made in the same frame as the fetch but scripted to be cancelled, so it must leave the fetched
  // values waiting. The unscripted Activate in frame 3 then still returns true and brings in
  // "Halloween".
  Task<bool> cancelled = Ports::remoteConfig().Activate();
  Step();
  EXPECT_TRUE(fetch.IsCompleted() && !fetch.IsFaulted());
  EXPECT_TRUE(cancelled.IsCanceled());
  Task<bool> activate = Ports::remoteConfig().Activate();
  Step();
  EXPECT_TRUE(activate.Result()) << "unscripted: the local default";
  EXPECT_EQ(Ports::remoteConfig().GetValue("SpecialEvent").StringValue(), "Halloween");
  EXPECT_EQ(fake.log().Lines(), (std::vector<std::string>{"0 Fetch()", "2 Fetch()", "2 Activate()",
                                                          "3 Activate() unscripted"}));
}

}  // namespace
}  // namespace Engine
