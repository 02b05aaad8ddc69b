// Fuzz target: the ads configuration, the remote text "AdsPriority", as Config::Parse reads it. Every
// input either parses into a configuration the ad system can run on or is refused with a logged error;
// nothing is ever thrown.
#include <cstddef>
#include <cstdint>
#include <string>

#include "External/Services/Ads/Runtime/Data/Config.hpp"
#include "engine/context/ScopedContext.hpp"
#include "fuzz/FuzzSupport.hpp"

namespace {

using Quillon::Services::Ads::AdNetworkType;
using Quillon::Services::Ads::Data::Config;

bool NamesLevelPlay(const std::vector<Config::AdUnit>& units) {
  for (const Config::AdUnit& unit : units)
    if (unit.adNetwork == AdNetworkType::LevelPlay) return true;
  return false;
}

void RequireRunnable(const Config& config, const std::string& text) {
  Fuzz::Require(config.DebugJsonText == text, "a configuration keeps its own text");
  Fuzz::Require(config.waterfallSettings.has_value() && config.pushAds.has_value(), "the required members are there");
  Fuzz::Require(config.pullRewardedAds.has_value() && !config.pullRewardedAds->empty(), "rewarded units are there");
  const Config::WaterfallSettings& s = *config.waterfallSettings;
  Fuzz::Require(s.maxConcurrentLoadRequests >= 0 && s.loadRequestTimeout >= 0 && s.penaltyDuration >= 0 &&
                    s.delayBetweenLoads >= 0 && s.maxFallbackDurationAfterFailedShow >= 0,
                "no setting is negative");
  for (const auto* units : {&*config.pullRewardedAds, &*config.pushAds})
    for (const Config::AdUnit& unit : *units)
      Fuzz::Require(Support::IsDefined(unit.adNetwork) && Support::IsDefined(unit.adType), "enumerations are in table");
  Fuzz::Require(
      config.levelPlay.has_value() || !(NamesLevelPlay(*config.pullRewardedAds) || NamesLevelPlay(*config.pushAds)),
      "a LevelPlay unit comes with its settings");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::SilenceConsole();
  static Engine::ScopedContext context;  // the log's events are per engine context
  const std::string text(Fuzz::Text(data, size));
  auto parsed = Config::Parse(text);
  if (parsed) RequireRunnable(parsed.unsafeGet(), text);
  return 0;
}
