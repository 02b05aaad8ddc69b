/*
 * Checks how the analytics binding passes events to its handlers and how it adds up the time spent
 * at places. Callers log through the binding, which checks the name, writes a log line and calls
 * the handlers of the matching event; with no handlers the event is dropped with an error. Time is
 * measured between a start and a stop of a place and is sent only when the application pauses. The
 * tests move real time by hand, so totals are exact, and the last ones drive the binding through
 * the zone reporter and the developer console.
 */
#include "External/Services/Bindings/Runtime/Analytics.AnalyticsBinding.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Bindings/Runtime/Analytics.Parameter.hpp"
#include "External/Services/Bindings/Runtime/Analytics.hpp"
#include "External/Services/Bindings/Runtime/AnalyticsZoneReporter.hpp"
#include "External/Services/Developerconsole/Runtime/DevConsole.hpp"
#include "External/Services/Utils/Runtime/Functional/Subject.hpp"
#include "External/Services/Utils/Runtime/Zone.hpp"
#include "External/Services/Utils/Runtime/ZoneManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using Engine::ConsoleLevel;
using Quillon::Services::Bindings::Analytics::AdImpression;
using Quillon::Services::Bindings::Analytics::AnalyticsBinding;
using Quillon::Services::Bindings::Analytics::Parameters;
using namespace Quillon::Services::Bindings::Analytics::Parameter;

// One recorded call. Events logged without parameters are stored with an empty list, so both kinds
// share one sequence.
struct SentEvent {
  std::string name;
  Parameters parameters;
};

// A binding with recording handlers on its three events.
class AnalyticsBindingTest : public Engine::Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    binding = AnalyticsBinding::instance();
  }

  // Called by each test that needs handlers and not from SetUp, because one test needs the binding
  // without them.
  void AddHandlers() {
    binding->onEvent.Add([this](const std::string& name) { sent.push_back({name, {}}); });
    binding->onEventWithParams.Add(
        [this](const std::string& name, const Parameters& parameters) { sent.push_back({name, parameters}); });
    // Impressions are kept as their text, which is what the tests compare.
    binding->onAdImpressionEvent.Add([this](const AdImpression& a) { impressions.push_back(a.ToString()); });
  }

  float TotalOf(const std::string& place) { return binding->timeSpentPlaces()[place].totalTimeSpent(); }

  std::shared_ptr<AnalyticsBinding> binding;
  std::vector<SentEvent> sent;
  std::vector<std::string> impressions;
};

TEST_F(AnalyticsBindingTest, TheFacadeIsTheBindingMadeOnceWithItsPauseForwarderObject) {
  EXPECT_EQ(Quillon::Services::Bindings::Analytics::instance().get(), binding.get());
  EXPECT_EQ(AnalyticsBinding::instance().get(), binding.get());
  EXPECT_NE(Engine::GameObject::Find("AnalyticsBinding OnApplicationQuitForwarder"), nullptr);
}

TEST_F(AnalyticsBindingTest, NamesOverFortyUtf16UnitsAreLoggedAndCut) {
  AddHandlers();
  // Forty units is the longest name that passes unchanged. The second name takes 80 bytes in UTF-8
  // but also counts as 40, so a limit counted in bytes would wrongly cut it.
  const std::string forty(40, 'e');
  std::string lithuanian;
  for (int i = 0; i < 40; ++i) lithuanian += "\xC4\x85";  // "ą", one unit each
  binding->LogEvent(forty);
  binding->LogEvent(lithuanian);
  EXPECT_EQ(console().Count(ConsoleLevel::Error), 0);

  // The error quotes the full name of 41 characters, while the handler receives the first 40.
  ExpectConsoleError("Analytics event name length over 40, truncating. eventName=[" + forty + "x].");
  binding->LogEvent(forty + "x");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].name, forty);
  EXPECT_EQ(sent[1].name, lithuanian);
  EXPECT_EQ(sent[2].name, forty);
}

TEST_F(AnalyticsBindingTest, WithoutHandlersEveryEventIsDroppedWithTheNotInitializedError) {
  ExpectConsoleError("AnalyticsManager is not initialized yet. Failed to send event!");
  binding->LogEvent("level_start");
  binding->LogEvent("level_start", {Create("level", int64_t{2})});
  binding->LogAdImpressionEvent(AdImpression("p", "s", "f", "u", "USD", 0.5));
  binding->LogEventTimeSpent("Kitchen", true);
  // Each of the four calls reports its own error. The start of Kitchen is refused too, so no place
  // is left behind that would begin to count.
  EXPECT_EQ(console().Count(ConsoleLevel::Error), 4);
  EXPECT_EQ(binding->timeSpentPlaces().Count(), 0);
}

TEST_F(AnalyticsBindingTest, HandlersGetTheSameParametersInOrderAndTheDebugLineShowsTheirTexts) {
  AddHandlers();
  std::vector<std::string> order;
  // A second handler on the same event must be called as well as the recording one.
  binding->onEventWithParams.Add([&](const std::string&, const Parameters&) { order.push_back("second"); });
  Parameters parameters{Create("name", std::string("Zoo")), Create("level", int64_t{-2}), Create("speed", 1.5)};
  binding->LogEvent("level_start", parameters);

  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].name, "level_start");
  ASSERT_EQ(sent[0].parameters.size(), 3u);
  // Compares addresses: the handler gets the same parameter objects the caller made, in the same
  // order, and not equal copies.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(sent[0].parameters[i].get(), parameters[i].get());
  EXPECT_EQ(order, std::vector<std::string>{"second"});
  // Doubles are shown with two decimals, so 1.5 becomes 1.50, while the integer keeps its plain
  // form.
  EXPECT_TRUE(console().Contains(
      ConsoleLevel::Log, "Logging analytics event [level_start], with params [name -> Zoo], [level -> -2], [speed -> 1.50]."));
}

TEST_F(AnalyticsBindingTest, AnAdImpressionIsSentWithoutNameCheckAndShownWithItsText) {
  AddHandlers();
  binding->LogAdImpressionEvent(AdImpression("ironSource", "unity", "interstitial", "main", "USD", 0.25));
  // The comparison is exact, down to the missing space before adUnitName.
  const std::string text =
      "[adPlatform=ironSource, adSource=unity, adFormat=interstitial,adUnitName=main, currency=USD, value=0.25]";
  EXPECT_EQ(impressions, std::vector<std::string>{text});
  EXPECT_TRUE(console().Contains(ConsoleLevel::Log, "Logging analytics event [ad_impression], with params " + text + "."));
}

// Starts at 1, starts again at 6 and stops at 11. The total is 11 - 1 = 10; if the second start
// had reset the mark it would be 5.
TEST_F(AnalyticsBindingTest, ASecondStartKeepsTheFirstStartTime) {
  AddHandlers();
  AdvanceRealTime(1);
  binding->LogEventTimeSpent("Kitchen", true);
  AdvanceRealTime(5);
  binding->LogEventTimeSpent("Kitchen", true);
  AdvanceRealTime(5);
  binding->LogEventTimeSpent("Kitchen", false);
  EXPECT_FLOAT_EQ(TotalOf("Kitchen"), 10);
  EXPECT_TRUE(binding->timeSpentPlaces()["Kitchen"].activatedAt().isNone());
  EXPECT_TRUE(console().Contains(ConsoleLevel::Log,
                                 "Starting calculating time for time_spent analytics event at place [Kitchen]."));
  // Measured again from the next start, on top of the total.
  binding->LogEventTimeSpent("Kitchen", true);
  AdvanceRealTime(2);
  binding->LogEventTimeSpent("Kitchen", false);
  // 10 from the first visit plus 2 from this one.
  EXPECT_FLOAT_EQ(TotalOf("Kitchen"), 12);
  // Starting and stopping only collect time; nothing goes to the handlers until a pause.
  EXPECT_TRUE(sent.empty());
}

TEST_F(AnalyticsBindingTest, StoppingAnUnknownOrIdlePlaceIsAnErrorThatChangesNothing) {
  AddHandlers();
  ExpectConsoleError("Error stopping times spent event at [Roof], because there was no place registered.");
  binding->LogEventTimeSpent("Roof", false);
  // The failed stop must not create an entry, or the place would be sent with the totals at the
  // next pause.
  EXPECT_FALSE(binding->timeSpentPlaces().ContainsKey("Roof"));

  binding->LogEventTimeSpent("Kitchen", true);
  AdvanceRealTime(3);
  binding->LogEventTimeSpent("Kitchen", false);
  // The place is known but idle. The three seconds that pass before the second stop are not added,
  // so the total stays at 3.
  ExpectConsoleError("Error stopping times spent event at [Kitchen], because the place was not activated.");
  AdvanceRealTime(3);
  binding->LogEventTimeSpent("Kitchen", false);
  EXPECT_FLOAT_EQ(TotalOf("Kitchen"), 3);
}

TEST_F(AnalyticsBindingTest, APauseSendsAllTotalsInChunksOfTwentyFiveInReportOrder) {
  AddHandlers();
  // One place more than fits into an event: 26 places give one event with 25 parameters and one
  // with the remaining 1.
  for (int i = 0; i < 26; ++i) binding->LogEventTimeSpent("place" + std::to_string(i), true);
  AdvanceRealTime(2);
  world().SetPause(true);

  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].name, "C_TimeSpent");
  ASSERT_EQ(sent[0].parameters.size(), 25u);
  ASSERT_EQ(sent[1].parameters.size(), 1u);
  // The list holds base pointers, so the cast also checks that totals are sent as doubles. The
  // name of each parameter is the place itself.
  auto* first = dynamic_cast<ParameterDouble*>(sent[0].parameters[0].get());
  auto* last = dynamic_cast<ParameterDouble*>(sent[1].parameters[0].get());
  ASSERT_TRUE(first && last);
  EXPECT_EQ(first->parameterName(), "place0");
  EXPECT_DOUBLE_EQ(first->parameterValue(), 2.0);
  EXPECT_EQ(last->parameterName(), "place25");
  // All 26 places were still being measured at the pause and are remembered, so that they can go
  // on after the resume.
  EXPECT_EQ(binding->previouslyRegisteredPlacesBeforePause().Count(), 26);

  // Totals are cumulative: the next pause sends every place again.
  world().SetPause(false);
  sent.clear();
  world().SetPause(true);
  EXPECT_EQ(sent.size(), 2u);
  // No place was started again between the two pauses, so the second one remembers none, although
  // it sends all totals once more.
  EXPECT_EQ(binding->previouslyRegisteredPlacesBeforePause().Count(), 0);
}

// Three seconds before the pause are added at once. The resume comes at 3 + 100 = 103 and the stop
// at 107, which adds 4 and gives 7. Without the resume time as the new start, the background time
// would be counted as well.
TEST_F(AnalyticsBindingTest, APlaceMeasuredAtAPauseCountsFromTheResumeWhenStopped) {
  AddHandlers();
  binding->LogEventTimeSpent("Kitchen", true);
  AdvanceRealTime(3);
  world().SetPause(true);
  AdvanceRealTime(100);  // time in the background does not count
  world().SetPause(false);
  EXPECT_FLOAT_EQ(binding->timeAppWasUnpaused(), 103);
  AdvanceRealTime(4);
  binding->LogEventTimeSpent("Kitchen", false);
  EXPECT_FLOAT_EQ(TotalOf("Kitchen"), 7);
  // The stop takes the place off the remembered list, so the resume time is used for it only once.
  EXPECT_EQ(binding->previouslyRegisteredPlacesBeforePause().Count(), 0);

  // The mark is gone: a second stop is an error.
  ExpectConsoleError("because the place was not activated.");
  binding->LogEventTimeSpent("Kitchen", false);
}

// With no totals to send, a pause must not produce an event with an empty list.
TEST_F(AnalyticsBindingTest, NoPlacesNoTimeSpentEvent) {
  AddHandlers();
  world().SetPause(true);
  EXPECT_TRUE(sent.empty());
}

TEST(AnalyticsParameterTest, TextsOfTheThreeKinds) {
  EXPECT_EQ(Create("a", std::string("x y"))->ToString(), "[a -> x y]");
  // This number is 2^53 + 1, which a double cannot hold, so the text proves that integers are
  // never converted to floating point on the way.
  EXPECT_EQ(Create("b", int64_t{9007199254740993})->ToString(), "[b -> 9007199254740993]");
  // 0.125 is exact in binary and lies halfway between two results; it must round away from zero to
  // 0.13, where rounding to even would give 0.12.
  EXPECT_EQ(Create("c", 0.125)->ToString(), "[c -> 0.13]");
}

TEST_F(AnalyticsBindingTest, TheZoneReporterStartsAndStopsTheZonesPlace) {
  using namespace Quillon::Services::Utils::Components;
  AddHandlers();
  Engine::GameObject* zoneObject = Engine::GameObject::Create("ZoneObject");
  auto* zone = zoneObject->AddComponent<Zone>();
  zone->set_zoneName("Kitchen");
  Engine::GameObject* managerObject = Engine::GameObject::Create("Zones");
  // The object stays inactive until the target and the zone manager are set, so the components
  // become active with their references in place.
  managerObject->SetActive(false);
  auto* manager = managerObject->AddComponent<ZoneManager>();
  manager->set_target(Engine::GameObject::Create("Camera")->transform());
  auto* reporter = managerObject->AddComponent<AnalyticsZoneReporter>();
  reporter->set_zoneManager(manager);
  managerObject->SetActive(true);

  // The change is pushed straight into the stream, so the test does not depend on where the camera
  // or the zone stands.
  manager->zoneActivationChanged.Push({zone, true});
  AdvanceRealTime(2);
  manager->zoneActivationChanged.Push({zone, false});
  EXPECT_FLOAT_EQ(TotalOf("Kitchen"), 2);
}

TEST_F(AnalyticsBindingTest, TheConsolesGestureAndPinAreSentAsEvents) {
  using Quillon::Services::DevConsole::DevConsole;
  using Quillon::Services::Functional::Subject;
  using Quillon::Services::Functional::Unit;
  AddHandlers();
  // The console exposes these streams for listening only; the cast to Subject lets the test push a
  // value itself, and it throws if the stream is of another type.
  dynamic_cast<Subject<Unit>&>(DevConsole::onSwipeSequenceComplete()).Push(Unit::_);
  dynamic_cast<Subject<Unit>&>(DevConsole::onPinComplete()).Push(Unit::_);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].name, "DevConsole_SwipeComplete");
  EXPECT_EQ(sent[1].name, "DevConsole_PinComplete");
}

}  // namespace
