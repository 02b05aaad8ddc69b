/*
 * Presses the quality-control buttons of the developer console and compares the message each check
 * shows. The buttons appear one frame after they are requested. The advertising-id check reads a
 * scripted port answer, while the configuration check reads the text passed to Announce, so each
 * test sets that input before pressing.
 */
#include "External/Services/Ads/Runtime/AdsManager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ports/FakeAdvertisingId.hpp"
#include "tests/External/Services/Ads/Runtime/AdsManagerTesting.hpp"

namespace {

using Quillon::Services::Ads::AdsManager;

constexpr const char* kQualityControl = "QUALITY CONTROL";
constexpr const char* kAdIdCheck = "AD_ID implementation";
constexpr const char* kConfigCheck = "Validate ads RemoteConfig";
constexpr const char* kBlockedId = "00000000-0000-0000-0000-000000000000";

class ValidationButtonsTest : public AdsTesting::AdsConsoleTest {
 protected:
  void SetUp() override {
    AdsConsoleTest::SetUp();
    Defaults(R"({"waterfallSettings": {}, "pushAds": [],
      "pullRewardedAds": [{"adNetwork": "CrossPromo", "adType": "Interstitial", "adUnitId": "cp-r"}]})");
  }
  // Presses the check and steps until its message is up.
  Message Check(const char* title) {
    // A check is done when the shown message differs from the earlier one. Two equal messages in a
    // row would look like no answer and use up the 20 frames.
    const Message before = Shown();
    Press(kQualityControl, title);
    StepUntil([&] { return !(Shown() == before); }, 20, "the check's message");
    return Shown();
  }
};

TEST_F(ValidationButtonsTest, TheButtonsAreAddedAtTheNextFrame) {
  AdsManager::AddValidationButtons().Forget();
  // The request alone adds nothing; the buttons exist after the following Step, so other tests
  // step before they press.
  EXPECT_TRUE(Buttons(kQualityControl).empty());
  Step();
  EXPECT_EQ(Buttons(kQualityControl), (std::vector<std::string>{kAdIdCheck, kConfigCheck}));
}

TEST_F(ValidationButtonsTest, TheAdvertisingIdCheckWantsTrackingUnlimitedAndTheIdBlocked) {
  struct Case {
    Engine::Ports::AdvertisingIdResult answer;
    Message message;
  };
  // The second case pairs the blocked id with limited tracking and still fails on tracking, which
  // shows that the tracking flag is judged before the id. The last case has an error text, which
  // is reported as an exception.
  const std::vector<Case> cases = {
      {{"", true, ""}, Expected("Fail", "Disable limit tracking in Android settings!", Style::Error)},
      {{kBlockedId, true, ""}, Expected("Fail", "Disable limit tracking in Android settings!", Style::Error)},
      {{"38400000-8cf0-11bd-b23e-10b96e40000d", false, ""},
       Expected("Fail", "AD ID is not blocked, contact developers to fix it!", Style::Error)},
      {{kBlockedId, false, ""}, Expected("Success!", "AD ID is blocked correctly.", Style::Success)},
      {{"", false, "Google Play services are missing"},
       Expected("Fail", "Exception: System.Exception: Google Play services are missing", Style::Error)},
  };
  ExpectConsoleError("Google Play services are missing");
  AdsManager::Initialize(nullptr);
  Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.description);
    ports().advertisingId->ScriptAnswer(c.answer);
    // Another message first, so that each check's own message is seen.
    Quillon::Services::DevConsole::DevConsole::Instance()->ShowMessage("", "", Style::Default);
    EXPECT_EQ(Check(kAdIdCheck), c.message);
  }
  // One request per press, so no answer is reused from an earlier check.
  EXPECT_EQ(ports().advertisingId->log().Count("RequestAdvertisingId"), static_cast<int32_t>(cases.size()));
  EXPECT_FALSE(console().Contains(Engine::ConsoleLevel::Log, "38400000")) << "the id is never logged";
}

TEST_F(ValidationButtonsTest, TheConfigurationCheckNeedsTheFetchAndParsesTheRemoteText) {
  AdsManager::AddValidationButtons().Forget();
  Step();
  // Before any announcement the check reports the missing fetch; after it, the same button
  // succeeds without being added again.
  EXPECT_EQ(Check(kConfigCheck),
            Expected("Fail", "Remote config not yet fetched. Check internet connection.", Style::Error));
  const std::string remote = R"({"waterfallSettings": {}, "pushAds": [],
    "pullRewardedAds": [{"adNetwork": "CrossPromo", "adType": "Rewarded", "adUnitId": "cp-r"}]})";
  Announce({{"AdsPriority", remote}});
  EXPECT_EQ(Check(kConfigCheck), Expected("Success!", "Remote ads config could be parsed.", Style::Success));
}

TEST_F(ValidationButtonsTest, ARemoteTextThatDoesNotParseIsShownToTheTester) {
  ExpectConsoleError("Exception while parsing config: ");
  AdsManager::AddValidationButtons().Forget();
  // Valid JSON of the wrong shape: a number where a list belongs. The message repeats the raw
  // text, so the expected string must match it character for character.
  Announce({{"AdsPriority", std::string(R"({"pushAds": 3})")}});
  Step();
  EXPECT_EQ(Check(kConfigCheck),
            Expected("Fail", R"(Remote config could not be parsed. Fix remote configuration! Config: {"pushAds": 3})",
                     Style::Error));
}

}  // namespace
