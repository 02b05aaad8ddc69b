/*
 * Checks how configuration reads move from the built-in defaults to the remote values once these
 * are announced through ImplInit. Before that, unreliable and local reads answer from the defaults
 * and remote reads stay pending; afterwards unreliable and remote reads use the remote values,
 * without falling back, and local reads keep to the defaults. Required keys log an error and give
 * a zero value when missing, optional keys give None. The announcement can be made once per world,
 * so its place within a test decides what is being tested.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "External/Services/Bindings/Runtime/ImplInit.hpp"
#include "External/Services/Bindings/Runtime/ImplWithRemote.hpp"
#include "External/Services/Bindings/Runtime/ImplWithoutRemote.hpp"
#include "External/Services/Bindings/Runtime/RemoteConfig.hpp"
#include "External/Services/Bindings/Runtime/RemoteConfigExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "engine/core/Application.hpp"
#include "engine/scenes/Content.hpp"
#include "tests/External/Services/Bindings/Runtime/RemoteConfigTestSupport.hpp"

namespace {

using namespace Quillon::Services::Bindings;
using BindingsTestSupport::FakeFetched;
using BindingsTestSupport::SetDefaults;
using Quillon::Services::Functional::Option;

const RemoteConfigKey kSpecialEvent("SpecialEvent");
const RemoteConfigKey kCanWatchAds("CanWatchAds");
const RemoteConfigKey kSeconds("IAds_SecondsBetweenAds");
// Neither the fixture's defaults nor the announced values contain this key. It exists in both key
// types to compare the logged fallback with the silent None.
const RemoteConfigKey kNope("nope");
const RemoteConfigKeyOptional kNopeOpt("nope");
const RemoteConfigKeyOptional kSecondsOpt("IAds_SecondsBetweenAds");

class RemoteConfigTest : public BindingsTestSupport::DefaultsTest {
 protected:
  // Subscriptions made through the tracker must end before the world goes down.
  void TearDown() override {
    tracker->Dispose();
    DefaultsTest::TearDown();
  }
  // The values differ from the defaults on purpose: SpecialEvent has a new text, CanWatchAds is a
  // string instead of a bool, Same repeats the default 5, Extra has no default, and
  // IAds_SecondsBetweenAds is left out.
  static void Announce() {
    RemoteConfig::ImplInit::Init(std::make_shared<FakeFetched>(std::map<std::string, FakeFetched::Value>{
        {"SpecialEvent", std::string("xmas")}, {"CanWatchAds", std::string("yes")}, {"Same", int64_t{5}},
        {"Extra", int64_t{7}}}));
  }
  // Counts the changes the value pushes.
  template <class A>
  std::shared_ptr<int> Changes(const std::shared_ptr<Fablet::core::reactive::IRxVal<A>>& rx) {
    // The counter is shared with the callback, so it stays valid whichever of the two is released
    // first. Subscribing without the first emit keeps the current value out of the count.
    auto count = std::make_shared<int>(0);
    rx->SubscribeWithoutEmit(tracker, [count](const A&) { ++*count; });
    return count;
  }
  std::shared_ptr<Fablet::core::reactive::DisposableTracker> tracker = Fablet::core::reactive::DisposableTracker::New();
};

TEST_F(RemoteConfigTest, BeforeTheAnnouncementReadsServeTheDefaultsAndRemoteReadsWait) {
  auto config = RemoteConfig::instance();
  EXPECT_EQ(config->string_()->GetUnreliable(kSpecialEvent), "none");
  EXPECT_TRUE(config->bool_()->GetUnreliable(kCanWatchAds));
  EXPECT_EQ(config->long_()->GetLocal(kSeconds), 30);
  EXPECT_EQ(config->long_()->GetUnreliableOpt(kSecondsOpt).unsafeGet(), 30);
  EXPECT_TRUE(config->long_()->GetUnreliableOpt(kNopeOpt).isNone());
  EXPECT_TRUE(config->string_()->GetUnreliableOpt(RemoteConfigKeyOptional("CanWatchAds")).isNone()) << "another kind";
  EXPECT_TRUE(console().entries().empty());

  // A missing required key logs once per read and yields false, 0 or an empty string. The three
  // unreliable reads and the one local read below make the expected four entries.
  ExpectConsoleError("Fetching GetUnreliable for key=nope, but was not found.");
  ExpectConsoleError("Fetching GetLocal for key=nope, but was not found.");
  EXPECT_FALSE(config->bool_()->GetUnreliable(kNope));
  EXPECT_EQ(config->long_()->GetUnreliable(kNope), 0);
  EXPECT_EQ(config->string_()->GetUnreliable(kNope), "");
  EXPECT_EQ(config->string_()->GetLocal(kNope), "");
  EXPECT_EQ(console().Count(Engine::ConsoleLevel::Error), 4);

  Engine::Task<std::string> remote = config->string_()->GetRemote(kSpecialEvent);
  // Passing frames alone must not complete a remote read; it waits for the announcement, however
  // long that takes.
  StepFrames(5);
  EXPECT_FALSE(remote.IsCompleted());
  EXPECT_FALSE(config->initialized().isCompleted());
  EXPECT_FALSE(config->remoteFetched().isCompleted());
}

TEST_F(RemoteConfigTest, AfterTheAnnouncementReadsAnswerFromTheRemoteValuesWithoutFallback) {
  auto config = RemoteConfig::instance();
  // This read starts before the announcement and so has to wait, unlike the remote reads further
  // down, which finish within the call.
  Engine::Task<std::string> waiting = config->string_()->GetRemote(kSpecialEvent);
  auto fetched1 = config->remoteFetched();
  auto fetched2 = config->remoteFetched();
  EXPECT_NE(fetched1.unsafeGetHeapFuture(), fetched2.unsafeGetHeapFuture()) << "each read is a new future";

  Announce();
  EXPECT_TRUE(fetched1.isCompleted() && fetched2.isCompleted());
  // The outer Option says that the future has completed, the inner one that remote values exist.
  EXPECT_TRUE(fetched1.value().unsafeGet().isSome());
  EXPECT_TRUE(config->initialized().isCompleted());
  EXPECT_FALSE(waiting.IsCompleted()) << "a waiting read completes at its next poll";
  Step();
  EXPECT_EQ(waiting.Result(), "xmas");

  EXPECT_EQ(config->string_()->GetUnreliable(kSpecialEvent), "xmas");
  EXPECT_EQ(config->string_()->GetLocal(kSpecialEvent), "none") << "local reads ignore the remote values";
  EXPECT_TRUE(config->bool_()->GetUnreliableOpt(RemoteConfigKeyOptional("CanWatchAds")).isNone())
      << "a server value of another kind is None, not the default";
  EXPECT_TRUE(config->long_()->GetUnreliableOpt(kSecondsOpt).isNone()) << "no fallback to the defaults";
  Engine::Task<Option<int64_t>> atOnce = config->long_()->GetRemoteOpt(RemoteConfigKeyOptional("Extra"));
  ASSERT_TRUE(atOnce.IsCompleted()) << "a read after the announcement completes in the call";
  EXPECT_EQ(atOnce.Result().unsafeGet(), 7);

  // The default for this key is 30, but the remote values lack it, so the read logs and gives 0.
  ExpectConsoleError("Fetching GetRemote for key=IAds_SecondsBetweenAds, but was not found.");
  EXPECT_EQ(config->long_()->GetRemote(kSeconds).Result(), 0);

  EXPECT_THROW(Announce(), std::exception) << "the announcement happens once";
}

TEST_F(RemoteConfigTest, AnObjectMadeAfterTheAnnouncementStartsRemoteAndEachWorldStartsUnannounced) {
  Announce();
  // Built directly instead of through instance(), to show that a late object picks up the finished
  // announcement by itself.
  RemoteConfig::ImplWithRemote late;
  EXPECT_TRUE(late.initialized().isCompleted());
  EXPECT_EQ(late.string_()->GetUnreliable(kSpecialEvent), "xmas");
  Relaunch();
  // The relaunched world needs its own defaults before the first instance() call, which loads
  // them.
  SetDefaults(R"({"m_Data":[{"Key":"SpecialEvent","Type":2,"StringValue":"none"}]})");
  EXPECT_FALSE(RemoteConfig::ImplInit::instance().isCompleted());
  EXPECT_EQ(RemoteConfig::instance()->string_()->GetUnreliable(kSpecialEvent), "none");
}

TEST_F(RemoteConfigTest, ARemoteReadThatRaisesIsLoggedAndGivesNone) {
  auto config = RemoteConfig::instance();
  Announce();
  ExpectConsoleError("Remote config throws not present or is not bool type. System.FormatException: not readable");
  // The exception is caught inside the read, so the caller sees None and one log entry, not a
  // failed task.
  Engine::Task<Option<bool>> read = config->bool_()->GetRemoteOpt(RemoteConfigKeyOptional("throws"));
  EXPECT_TRUE(read.Result().isNone());
}

TEST_F(RemoteConfigTest, ReactiveValuesSwitchOnceToTheRemoteValue) {
  auto config = RemoteConfig::instance();
  // All of these are created before the announcement, so they start from the defaults. Extra has
  // no default: the optional form starts as None, and the form with a fallback starts at -1.
  auto event = config->string_()->GetReactive(kSpecialEvent);
  auto same = config->long_()->GetReactive(RemoteConfigKey("Same"));
  auto optional = config->long_()->GetReactive(RemoteConfigKeyOptional("Extra"));
  auto viaExts = RemoteConfigExts::ToReactiveConfig(*config->string_(), kSpecialEvent);
  auto viaExtsOpt = RemoteConfigExts::ToReactiveConfig(*config->long_(), RemoteConfigKeyOptional("Extra"), int64_t{-1});
  auto eventChanges = Changes(event);
  auto sameChanges = Changes(same);
  EXPECT_EQ(event->value(), "none");
  EXPECT_EQ(same->value(), 5);
  EXPECT_TRUE(optional->value().isNone());
  EXPECT_EQ(viaExts->value(), "none");
  EXPECT_EQ(viaExtsOpt->value(), -1);

  Announce();
  // The change arrives through waiting remote reads, which need frames to notice the announcement.
  StepFrames(2);
  EXPECT_EQ(event->value(), "xmas");
  EXPECT_EQ(*eventChanges, 1);
  EXPECT_EQ(*sameChanges, 0) << "a remote value equal to the default is no change";
  EXPECT_EQ(optional->value().unsafeGet(), 7);
  EXPECT_EQ(viaExts->value(), "xmas");
  EXPECT_EQ(viaExtsOpt->value(), 7);
}

TEST_F(RemoteConfigTest, AReactiveReadOfAMissingKeyAfterTheAnnouncementLogsTheRemoteReadFirst) {
  auto config = RemoteConfig::instance();
  Announce();
  ExpectConsoleError("Fetching GetRemote for key=nope");
  ExpectConsoleError("Fetching GetUnreliable for key=nope");
  // With the announcement already made, the remote read finishes inside this call and logs before
  // the starting value is read. That is why one missing key leaves two entries, in this order.
  auto rx = config->bool_()->GetReactive(kNope);
  EXPECT_FALSE(rx->value());
  auto entries = console().entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].message, "Fetching GetRemote for key=nope, but was not found.");
  EXPECT_EQ(entries[1].message, "Fetching GetUnreliable for key=nope, but was not found.");
}

TEST_F(RemoteConfigTest, PlayModeKeepsOneObjectAndEditModeBuildsANewOneEachTime) {
  EXPECT_EQ(RemoteConfig::instance(), RemoteConfig::instance());
  Engine::Application::SetEditMode(true);
  EXPECT_NE(RemoteConfig::instance(), RemoteConfig::instance());
  // Play mode is restored so that the shutdown does not run in edit mode.
  Engine::Application::SetEditMode(false);
}

TEST_F(RemoteConfigTest, BrokenDefaultsFailEveryAccessUntilTheyAreMended) {
  // Type 9 is no known kind, so loading the defaults raises before an object can be kept. The
  // second access therefore loads again and logs again, which gives two exception entries.
  SetDefaults(R"({"m_Data":[{"Key":"A","Type":9}]})");
  ExpectConsoleError("System.ArgumentOutOfRangeException");
  EXPECT_THROW(RemoteConfig::instance(), Support::ArgumentOutOfRangeException);
  EXPECT_THROW(RemoteConfig::instance(), Support::ArgumentOutOfRangeException) << "nothing was kept";
  EXPECT_EQ(console().Count(Engine::ConsoleLevel::Exception), 2);
}

TEST_F(RemoteConfigTest, WithoutRemoteEverythingIsAnsweredAtOnceFromTheDefaults) {
  RemoteConfig::ImplWithoutRemote local;
  EXPECT_TRUE(local.initialized().isCompleted());
  ASSERT_TRUE(local.remoteFetched().isCompleted());
  // The future is complete at once, but its inner None says that there are no remote values and
  // never will be for this object.
  EXPECT_TRUE(local.remoteFetched().value().unsafeGet().isNone());
  Engine::Task<std::string> remote = local.string_()->GetRemote(kSpecialEvent);
  ASSERT_TRUE(remote.IsCompleted());
  EXPECT_EQ(remote.Result(), "none");
  // Announcing now must not reach this object: the event stays "none" and does not become "xmas".
  Announce();
  EXPECT_EQ(local.string_()->GetUnreliable(kSpecialEvent), "none");
  EXPECT_EQ(local.GetLong("IAds_SecondsBetweenAds").unsafeGet(), 30);
}

using ShippedDefaultsTest = Engine::Testing::WorldTest;

// Runs on the plain world fixture, since DefaultsTest would put its own defaults in place of the
// shipped content.
TEST_F(ShippedDefaultsTest, TheContentHoldsADefaultOfTheRightKindForEveryRequiredKey) {
  // The folder must be set before instance(), which reads the defaults when it builds the object.
  Engine::Content::current().SetFolder("content");
  auto config = RemoteConfig::instance();
  EXPECT_NE(config->string_()->GetLocal(RemoteConfigKey("AdsPriority")).find("pullRewardedAds"), std::string::npos);
  EXPECT_TRUE(config->bool_()->GetLocal(RemoteConfigKey("CanWatchAds")));
  // A missing or wrongly typed long reads as 0, so requiring more than 0 also proves that the
  // entry exists.
  for (const char* key : {"IAds_LevelsChangedBeforeShow", "IAds_SecondsBetweenAds", "IAds_PeriodInterstitialCount",
                          "IAds_PeriodInterstitialDurationMinutes"})
    EXPECT_GT(config->long_()->GetLocal(RemoteConfigKey(key)), 0) << key;
  EXPECT_EQ(config->string_()->GetLocal(kSpecialEvent), "none");
  // Catches required keys that fell back to a zero value, as each such read logs an error.
  EXPECT_EQ(console().Count(Engine::ConsoleLevel::Error), 0);
}

}  // namespace
