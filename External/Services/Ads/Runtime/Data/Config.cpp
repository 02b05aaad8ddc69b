/*
 * Turns the JSON text into a checked Config or None. Parse first reads the text strictly, then has
 * FaultOf look for missing sections and negative settings, and last requires a rewarded unit. The
 * first fault found ends the work with one error log. Callers can therefore dereference the
 * waterfall settings and both unit lists of a parsed configuration without testing them.
 */
#include "External/Services/Ads/Runtime/Data/Config.hpp"

#include <exception>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/json/Json.hpp"
#include "support/Format.hpp"

namespace Quillon::Services::Ads::Data {

namespace {

using Functional::None;
using Functional::Option;

// An absent list names nothing. This matters for pullRewardedAds, whose presence Parse checks only
// after FaultOf has run.
bool NamesLevelPlay(const std::optional<std::vector<Config::AdUnit>>& units) {
  if (!units) return false;
  for (const Config::AdUnit& unit : *units)
    if (unit.adNetwork == AdNetworkType::LevelPlay) return true;
  return false;
}

// Negative times would strand an ad instance in its waits, a negative cap would stop all loading.
Option<std::string> NegativeSettingIn(const Config::WaterfallSettings& settings) {
  struct Named {
    std::string_view name;
    int32_t value;
  };
  const Named members[] = {{"maxConcurrentLoadRequests", settings.maxConcurrentLoadRequests},
                           {"loadRequestTimeout", settings.loadRequestTimeout},
                           {"penaltyDuration", settings.penaltyDuration},
                           {"delayBetweenLoads", settings.delayBetweenLoads},
                           {"maxFallbackDurationAfterFailedShow", settings.maxFallbackDurationAfterFailedShow}};
  // Reports just the first negative member in table order; zero passes. A penaltyDuration of -1
  // gives "waterfallSettings.penaltyDuration is negative (-1)".
  for (const Named& member : members)
    if (member.value < 0)
      return Option<>::Some(Support::Format("waterfallSettings.{0} is negative ({1})", member.name, member.value));
  return None::_;
}

// What the rest of the ad system expects of a read document, beyond what the reader checks.
Option<std::string> FaultOf(const Config& config) {
  if (!config.waterfallSettings) return Option<>::Some(std::string("waterfallSettings is missing"));
  if (!config.pushAds) return Option<>::Some(std::string("pushAds is missing"));
  // The dereference relies on the presence check above, so that check has to stay first.
  if (auto negative = NegativeSettingIn(*config.waterfallSettings)) return negative;
  // A configuration whose units are all CrossPromo passes without a levelPlay section.
  if (!config.levelPlay && (NamesLevelPlay(config.pullRewardedAds) || NamesLevelPlay(config.pushAds)))
    return Option<>::Some(std::string("levelPlay is missing while a unit names LevelPlay"));
  return None::_;
}

void LogParseError(std::string_view error, std::string_view jsonText) {
  Log::Error(Support::Format("Exception while parsing config: {0}. Json: {1}", error, jsonText));
}

}  // namespace

Option<Config> Config::Parse(std::string_view jsonText) {
  Config config;
  // The reader reports bad text by throwing; the exception is turned into a log and None here, so
  // callers need no handler.
  try {
    config = Engine::Json::ParseAs<Config>(jsonText, Engine::Json::ReadMode::Strict);
  } catch (const std::exception& e) {
    LogParseError(e.what(), jsonText);
    return None::_;
  }
  if (auto fault = FaultOf(config)) {
    LogParseError(fault.unsafeGet(), jsonText);
    return None::_;
  }
  // Only the rewarded list must have an entry; an empty pushAds is accepted.
  if (!config.pullRewardedAds || config.pullRewardedAds->empty()) {
    Log::Error("Rewarded ads configuration arrays can not be empty!");
    return None::_;
  }
  // Set by hand because VisitFields leaves it out, and copied because the view's text may not
  // outlive this call.
  config.DebugJsonText = std::string(jsonText);
  return Option<>::Some(std::move(config));
}

}  // namespace Quillon::Services::Ads::Data
