/*
 * Drives the analytics, crash reporting, attribution, store review, advertising id and debug panel
 * ports, first in their local form and then as fakes. The local ports record calls in memory and
 * some also append to files in the data folder, so tests compare both. Record calls take effect at
 * once, while answers given as a Task or callback need a Step first. The fakes return scripted
 * answers and keep a log whose lines start with the frame of the call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/core/World.hpp"
#include "engine/ports/DataFolder.hpp"
#include "engine/ports/KeptEntries.hpp"
#include "engine/ports/LocalAnalytics.hpp"
#include "engine/ports/LocalCrashReporting.hpp"
#include "engine/ports/LocalDebugPanel.hpp"
#include "engine/ports/LocalInstallAttribution.hpp"
#include "engine/ports/LocalStoreReview.hpp"
#include "engine/ports/PortScheduler.hpp"
#include "engine/ports/Ports.hpp"
#include "support/Exceptions.hpp"
#include "tests/engine/ports/PortsTestSupport.hpp"

namespace Engine {
namespace {

using PortsTestSupport::LocalPortsTest;
using Lines = std::vector<std::string>;

// Binary mode keeps the bytes as they were written, so line ends compare exactly. A file that
// cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(LocalPortsTest, AnalyticsPassesItsCheckAndWritesEventsAsJsonLines) {
  // The check is answered at the next frame, never inside the call. That one Step is also why both
  // events below carry frame 1.
  Task<Ports::DependencyStatus> check = Ports::analytics().CheckAndFixDependencies();
  EXPECT_FALSE(check.IsCompleted());
  Step();
  EXPECT_EQ(check.Result(), Ports::DependencyStatus::Available);
  Ports::analytics().LogEvent("level_start");
  Ports::analytics().LogEvent("ad_impression", {{"ad_platform", std::string("House")}, {"value", 0.25}, {"n", int64_t{3}}});
  // The lines can be read back without another Step. Parameters keep their order and their type:
  // text is quoted, 0.25 stays a fraction and the integer 3 has no decimal point.
  EXPECT_EQ(ReadFile(dataFolder() / "analytics.jsonl"),
            "{\"frame\":1,\"name\":\"level_start\",\"parameters\":{}}\n"
            "{\"frame\":1,\"name\":\"ad_impression\",\"parameters\":{\"ad_platform\":\"House\",\"value\":0.25,\"n\":3}}\n");
  EXPECT_EQ(dynamic_cast<Ports::LocalAnalytics&>(Ports::analytics()).events().size(), 2u);
}

TEST_F(LocalPortsTest, CrashReportsAndAttributionGoToMemoryAndTheirLogFiles) {
  Ports::crashReporting().Log("QN: started");
  Ports::crashReporting().SetCustomKey("level", "3");
  // The inner exception must reach the log too; it follows the outer message on the same line,
  // with its type name. No Step was made, so these lines carry frame 0.
  Ports::crashReporting().RecordException(Support::ExceptionRef::Make<Support::Exception>(
      "QN:", Support::ExceptionRef::Make<Support::InvalidOperationException>("broken")));
  EXPECT_EQ(ReadFile(dataFolder() / "crash-reports.log"),
            "0 log: QN: started\n0 key: level = 3\n0 exception: QN: | inner: System.InvalidOperationException: broken\n");
  Ports::installAttribution().ReportAdRevenue({"House", "USD", 0.5, "house"});
  auto& attribution = dynamic_cast<Ports::LocalInstallAttribution&>(Ports::installAttribution());
  EXPECT_EQ(attribution.revenues().size(), 1u);
  EXPECT_EQ(ReadFile(dataFolder() / "attribution.log"), "0 ad revenue: House, USD 0.5, house\n");
}

TEST_F(LocalPortsTest, ALineThatDoesNotReachTheDiskIsAnError) {
  // Each port file leads to a device that is always full.
  for (const char* name : {"analytics.jsonl", "crash-reports.log", "attribution.log"})
    std::filesystem::create_symlink("/dev/full", dataFolder() / name);
  for (const char* name : {"analytics.jsonl", "crash-reports.log", "attribution.log"})
    ExpectConsoleError("Could not write the port file " + (dataFolder() / name).string() + ": No space left on device.");
  Ports::analytics().LogEvent("level_start");
  Ports::crashReporting().Log("QN: started");
  Ports::installAttribution().ReportAdRevenue({"House", "USD", 0.5, "house"});
  // One error for each of the three calls: a failed write is reported once, and not swallowed.
  EXPECT_EQ(console().Count(ConsoleLevel::Error), 3);
  // The copy in memory does not depend on the disk, so the event is kept although its line was
  // lost.
  EXPECT_EQ(dynamic_cast<Ports::LocalAnalytics&>(Ports::analytics()).events().size(), 1u);
}

TEST_F(LocalPortsTest, TheLogsStayBoundedOverALongSession) {
  namespace fs = std::filesystem;
  const std::string padding(1000, 'x');
  // Each call writes a line of at least 1000 characters, so the calls together come to about three
  // times the file limit. That is more than the current file and one older file can hold, so the
  // oldest lines have to go.
  const size_t calls = 3 * Ports::DataFolder::kMaxFileBytes / padding.size();
  // The running number goes into the records so the checks below can tell which ones survived.
  for (size_t i = 0; i < calls; ++i) {
    Ports::analytics().LogEvent("e" + std::to_string(i), {{"padding", padding}});
    Ports::crashReporting().Log(std::to_string(i) + padding);
    Ports::crashReporting().RecordException(Support::ExceptionRef::Make<Support::Exception>(std::to_string(i)));
    Ports::installAttribution().ReportAdRevenue({padding, "USD", static_cast<double>(i), "house"});
  }
  for (const char* file : {"analytics.jsonl", "crash-reports.log", "attribution.log"}) {
    SCOPED_TRACE(file);
    EXPECT_LE(fs::file_size(dataFolder() / file), Ports::DataFolder::kMaxFileBytes);
    // A full log moves to a single ".1" file. It must be more than half full, which shows that the
    // log is moved when it nears the limit and not much earlier. The absent ".2" shows that an
    // older ".1" is replaced and not kept.
    EXPECT_GT(fs::file_size(dataFolder() / (std::string(file) + ".1")), Ports::DataFolder::kMaxFileBytes / 2);
    EXPECT_FALSE(fs::exists(dataFolder() / (std::string(file) + ".2")));
  }
  std::string newest = ReadFile(dataFolder() / "crash-reports.log");
  EXPECT_NE(newest.find(std::to_string(calls - 1) + padding + "\n"), std::string::npos) << "the latest line is kept";

  const auto& analytics = dynamic_cast<Ports::LocalAnalytics&>(Ports::analytics());
  // The size is asserted first because back() and front() are undefined on an empty container.
  ASSERT_EQ(analytics.events().size(), Ports::kKeptEntries);
  EXPECT_EQ(analytics.events().back().name, "e" + std::to_string(calls - 1));
  // The newest entries stay and the oldest leave: with 10 calls and room for 4, e6 to e9 would
  // remain, so the front is calls minus the kept count.
  EXPECT_EQ(analytics.events().front().name, "e" + std::to_string(calls - Ports::kKeptEntries));
  const auto& crash = dynamic_cast<Ports::LocalCrashReporting&>(Ports::crashReporting());
  EXPECT_EQ(crash.lines().size(), Ports::kKeptEntries);
  ASSERT_EQ(crash.exceptions().size(), Ports::kKeptEntries);
  EXPECT_EQ(crash.exceptions().back().message, std::to_string(calls - 1));
  const auto& attribution = dynamic_cast<Ports::LocalInstallAttribution&>(Ports::installAttribution());
  ASSERT_EQ(attribution.revenues().size(), Ports::kKeptEntries);
  // Exact comparison works here, as whole numbers of this size are held exactly in a double.
  EXPECT_EQ(attribution.revenues().back().revenue, static_cast<double>(calls - 1));
}

TEST_F(LocalPortsTest, StoreReviewAndAdvertisingIdAnswerAtTheNextFrame) {
  Task<Ports::ReviewFlowRequest> request = Ports::storeReview().RequestReviewFlow();
  Task<Ports::AdvertisingIdResult> id = Ports::advertisingId().RequestAdvertisingId();
  EXPECT_FALSE(request.IsCompleted() || id.IsCompleted());
  Step();
  // Asserted and not just expected, because the launch below dereferences info.
  ASSERT_TRUE(request.Result().info);
  // The local port hands out no id and reports tracking as limited, so callers must cope with an
  // empty id.
  EXPECT_EQ(id.Result().id, "");
  EXPECT_TRUE(id.Result().trackingLimited);
  // The launch needs the info from a finished request, so the two flows cannot start in the same
  // frame.
  Task<Ports::ReviewErrorCode> launch = Ports::storeReview().LaunchReviewFlow(*request.Result().info);
  Step();
  EXPECT_EQ(launch.Result(), Ports::ReviewErrorCode::NoError);
  EXPECT_EQ(dynamic_cast<Ports::LocalStoreReview&>(Ports::storeReview()).launches().size(), 1u);
}

TEST_F(LocalPortsTest, TheDebugPanelModelTakesEntriesShowsAndAnswersItsPinPad) {
  auto& panel = dynamic_cast<Ports::LocalDebugPanel&>(Ports::debugPanel());
  // The debugPanel() call above is enough to create the object; no entry has been added yet.
  ASSERT_NE(GameObject::Find("DebugPanel"), nullptr) << "the panel's object exists once the panel is used";
  int pressed = 0;
  bool fps = false;
  panel.AddButton({"Validate", [&] { ++pressed; }, "QUALITY CONTROL", 0});
  panel.AddButton({"English", [] {}, "Change Language", 0});
  // The panel holds no value of its own: it reads fps through the first function and writes it
  // through the second, so SetOption changes the local variable directly.
  panel.AddOption({"Show FPS", [&] { return Ports::DebugValue(fps); },
                   [&](const Ports::DebugValue& v) { fps = std::get<bool>(v); }, "QUALITY CONTROL", {}, 0});
  // English was added second but comes first, since "Change Language" sorts before "QUALITY
  // CONTROL".
  EXPECT_EQ(panel.buttons()[0]->title, "English") << "by category";
  EXPECT_TRUE(panel.PressButton("Validate"));
  EXPECT_TRUE(panel.SetOption("Show FPS", true));
  EXPECT_EQ(pressed, 1);
  EXPECT_TRUE(fps);

  std::vector<bool> visibility, answers;
  panel.visibilityChanged().Add([&](bool visible) { visibility.push_back(visible); });
  panel.ShowPinPad({{6, 0, 8, 2}, "Message to user here", true, [&](bool correct) { answers.push_back(correct); }});
  // The result is true even for these wrong digits, so it does not tell whether the PIN was right;
  // that goes to the callback. Submitting also closes the pad, so it has to be shown again for the
  // second try.
  EXPECT_TRUE(panel.SubmitPin({1, 2, 3, 4}));
  EXPECT_FALSE(panel.isPinPadOpen());
  panel.ShowPinPad({{6, 0, 8, 2}, "Message to user here", true, [&](bool correct) {
                      answers.push_back(correct);
                      if (correct) Ports::debugPanel().Show(true);
                    }});
  EXPECT_TRUE(panel.SubmitPin({6, 0, 8, 2}));
  EXPECT_TRUE(answers.empty()) << "answers come through the main-thread queue";
  // Both answers arrive in this frame, in the order the PINs were submitted. The second one shows
  // the panel from inside its callback, and the true passed to Show is what entryCodeRequired
  // reports.
  Step();
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_TRUE(panel.isVisible() && panel.entryCodeRequired());
  // The visibility event is checked one frame later, because Show was itself called from a queued
  // callback.
  Step();
  EXPECT_EQ(visibility, (std::vector<bool>{true}));
  EXPECT_EQ(panel.panelObject()->name(), "DebugPanel");
  EXPECT_EQ(GameObject::Find("DebugPanel"), panel.panelObject());
}

TEST_F(LocalPortsTest, NoKeyGivenToAPortAppearsOnTheConsoleOrInTheDataFolder) {
  const std::string appKey = "APP-KEY-1f2e3d", apiKey = "API-KEY-9a8b7c", secret = "SECRET-5d4c3b";
  Ports::adMediation().Init(appKey);
  Ports::installAttribution().Initialize({apiKey, secret, true});
  // Gives queued work two frames to write its output, so that a key leaking from a later callback
  // would be found too.
  StepFrames(2);
  // Console text and the contents of all files in the data folder are joined, so one search per
  // key covers both.
  std::string everything;
  for (const ConsoleEntry& entry : console().entries()) everything += entry.ToString() + "\n";
  for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder()))
    if (file.is_regular_file()) everything += ReadFile(file.path());
  for (const std::string& key : {appKey, apiKey, secret}) EXPECT_EQ(everything.find(key), std::string::npos) << key;
  // Shows that the search had something to find: a call with a key was recorded, with the key
  // replaced by its length.
  EXPECT_NE(everything.find("<secret: 14 characters>"), std::string::npos) << everything;
}

TEST_F(LocalPortsTest, PendingCallbacksAreDroppedWhenTheWorldQuits) {
  Ports::adMediation().CreateAd(Ports::AdFormat::Interstitial, "inter-1")->Load();
  Ports::analytics().CheckAndFixDependencies().Forget();
  // One pending entry is the ad load and the other the dependency check. Both count although the
  // test keeps neither the ad nor the task.
  EXPECT_EQ(Ports::PortScheduler::current().pendingCount(), 2);
  Application::Quit();
  Step();
  EXPECT_TRUE(world().hasQuit());
  // The load would not be due for about half a second, so a count of zero after one frame means it
  // was dropped, not delivered.
  EXPECT_EQ(Ports::PortScheduler::current().pendingCount(), 0);
}

// A World with the fakes, which WorldTest supplies unless its configuration is changed.
class FakePortsTest : public Testing::WorldTest {};

TEST_F(FakePortsTest, TheFixtureHandsTheFakesToTheWorldAndTheyRecordWithFrames) {
  EXPECT_EQ(&Ports::analytics(), ports().analytics.get());
  // The script serves the first call only and answers after 2 frames. The second call finds no
  // script and takes the default of one frame, so it finishes before the first.
  ports().analytics->ScriptDependencyCheck(Ports::DependencyStatus::UnavailableMissing, 2);
  Task<Ports::DependencyStatus> check = Ports::analytics().CheckAndFixDependencies();
  Task<Ports::DependencyStatus> second = Ports::analytics().CheckAndFixDependencies();
  Step();
  EXPECT_TRUE(second.IsCompleted()) << "unscripted: the local default, next frame";
  EXPECT_FALSE(check.IsCompleted());
  Step();
  EXPECT_EQ(check.Result(), Ports::DependencyStatus::UnavailableMissing);
  Ports::analytics().LogEvent("MA_Open", {{"app", std::string("Zoo")}, {"count", int64_t{2}}});
  Ports::crashReporting().SetCustomKey("k", "v");
  // Scripts carry a plain integer code, hence the cast. The port turns it back into a
  // ReviewErrorCode inside the result, so the task completes normally and does not fault.
  ports().storeReview->script().Add("RequestReviewFlow",
                                    Ports::ScriptedResult::Fails(static_cast<int32_t>(Ports::ReviewErrorCode::InvalidRequest)));
  Task<Ports::ReviewFlowRequest> review = Ports::storeReview().RequestReviewFlow();
  ports().advertisingId->ScriptAnswer({"id-123", false, ""});
  Task<Ports::AdvertisingIdResult> id = Ports::advertisingId().RequestAdvertisingId();
  Step();
  EXPECT_EQ(review.Result().error, Ports::ReviewErrorCode::InvalidRequest);
  EXPECT_EQ(id.Result().id, "id-123");
  // Calls are logged when made, not when answered, so both checks show frame 0. Only the call that
  // found no script is marked unscripted, and text parameters are quoted while numbers are not.
  EXPECT_EQ(ports().analytics->log().Lines(),
            (Lines{"0 CheckAndFixDependencies()", "0 CheckAndFixDependencies() unscripted", "2 LogEvent(MA_Open, app=\"Zoo\", count=2)"}));
  EXPECT_EQ(ports().crashReporting->log().Lines(), (Lines{"2 SetCustomKey(k, v)"}));
  EXPECT_EQ(ports().storeReview->log().Lines(), (Lines{"2 RequestReviewFlow()"}));
}

TEST_F(FakePortsTest, FakeLogsShowKeysAndPinDigitsOnlyAsTheirLength) {
  Ports::installAttribution().Initialize({"API-KEY-9a8b7c", "SECRET-5d4c3b", true});
  // The false forbids cancelling, which is why CancelPin is refused below.
  Ports::debugPanel().ShowPinPad({{6, 0, 8, 2}, "Enter the PIN", false, nullptr});
  EXPECT_EQ(ports().installAttribution->log().Lines(),
            (Lines{"0 Initialize(apiKey <secret: 14 characters>, secret <secret: 13 characters>, limitedDataSharing true)"}));
  EXPECT_EQ(ports().debugPanel->log().Lines(), (Lines{"0 ShowPinPad(4 digits, Enter the PIN)"}));
  EXPECT_FALSE(ports().debugPanel->CancelPin()) << "the pad does not allow cancelling";
  // Closes the pad at once, without a Step.
  ports().debugPanel->FirePinResult(true);
  EXPECT_FALSE(ports().debugPanel->isPinPadOpen());
}

}  // namespace
}  // namespace Engine
