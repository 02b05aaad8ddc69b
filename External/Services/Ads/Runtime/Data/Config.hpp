#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/Ads/Runtime/AdNetworkType.hpp"
#include "External/Services/Ads/Runtime/AdType.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"

namespace Quillon::Services::Ads::Data {

// The ads configuration: the mediation SDK's app key, the waterfalls' tuning and the two ordered unit
// lists, read from the remote text "AdsPriority". The JSON members are the field names below. A pure
// data record read by the JSON reader, so a value type.
class Config {
 public:
  struct LevelPlay {
    std::string appKey;

    template <class Self, class V>
    static void VisitFields(Self& self, V& v) {
      v("appKey", self.appKey);
    }
  };

  // Shared by both waterfalls; a member the text leaves out keeps its default. Counts and whole seconds.
  struct WaterfallSettings {
    // Declared, so that the record counts as default-constructible inside Config already, before its
    // member defaults are read (clang asks while it reads Config's members).
    WaterfallSettings() {}  // NOLINT(modernize-use-equals-default)

    int32_t maxConcurrentLoadRequests = 1;
    int32_t loadRequestTimeout = 60;
    int32_t penaltyDuration = 10;
    int32_t delayBetweenLoads = 8;
    int32_t maxFallbackDurationAfterFailedShow = 3;

    template <class Self, class V>
    static void VisitFields(Self& self, V& v) {
      v("maxConcurrentLoadRequests", self.maxConcurrentLoadRequests);
      v("loadRequestTimeout", self.loadRequestTimeout);
      v("penaltyDuration", self.penaltyDuration);
      v("delayBetweenLoads", self.delayBetweenLoads);
      v("maxFallbackDurationAfterFailedShow", self.maxFallbackDurationAfterFailedShow);
    }
  };

  // An enumeration member is read from its name or its number.
  struct AdUnit {
    AdNetworkType adNetwork = AdNetworkType::CrossPromo;
    AdType adType = AdType::Interstitial;
    std::string adUnitId;

    template <class Self, class V>
    static void VisitFields(Self& self, V& v) {
      v("adNetwork", self.adNetwork);
      v("adType", self.adType);
      v("adUnitId", self.adUnitId);
    }
  };

  // Present when a unit names LevelPlay (Parse checks it).
  std::optional<LevelPlay> levelPlay;
  // Always present in a parsed configuration.
  std::optional<WaterfallSettings> waterfallSettings;
  // The rewarded waterfall, first entry first; present and not empty in a parsed configuration.
  std::optional<std::vector<AdUnit>> pullRewardedAds;
  // The interstitial waterfall, first entry first; present (maybe empty) in a parsed configuration.
  std::optional<std::vector<AdUnit>> pushAds;
  // Not a member of the document: the text Parse read, for diagnostics.
  std::string DebugJsonText;

  // Some for a document that reads strictly (no member the records lack at any depth, enumeration
  // values in their tables) and passes the checks above (every member present as noted, no negative
  // setting); otherwise None after one error log. Never throws.
  static Functional::Option<Config> Parse(std::string_view jsonText);

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("levelPlay", self.levelPlay);
    v("waterfallSettings", self.waterfallSettings);
    v("pullRewardedAds", self.pullRewardedAds);
    v("pushAds", self.pushAds);
  }
};

}  // namespace Quillon::Services::Ads::Data
