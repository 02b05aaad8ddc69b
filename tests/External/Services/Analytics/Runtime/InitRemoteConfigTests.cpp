/*
 * Runs the startup routine of the remote config service frame by frame against a scripted SDK and
 * checks what it logs, announces and leaves readable. The routine goes through the dependency
 * check, the defaults, the fetch and the activation in that order, then announces through ImplInit
 * and runs the registered callbacks one frame later. A result for a step has to be scripted before
 * the services are created. The parameterized tests break one step at a time and expect no
 * announcement. The last fixture presses a debug panel button that compares the config keys with
 * the server values and shows the outcome in the console popup.
 */
#include "External/Services/Analytics/Runtime/InitRemoteConfig.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "External/Services/Analytics/Runtime/AnalyticsManager.hpp"
#include "External/Services/Bindings/Runtime/ImplInit.hpp"
#include "External/Services/Bindings/Runtime/RemoteConfig.hpp"
#include "External/Services/Bindings/Runtime/RemoteConfigKey.hpp"
#include "External/Services/Bindings/Runtime/RemoteConfigData.hpp"
#include "External/Services/Developerconsole/Runtime/DevConsole.hpp"
#include "External/Services/Developerconsole/Runtime/PopupMessage.hpp"
#include "External/Services/Developerconsole/Runtime/RegisterDevConsole.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiModule.hpp"
#include "tests/External/Services/Bindings/Runtime/RemoteConfigTestSupport.hpp"

namespace {

using Engine::ConsoleLevel;
using Engine::Ports::DependencyStatus;
using Engine::Ports::ScriptedResult;
using Quillon::Services::Bindings::RemoteConfigKey;
namespace RemoteConfig = Quillon::Services::Bindings::RemoteConfig;

// The sink and the fetcher on the system object, over the defaults of DefaultsTest and a server that
// sets "SpecialEvent" to "xmas" and "CanWatchAds" to a text that is no boolean.
class InitRemoteConfigTest : public BindingsTestSupport::DefaultsTest {
 protected:
  void SetUp() override {
    DefaultsTest::SetUp();
    // The server leaves out IAds_SecondsBetweenAds and Same, so those two can only be answered
    // from the defaults.
    ports().remoteConfig->SetServerValues({{"SpecialEvent", "xmas"}, {"CanWatchAds", "maybe"}});
  }

  // Puts both components on one object and registers the callback before any frame is stepped, so
  // the callback is in place however soon the routine finishes.
  InitRemoteConfig* MakeServices() {
    Engine::GameObject* system = Engine::GameObject::Create("System");
    system->AddComponent<AnalyticsManager>();
    auto* fetcher = system->AddComponent<InitRemoteConfig>();
    fetcher->RegisterRunAfterFetch([this] { ranAfterFetch_ = true; });
    return fetcher;
  }

  bool announced() { return RemoteConfig::ImplInit::instance().value().isSome(); }
  bool Logged(const std::string& line) { return console().Contains(ConsoleLevel::Log, line); }
  // Keeps only messages that start with "Irc "; rfind with position 0 tests the prefix and does
  // not search further into the text. The order of logging is kept, so tests can compare the whole
  // sequence.
  std::vector<std::string> IrcLines() {
    std::vector<std::string> lines;
    for (const auto& entry : console().entries())
      if (entry.message.rfind("Irc ", 0) == 0) lines.push_back(entry.message);
    return lines;
  }

  bool ranAfterFetch_ = false;
};

TEST_F(InitRemoteConfigTest, AfterTheDependencyCheckItSetsDefaultsFetchesActivatesAndAnnounces) {
  ports().remoteConfig->script().Add("Fetch", ScriptedResult::Succeeds());
  MakeServices();
  ASSERT_TRUE(StepUntil([&] { return announced(); }, 20, "the announcement"));
  // The whole list is compared at the moment of the announcement, so it also proves that "Irc run
  // inits" has not been logged yet.
  EXPECT_EQ(IrcLines(), (std::vector<std::string>{"Irc set defaults", "Irc fetch", "Irc activate", "Irc activation done"}));
  EXPECT_FALSE(ranAfterFetch_);
  // The callbacks run in the frame after the announcement, which gives whoever waits for it one
  // frame before they start.
  Step();
  EXPECT_TRUE(Logged("Irc run inits"));
  EXPECT_TRUE(ranAfterFetch_);

  const auto& sdk = *ports().remoteConfig;
  // 300000 milliseconds are five minutes. The timeout below is compared with a default-constructed
  // settings object, so it must stay untouched whatever that default is.
  EXPECT_EQ(sdk.settings().minimumFetchIntervalInMilliseconds, 300000u);
  EXPECT_EQ(sdk.settings().fetchTimeoutInMilliseconds, Engine::Ports::RemoteConfigSettings{}.fetchTimeoutInMilliseconds);
  EXPECT_EQ(sdk.defaults().size(), 4u);
  // std::get throws if the default is held as another type, so this line checks the stored type as
  // well as the number.
  EXPECT_EQ(std::get<int64_t>(sdk.defaults().at("IAds_SecondsBetweenAds")), 30);
  EXPECT_EQ(RemoteConfig::instance()->string_()->GetUnreliable(RemoteConfigKey("SpecialEvent")), "xmas");
}

// Reads through Fetched, which returns an Option: a value that is absent or cannot be converted
// becomes none and not a zero, a false or an empty text.
TEST_F(InitRemoteConfigTest, TheRemoteValuesAnswerFromTheSdkWithDefaultsAndNoneForWhatItCannotRead) {
  ports().remoteConfig->script().Add("Fetch", ScriptedResult::Succeeds());
  MakeServices();
  ASSERT_TRUE(StepUntil([&] { return announced(); }, 20, "the announcement"));
  InitRemoteConfig::Fetched fetched;
  EXPECT_EQ(fetched.GetString("SpecialEvent"), Quillon::Services::Functional::Option<std::string>::Some("xmas"));
  // The fallback 0 differs from the default 30, so a none here would fail the check.
  EXPECT_EQ(fetched.GetLong("IAds_SecondsBetweenAds").GetOrElse(0), 30);  // only in the defaults
  EXPECT_TRUE(fetched.GetBool("CanWatchAds").isNone());                    // "maybe" is no boolean
  // The key exists on the server, but "xmas" cannot be read as a number, so the long reader gives
  // none while the string reader above succeeds.
  EXPECT_TRUE(fetched.GetLong("SpecialEvent").isNone());
  EXPECT_TRUE(fetched.GetString("Unknown").isNone());
}

TEST_F(InitRemoteConfigTest, WhileTheDependenciesAreUnavailableItWaitsAndLogsNothing) {
  ports().analytics->ScriptDependencyCheck(DependencyStatus::UnavailableUpdateRequired);
  ExpectConsoleError("Could not resolve all analytics SDK dependencies");
  MakeServices();
  // Thirty frames are more than the 20 within which the successful runs must announce, so silence
  // here means waiting and not slowness.
  StepFrames(30);
  EXPECT_TRUE(IrcLines().empty());
  EXPECT_EQ(ports().remoteConfig->log().Count("SetDefaults"), 0);
  EXPECT_FALSE(announced());
  EXPECT_FALSE(ranAfterFetch_);
}

// One row of the failure table: the step to break, how it breaks, and the message expected from
// it. In the rows below exactly one of error and debugLine is filled.
struct FailedStep {
  std::string operation;
  ScriptedResult result;
  std::string error;  // empty: the step's failure is logged at debug level only
  std::string debugLine;
  // GoogleTest finds this overload through argument-dependent lookup and prints the row with it in
  // place of raw bytes.
  friend void PrintTo(const FailedStep& step, std::ostream* os) {
    *os << step.operation << (step.result.canceled ? " cancelled" : " faulted");
  }
};

class InitRemoteConfigFailureTest : public InitRemoteConfigTest, public ::testing::WithParamInterface<FailedStep> {};

TEST_P(InitRemoteConfigFailureTest, AFaultedOrCancelledStepEndsTheRoutineWithoutAnnouncing) {
  const FailedStep& step = GetParam();
  // An Activate row needs a successful fetch to get that far. A Fetch row must not get one, or a
  // success would be scripted ahead of the failure under test.
  if (step.operation != "Fetch") ports().remoteConfig->script().Add("Fetch", ScriptedResult::Succeeds());
  ports().remoteConfig->script().Add(step.operation, step.result);
  if (!step.error.empty()) ExpectConsoleError(step.error);
  MakeServices();
  StepFrames(20);
  if (!step.debugLine.empty()) {
    EXPECT_TRUE(Logged(step.debugLine));
  }
  EXPECT_FALSE(announced());
  // This matters most for the Activate rows, where the routine has already passed every earlier
  // step.
  EXPECT_FALSE(Logged("Irc activation done"));
  EXPECT_FALSE(ranAfterFetch_);
}

// A fault and a cancellation of the same step lead to the same message, so each step appears
// twice. Only SetDefaults reports at log level; Fetch and Activate report console errors.
INSTANTIATE_TEST_SUITE_P(
    Steps, InitRemoteConfigFailureTest,
    ::testing::Values(
        FailedStep{"SetDefaults", ScriptedResult::Fails(3, "disk"), "", "Remote config default faulted while SetDefaultAsync"},
        FailedStep{"SetDefaults", ScriptedResult::Canceled(), "", "Remote config default faulted while SetDefaultAsync"},
        FailedStep{"Fetch", ScriptedResult::Fails(8, "offline"), "Remote config fetch faulted while FetchAsync", ""},
        FailedStep{"Fetch", ScriptedResult::Canceled(), "Remote config fetch faulted while FetchAsync", ""},
        FailedStep{"Activate", ScriptedResult::Fails(2), "Remote config activate faulted while ActivateAsync", ""},
        FailedStep{"Activate", ScriptedResult::Canceled(), "Remote config activate faulted while ActivateAsync", ""}),
    [](const ::testing::TestParamInfo<FailedStep>& info) {
      // Test names may hold only letters, digits and underscores and must be unique; step plus
      // ending gives, for example, FetchCancelled.
      return info.param.operation + (info.param.result.canceled ? "Cancelled" : "Faulted");
    });

// The console check over the shipped message popup.
class ConsoleCheckTest : public InitRemoteConfigTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    Engine::RegisterUiComponents(registry);
    Quillon::Services::DevConsole::RegisterDevConsoleComponents(registry);
  }
  void SetUp() override {
    InitRemoteConfigTest::SetUp();
    Engine::Content::current().SetFolder("content");
  }

  // Starts the services, optionally waits for the announcement, and presses the console button.
  void PressCheck(bool afterAnnouncement) {
    MakeServices();
    // One frame passes before the press in either case, so the services have had a first step even
    // when the announcement is not awaited.
    Step();
    if (afterAnnouncement) {
      ASSERT_TRUE(StepUntil([&] { return announced(); }, 20, "the announcement"));
    }
    // The button is looked up by its exact label, so renaming it in the service breaks these
    // tests.
    ASSERT_TRUE(ports().debugPanel->PressButton("Validate RemoteConfig has all values."));
  }
  std::string Title() { return Quillon::Services::DevConsole::DevConsole::Instance()->popupMessage()->_title->text(); }
  std::string Description() {
    return Quillon::Services::DevConsole::DevConsole::Instance()->popupMessage()->_description->text();
  }
};

TEST_F(ConsoleCheckTest, BeforeTheAnnouncementTheCheckAsksToTryAgainAndReportsTheMissingFetch) {
  // The same text is expected twice, as the console error and as the popup's description.
  const std::string summary = "Errors while parsing remote config.: Remote config not yet fetched. Check internet connection.";
  ExpectConsoleError(summary);
  PressCheck(false);
  EXPECT_EQ(ports().debugPanel->buttons().at(0)->category, "QUALITY CONTROL");
  EXPECT_EQ(Title(), "Contact developer!");
  EXPECT_EQ(Description(), summary);
}

TEST_F(ConsoleCheckTest, WithEveryKeyOnTheServerTheCheckIsCorrectAndLogsEachValueByKind) {
  // These values take the place of the ones from SetUp and must be set before PressCheck starts
  // the services. Every checked key is now on the server and readable.
  ports().remoteConfig->SetServerValues(
      {{"SpecialEvent", "xmas"}, {"CanWatchAds", "true"}, {"IAds_SecondsBetweenAds", "45"}, {"Same", "5"}});
  ports().remoteConfig->script().Add("Fetch", ScriptedResult::Succeeds());
  PressCheck(true);
  EXPECT_EQ(Title(), "Correct");
  EXPECT_EQ(Description(), "Remote config parsed successfully.");
  EXPECT_TRUE(Logged("Remote [SpecialEvent]: string(xmas)."));
  EXPECT_TRUE(Logged("Remote [CanWatchAds]: bool(True)."));
  // 45 and not the default 30 shows that the value came from the server.
  EXPECT_TRUE(Logged("Remote [IAds_SecondsBetweenAds]: long(45)."));
}

TEST_F(ConsoleCheckTest, AKeyMissingOnTheServerOrAnUnreadableValueIsReportedAndTheOthersStillChecked) {
  ports().remoteConfig->script().Add("Fetch", ScriptedResult::Succeeds());
  // Only the start of the message is expected here; the full text is compared through the popup
  // below.
  ExpectConsoleError("Errors while parsing remote config.: ");
  PressCheck(true);
  // The expected text embeds the local config as loaded, so editing that config does not break the
  // comparison.
  const std::string config = Quillon::Services::Bindings::RemoteConfig::RemoteConfigData::LoadRemoteConfigLocalJson();
  EXPECT_EQ(Title(), "Contact developer!");
  // Errors are joined with ", " and each gets a closing period of its own, hence the two periods
  // after "boolean". A key answered from the defaults still counts as an error, because its source
  // is DefaultValue and not the server.
  EXPECT_EQ(Description(),
            "Errors while parsing remote config.: "
            "Exception while getting key CanWatchAds: The remote value \"maybe\" is not a boolean.., "
            "Exception while getting key IAds_SecondsBetweenAds: Config for IAds_SecondsBetweenAds was not found in the "
            "remote, source=DefaultValue, config=" + config + "., "
            "Exception while getting key Same: Config for Same was not found in the remote, source=DefaultValue, config=" +
                config + ".");
  EXPECT_TRUE(Logged("Remote [SpecialEvent]: string(xmas)."));
}

}  // namespace
