/*
 * Checks the parser that turns the ads configuration text into records, or into None with one
 * console error. Accepted documents are compared field by field, including defaults for settings
 * left out and enum values given as names or numbers. Refused ones go through a table in which
 * each text breaks a rule, and the error must name the offending path and quote the text. The
 * helper in the fixture ties the two halves of a refusal together: the empty result and the single
 * error.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "External/Services/Ads/Runtime/Data/Config.hpp"
#include "engine/console/ConsoleEntry.hpp"
#include "engine/console/ConsoleLevel.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

namespace Ads = Quillon::Services::Ads;
using Ads::Data::Config;

class ConfigTest : public Engine::Testing::WorldTest {
 protected:
  // Parses a text that must be refused: None and exactly one new error; gives its message.
  std::string Refused(const std::string& json) {
    // Errors from earlier documents stay in the console, so counting starts at the entry that
    // comes next. Without this mark the second broken document of a test would already seem to
    // give two errors.
    const size_t before = console().entries().size();
    EXPECT_TRUE(Config::Parse(json).isNone()) << json;
    std::vector<Engine::ConsoleEntry> entries = console().entries();
    std::vector<std::string> errors;
    for (size_t i = before; i < entries.size(); ++i)
      if (entries[i].level == Engine::ConsoleLevel::Error) errors.push_back(entries[i].message);
    // EXPECT and not ASSERT, since a gtest ASSERT can only be used in a function that returns
    // void. The next line therefore still has to cope with an empty list.
    EXPECT_EQ(errors.size(), 1u) << json;
    return errors.empty() ? std::string() : errors.front();
  }
};

// Mixes enum names and numbers on purpose and sets just two of the waterfall values, so that one
// document covers both spellings and the filling in of defaults.
constexpr const char* kLevelPlayDocument = R"({
  "levelPlay": {"appKey": "key-1"},
  "waterfallSettings": {"maxConcurrentLoadRequests": 2, "penaltyDuration": 20},
  "pullRewardedAds": [{"adNetwork": "LevelPlay", "adType": "Rewarded", "adUnitId": "r1"},
                      {"adNetwork": 0, "adType": 0, "adUnitId": "cp"}],
  "pushAds": [{"adNetwork": 4, "adType": "Interstitial", "adUnitId": "a1b2c3"}]
})";

TEST_F(ConfigTest, ADocumentReadsIntoItsRecordsAndKeepsItsText) {
  Config config = Config::Parse(kLevelPlayDocument).GetOrThrow("parses");
  ASSERT_TRUE(config.levelPlay);
  EXPECT_EQ(config.levelPlay->appKey, "key-1");
  const Config::WaterfallSettings& settings = *config.waterfallSettings;
  EXPECT_EQ(settings.maxConcurrentLoadRequests, 2);
  // Not set in the document, so the default of 60 shows through between two values that were set.
  EXPECT_EQ(settings.loadRequestTimeout, 60);
  EXPECT_EQ(settings.penaltyDuration, 20);
  ASSERT_EQ(config.pullRewardedAds->size(), 2u);
  EXPECT_EQ((*config.pullRewardedAds)[0].adNetwork, Ads::AdNetworkType::LevelPlay);
  EXPECT_EQ((*config.pullRewardedAds)[0].adType, Ads::AdType::Rewarded);
  // The number 0 reads as CrossPromo for a network and as Interstitial for a type.
  EXPECT_EQ((*config.pullRewardedAds)[1].adNetwork, Ads::AdNetworkType::CrossPromo);
  EXPECT_EQ((*config.pullRewardedAds)[1].adType, Ads::AdType::Interstitial);
  ASSERT_EQ(config.pushAds->size(), 1u);
  EXPECT_EQ((*config.pushAds)[0].adNetwork, Ads::AdNetworkType::LevelPlay);  // 4 reads as "LevelPlay" does
  EXPECT_EQ((*config.pushAds)[0].adUnitId, "a1b2c3");
  // The text is kept character for character, line breaks and spacing included, and not written
  // anew from the records.
  EXPECT_EQ(config.DebugJsonText, kLevelPlayDocument);
  EXPECT_EQ(console().Count(Engine::ConsoleLevel::Error), 0);
}

// The levelPlay block may be absent here because no unit names LevelPlay. An empty pushAds list
// passes, while an empty pullRewardedAds list is refused, as the table of broken documents shows.
TEST_F(ConfigTest, AnEmptySettingsObjectKeepsEveryDefaultAndAnEmptyPushListIsAllowed) {
  Config config = Config::Parse(R"({"waterfallSettings": {}, "pullRewardedAds": [{"adNetwork": "CrossPromo",
      "adType": "Interstitial", "adUnitId": "cp"}], "pushAds": []})")
                      .GetOrThrow("parses");
  const Config::WaterfallSettings& settings = *config.waterfallSettings;
  EXPECT_EQ(
      std::vector<int32_t>({settings.maxConcurrentLoadRequests, settings.loadRequestTimeout, settings.penaltyDuration,
                            settings.delayBetweenLoads, settings.maxFallbackDurationAfterFailedShow}),
      std::vector<int32_t>({1, 60, 10, 8, 3}));
  EXPECT_TRUE(config.pushAds->empty());
  EXPECT_FALSE(config.levelPlay);
}

TEST_F(ConfigTest, TheBuiltInDefaultDocumentParses) {
  std::ifstream file("content/Resources/Builder-Generated/AdsPriority.json");
  std::stringstream text;
  text << file.rdbuf();
  // The path is relative to the working directory. If the file cannot be opened, nothing is
  // inserted and the text stays empty, so this check reports a missing file before the parser is
  // blamed for it.
  ASSERT_FALSE(text.str().empty());
  EXPECT_TRUE(Config::Parse(text.str()).isSome());
}

TEST_F(ConfigTest, EveryBrokenDocumentIsNoneWithOneErrorThatQuotesIt) {
  // Valid building blocks for the table below. A case changes or drops one of them and keeps the
  // others, so that its error can come from the intended fault alone.
  const std::string units = R"("pullRewardedAds": [{"adNetwork": "CrossPromo", "adType": 0, "adUnitId": "cp"}])";
  const std::string push = R"("pushAds": [])";
  const std::string settings = R"("waterfallSettings": {})";
  struct Case {
    std::string json;
    std::string fragment;
  };
  // The fragment is the path of the fault, with list positions counted from 0, or the wording of a
  // rule. A null section counts as missing, an unknown key is refused at any of the three depths
  // tried, and 1.5 is not accepted for a whole number. The LevelPlay case is well formed in itself
  // and fails because a unit needs the absent levelPlay block.
  const std::vector<Case> cases = {
      {"", "Exception while parsing config: "},
      {"{", "Exception while parsing config: "},
      {"[]", "Exception while parsing config: "},
      {"{" + settings + "," + units + "," + push + R"(, "extra": 1})", "extra"},
      {"{" + settings + "," + push +
           R"(, "pullRewardedAds": [{"adNetwork": 0, "adType": 0, "adUnitId": "cp", "x": 2}]})",
       "pullRewardedAds[0].x"},
      {R"({"waterfallSettings": {"delay": 1},)" + units + "," + push + "}", "waterfallSettings.delay"},
      {"{" + settings + "," + push +
           R"(, "pullRewardedAds": [{"adNetwork": "Nowhere", "adType": 0, "adUnitId": "cp"}]})",
       "pullRewardedAds[0].adNetwork"},
      {"{" + settings + "," + units + R"(, "pushAds": [{"adNetwork": 7, "adType": 0, "adUnitId": "cp"}]})",
       "pushAds[0].adNetwork"},
      {"{" + settings + "," + units + R"(, "pushAds": [{"adNetwork": 0, "adType": 2, "adUnitId": "cp"}]})",
       "pushAds[0].adType"},
      {R"({"waterfallSettings": {"penaltyDuration": -1},)" + units + "," + push + "}",
       "waterfallSettings.penaltyDuration is negative (-1)"},
      {R"({"waterfallSettings": {"maxFallbackDurationAfterFailedShow": 1.5},)" + units + "," + push + "}",
       "waterfallSettings.maxFallbackDurationAfterFailedShow"},
      {"{" + units + "," + push + "}", "waterfallSettings is missing"},
      {R"({"waterfallSettings": null,)" + units + "," + push + "}", "waterfallSettings is missing"},
      {"{" + settings + "," + units + "}", "pushAds is missing"},
      {"{" + settings + "," + units + R"(, "pushAds": [{"adNetwork": "LevelPlay", "adType": 0, "adUnitId": "a"}]})",
       "levelPlay is missing while a unit names LevelPlay"},
      {"{" + settings + "," + push + R"(, "pullRewardedAds": []})",
       "Rewarded ads configuration arrays can not be empty!"},
      {"{" + settings + "," + push + "}", "Rewarded ads configuration arrays can not be empty!"},
  };
  for (const Case& c : cases) {
    ExpectConsoleError(c.fragment);
    const std::string error = Refused(c.json);
    EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    // The two cases about rewarded units are not held to the prefix and the quoted text. For the
    // others the whole text must close the message: the document "{" has to end it with ". Json:
    // {".
    if (c.fragment.starts_with("Rewarded")) continue;
    EXPECT_TRUE(error.starts_with("Exception while parsing config: ")) << error;
    EXPECT_TRUE(error.ends_with(". Json: " + c.json)) << error;
  }
}

}  // namespace
