/*
 * Checks AnalyticsManager as the sink between the game's analytics and log calls and the SDK
 * ports. Creating the component starts a dependency check that ends some frames later; until it
 * succeeds, events are dropped with an error and logs are not forwarded. Tests send through the
 * shared binding or Log, not through the manager, and read what arrived at the fake ports. A
 * different outcome of the check has to be scripted before the manager is created.
 */
#include "External/Services/Analytics/Runtime/AnalyticsManager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "External/Services/Bindings/Runtime/Analytics.Parameter.hpp"
#include "External/Services/Bindings/Runtime/Analytics.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"

namespace {

using Engine::ConsoleLevel;
using Engine::Ports::AnalyticsParameter;
using Engine::Ports::DependencyStatus;
using Quillon::Services::Bindings::Analytics::AdImpression;
using Quillon::Services::Bindings::Analytics::IParameter;
using Quillon::Services::Bindings::Analytics::instance;
using Quillon::Services::Bindings::Analytics::Parameter::Create;

class AnalyticsManagerTest : public Engine::Testing::WorldTest {
 protected:
  // The sink on its own object, started, with the dependency check answered (one more frame).
  AnalyticsManager* MakeStartedManager() {
    // Tests of the time before the check call MakeManager alone. Here two frames are stepped, so
    // events sent afterwards are accepted.
    AnalyticsManager* manager = MakeManager();
    StepFrames(2);
    return manager;
  }
  AnalyticsManager* MakeManager() { return Engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>(); }

  const std::vector<Engine::Ports::AnalyticsEvent>& events() { return ports().analytics->events(); }
};

TEST_F(AnalyticsManagerTest, EventsBeforeTheCheckEndsAreDroppedAndAfterItReachTheSdkWithFixedNames) {
  AnalyticsManager* manager = MakeManager();
  EXPECT_EQ(AnalyticsManager::Instance().get(), manager);
  EXPECT_FALSE(manager->BackendInitialized());
  // UnavailableOther is the status held until the check answers, so the message names it although
  // no check has failed.
  ExpectConsoleError("Failed to send event [level_start], the analytics SDK is not initialized, status=UnavailableOther.");
  instance()->LogEvent("level_start");
  EXPECT_TRUE(events().empty());

  StepFrames(2);
  EXPECT_EQ(manager->m_DependencyStatus, DependencyStatus::Available);
  EXPECT_TRUE(console().Contains(ConsoleLevel::Log, "Available"));
  instance()->LogEvent("Labas rytas");
  // One event, not two: the one sent before the check was dropped for good and is not sent later.
  ASSERT_EQ(events().size(), 1u);
  EXPECT_EQ(events()[0].name, "Labasrytas");
  EXPECT_TRUE(events()[0].parameters.empty());
}

TEST_F(AnalyticsManagerTest, ParametersKeepTheirNamesValuesAndOrder) {
  MakeStartedManager();
  instance()->LogEvent("shop buy", {Create("item name", std::string("Hat")), Create("count", int64_t{3}),
                                    Create("price", 0.99)});
  ASSERT_EQ(events().size(), 1u);
  EXPECT_EQ(events()[0].name, "shopbuy");
  // Only the event name loses its space ("shop buy" becomes "shopbuy"); the parameter name "item
  // name" is kept as given.
  std::vector<AnalyticsParameter> expected{{"item name", std::string("Hat")}, {"count", int64_t{3}}, {"price", 0.99}};
  EXPECT_EQ(events()[0].parameters, expected);
}

// A parameter kind that the manager does not know, used to reach its branch for unmatched kinds.
struct OtherParameter final : IParameter {
  std::string ToString() const override { return "[other]"; }
};

TEST_F(AnalyticsManagerTest, AParameterOfAnotherKindOrAnEmptyOneFailsTheWholeEvent) {
  MakeStartedManager();
  for (const auto& odd : std::vector<std::shared_ptr<IParameter>>{std::make_shared<OtherParameter>(), nullptr}) {
    try {
      // A valid parameter comes first, yet no event arrives: the parameters are converted before
      // anything is sent, so one bad entry stops the whole event. The exception passes through
      // LogEvent to the caller.
      instance()->LogEvent("e", {Create("a", int64_t{1}), odd});
      ADD_FAILURE() << "no exception";
    } catch (const Support::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), "p");
    }
  }
  EXPECT_TRUE(events().empty());
}

TEST_F(AnalyticsManagerTest, AnAdImpressionIsTheStandardEventWithItsSixParameters) {
  MakeStartedManager();
  instance()->LogAdImpressionEvent(AdImpression("ironSource", "unity", "rewarded", "main", "USD", 0.02));
  ASSERT_EQ(events().size(), 1u);
  EXPECT_EQ(events()[0].name, "ad_impression");
  // The order of the parameters is part of the check, as the lists are compared element by
  // element.
  std::vector<AnalyticsParameter> expected{{"ad_platform", std::string("ironSource")}, {"ad_source", std::string("unity")},
                                           {"ad_format", std::string("rewarded")},     {"ad_unit_name", std::string("main")},
                                           {"currency", std::string("USD")},           {"value", 0.02}};
  EXPECT_EQ(events()[0].parameters, expected);
}

TEST_F(AnalyticsManagerTest, ABeforeCheckAdImpressionIsDroppedWithAnError) {
  MakeManager();
  // Impressions have their own entry point, but the same status check guards it.
  ExpectConsoleError("Failed to send event [ad_impression], the analytics SDK is not initialized");
  instance()->LogAdImpressionEvent(AdImpression("p", "s", "f", "u", "USD", 1));
  EXPECT_TRUE(events().empty());
}

TEST_F(AnalyticsManagerTest, FixTextCutsToNinetyNineThenDropsSpacesAndFoldsLithuanianLetters) {
  struct Case {
    std::string in, out;
  };
  const std::string hundred(100, 'x');
  std::string spaced;
  for (int i = 0; i < 60; ++i) spaced += "a ";  // 120 units: the first 99 hold 50 letters
  const std::vector<Case> cases{
      {"Labas rytas", "Labasrytas"},
      {"\xC4\x84\xC5\xBEuol\xC5\xB3 gatv\xC4\x97", "Azuolugatve"},  // "Ąžuolų gatvė"
      {"\xC4\x8C\xC4\x8D\xC4\x96\xC4\x98\xC4\x99\xC4\xAE\xC4\xAF\xC5\xA0\xC5\xA1\xC5\xAA\xC5\xAB\xC5\xB2\xC5\xBD",
       "CcEEeIiSsUuUZ"},
      {"\xC4\x86\xD0\x96", "\xC4\x86\xD0\x96"},  // "ĆЖ": other letters stay
      {hundred, std::string(99, 'x')},
      {spaced, std::string(50, 'a')},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(AnalyticsManager::FixText(c.in), c.out) << c.in;

  const std::string same = "level_start";
  // A text that needs no change comes back as a reference to the argument itself, without a copy.
  // A caller that passes a temporary must therefore not keep the reference.
  EXPECT_EQ(&AnalyticsManager::FixText(same), &same);
  const std::string ninetyNine(99, 'y');
  // Exactly 99 units is still within the limit, so nothing is cut.
  EXPECT_EQ(&AnalyticsManager::FixText(ninetyNine), &ninetyNine);
  const std::string cyrillic = "\xD0\x96\xD0\x96";
  EXPECT_EQ(&AnalyticsManager::FixText(cyrillic), &cyrillic);
}

TEST(AnalyticsManagerNamesTest, NeedsReplaceHoldsForTheSpaceAndTheEighteenLetters) {
  int32_t count = 0;
  // The range below 0x800 takes in ASCII, the accented Latin letters and Cyrillic. The expected 19
  // is the space plus 18 letters, so adding or losing a letter in the table changes the count.
  for (char32_t c = 0; c < 0x800; ++c) count += AnalyticsManager::NeedsReplace(static_cast<char16_t>(c)) ? 1 : 0;
  EXPECT_EQ(count, 19);
  EXPECT_TRUE(AnalyticsManager::NeedsReplace(u' '));
  EXPECT_TRUE(AnalyticsManager::NeedsReplace(u'\u017E'));
  EXPECT_FALSE(AnalyticsManager::NeedsReplace(u'\u0106'));
  EXPECT_EQ(AnalyticsManager::CrashReportMessage("x"), "QN: x");
}

TEST_F(AnalyticsManagerTest, AfterTheCheckEveryLevelButDebugReachesTheCrashReporter) {
  Log::Error("early");  // before the check: not forwarded
  ExpectConsoleError("early");
  MakeStartedManager();
  const auto& crash = *ports().crashReporting;
  // The early error is neither forwarded when it is logged nor caught up on once the check has
  // passed.
  EXPECT_TRUE(crash.exceptions().empty());

  ExpectConsoleError("x");
  Log::Debug("quiet");
  Log::Info("hello");
  Log::Warning("careful");
  Log::Error("x");
  auto inner = Support::ExceptionRef::Make<Support::InvalidOperationException>("broken");
  Log::Exception(inner);
  Log::SetCustomKey("level", "3");

  // Info and warning become plain lines with the prefix. The debug text is absent, and errors go
  // to the exceptions instead.
  EXPECT_EQ(crash.lines(), (std::vector<std::string>{"QN: hello", "QN: careful"}));
  ASSERT_EQ(crash.exceptions().size(), 2u);
  EXPECT_EQ(crash.exceptions()[0].message, "QN: x");
  EXPECT_TRUE(crash.exceptions()[0].inner.empty());
  // An exception logged without a message leaves just the bare prefix, and its own text travels in
  // `inner`. For a plain error it is the reverse: the text is the message and `inner` is empty.
  EXPECT_EQ(crash.exceptions()[1].message, "QN:");
  EXPECT_EQ(crash.exceptions()[1].inner, inner.ToString());
  EXPECT_EQ(crash.customKeys().at("level"), "3");
}

TEST_F(AnalyticsManagerTest, AFailedCheckIsLoggedOnceAndBlocksEventsAndForwarding) {
  // Scripted before the manager exists, because the check begins with the manager.
  ports().analytics->ScriptDependencyCheck(DependencyStatus::UnavailableMissing);
  ExpectConsoleError("Could not resolve all analytics SDK dependencies: UnavailableMissing.");
  AnalyticsManager* manager = MakeStartedManager();
  EXPECT_EQ(manager->m_DependencyStatus, DependencyStatus::UnavailableMissing);
  ExpectConsoleError("Failed to send event [e]");
  instance()->LogEvent("e");
  EXPECT_TRUE(events().empty());
  // Errors were logged in this test, yet none reached the crash reporter: a failed check leaves
  // forwarding off for good here.
  EXPECT_TRUE(ports().crashReporting->exceptions().empty());
}

TEST_F(AnalyticsManagerTest, ACheckThatFaultsKeepsTheStatusAndLogsTheException) {
  ports().analytics->ScriptDependencyCheckFailure("no services");
  ExpectConsoleError("Could not resolve all analytics SDK dependencies: UnavailableOther. Exception: ");
  AnalyticsManager* manager = MakeStartedManager();
  // A check that throws yields no status, so the value from before the check remains and events
  // stay blocked.
  EXPECT_EQ(manager->m_DependencyStatus, DependencyStatus::UnavailableOther);
  EXPECT_TRUE(console().Contains(ConsoleLevel::Error, "no services"));
}

}  // namespace
