/*
 * Starts the mediation SDK, tracks whether it came up, and makes ad units that share one reporter.
 * New constructs the network and then calls Start, which subscribes to the SDK's events, passes on
 * the privacy settings and calls Init. Success sets isInitialized_; failure schedules another
 * Init, whose answer comes back through the same handlers. Impressions travel separately, from the
 * SDK's event straight to the reporter.
 */
#include "External/Services/Ads/Runtime/AdsManager/LevelPlay/LevelPlayAN.hpp"

#include <array>
#include <map>
#include <utility>

#include "External/Services/Ads/Runtime/AdsManager/LevelPlay/LevelPlayAN.Interstitial.hpp"
#include "External/Services/Ads/Runtime/AdsManager/LevelPlay/LevelPlayAN.Rewarded.hpp"
#include "External/Services/Bindings/Runtime/Analytics.AdImpression.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/ASync.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/ports/Ports.hpp"
#include "support/Delegate.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace Quillon::Services::Ads {

namespace {

using Engine::Ports::AdError;
using Engine::Ports::AdInfo;
using Engine::Ports::ImpressionData;

// Every mediated network is told the app is child-directed.
std::array<std::pair<std::string_view, std::string_view>, 12> ChildDirectedMetaData() {
  // The array size is part of the return type: one more pair needs a larger count, and with fewer
  // pairs the rest would be empty strings that Start still passes to SetMetaData.
  return {{{"is_deviceid_optout", "true"},
           {"do_not_sell", "true"},
           {"is_child_directed", "true"},
           {"AdMob_TFCD", "true"},
           {"AdMob_TFUA", "true"},
           {"AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_G"},
           {"Google_Family_Self_Certified_SDKS", "true"},
           {"DT_IsChild", "true"},
           {"DT_COPPA", "true"},
           {"Mintegral_COPPA", "true"},
           {LevelPlayAN::ENGINE_ADS_COPPA_KEY, "true"},
           {"Vungle_coppa", "true"}}};
}

// Start and the retry dereference config_.levelPlay without a check of their own, so they rely on
// this one.
const Data::Config& Checked(const Data::Config& config) {
  if (!config.levelPlay) throw Support::ArgumentException("The configuration has no levelPlay settings.", "config");
  return config;
}

}  // namespace

std::shared_ptr<LevelPlayAN> LevelPlayAN::New(Data::Config config, std::shared_ptr<AdEventsReporter> adEventsReporter) {
  // The constructor is private, which rules out std::make_shared. Start has to wait until the
  // shared_ptr owns the object, because weak_from_this is still empty inside the constructor and
  // no handler could then reach the network.
  std::shared_ptr<LevelPlayAN> network(new LevelPlayAN(std::move(config), std::move(adEventsReporter)));
  network->Start();
  return network;
}

LevelPlayAN::LevelPlayAN(Data::Config config, std::shared_ptr<AdEventsReporter> adEventsReporter)
    : config_(Checked(config)), adEventsReporter_(std::move(adEventsReporter)) {
  // Tests the member, since the parameter has been moved from.
  if (!adEventsReporter_) throw Support::ArgumentNullException("adEventsReporter");
  Log::Info("LevelPlayAN: Initializing LevelPlay");
}

void LevelPlayAN::Start() {
  Engine::Ports::IAdMediation& sdk = Engine::Ports::adMediation();
  std::weak_ptr<LevelPlayAN> weak = weak_from_this();
  sdk.impressionData().Add(Support::Delegate<void(const ImpressionData&)>([weak](const ImpressionData& data) {
    if (auto self = weak.lock()) self->OnImpressionData(data);
  }));
  // The privacy settings are passed before Init, so the SDK already has them when it starts.
  for (const auto& [key, value] : ChildDirectedMetaData()) sdk.SetMetaData(key, value);
  sdk.SetCcpa(true);
  sdk.SetCoppa(true);
  sdk.SetNetworkConsents({});
  sdk.SetConsent(false);
  // Attached before Init so that an early answer is not missed, and attached just once: a retry
  // calls Init alone, so one answer never runs a handler twice.
  sdk.initSucceeded().Add(Support::Delegate<void()>([weak] {
    if (auto self = weak.lock()) self->OnInitSuccess();
  }));
  sdk.initFailed().Add(Support::Delegate<void(const AdError&)>([weak](const AdError& error) {
    if (auto self = weak.lock()) self->OnInitFailed(error);
  }));
  sdk.Init(config_.levelPlay->appKey);
}

void LevelPlayAN::OnInitSuccess() {
  Log("OnInitSuccess", LogT::Info);
  isInitialized_ = true;
}

void LevelPlayAN::OnInitFailed(const AdError& error) {
  Log(Support::Format("{0}: {1}", "OnInitFailed", error), LogT::Error);
  std::weak_ptr<LevelPlayAN> weak = weak_from_this();
  // Each failure schedules one retry, and a retry that fails comes back here, which makes the
  // loop. With failures that answer at once, the attempts fall at 0, 60 and 120 s of scaled time.
  Fablet::core::concurrent::ASync::WithDelay(
      static_cast<float>(RETRY_INITIALIZATION_SECONDS),
      [weak] {
        auto self = weak.lock();
        // During the delay the network may have been destroyed or a start may have succeeded;
        // either one ends the retries.
        if (!self || self->isInitialized_) return;
        Log("Retrying LevelPlay initialization", LogT::Info);
        Engine::Ports::adMediation().Init(self->config_.levelPlay->appKey);
      },
      {}, Fablet::core::concurrent::TimeScale::Scaled);
}

void LevelPlayAN::OnImpressionData(const ImpressionData& data) {
  Log::Debug(Support::Format("{0}: ImpressionDataReadyEvent {1}.", "LevelPlayAN", data));
  // An impression without revenue is reported with 0 rather than dropped. The currency is fixed as
  // USD.
  adEventsReporter_->ReportAdImpression(Bindings::Analytics::AdImpression(
      "IronSource", data.adNetwork, data.adFormat, data.adUnitId, "USD", data.revenue.value_or(0)));
}

// In this class a plain Log(...) means this function, while Log::Info still finds the logger,
// because name lookup before :: ignores functions. The message "OnInitSuccess" is written as
// "LevelPlayAN: [OnInitSuccess]".
void LevelPlayAN::Log(std::string_view message, ::LogT level) {
  Log::LogT("LevelPlayAN: [" + std::string(message) + "]", level);
}

// Does not look at isInitialized_, so a unit can be created before the SDK has started.
std::shared_ptr<IRewardedAd> LevelPlayAN::CreateRewardedAdUnit(const std::string& adUnitId) {
  return std::make_shared<Rewarded>(adUnitId, adEventsReporter_);
}

std::shared_ptr<IInterstitialAd> LevelPlayAN::CreateInterstitialAdUnit(const std::string& adUnitId) {
  return std::make_shared<Interstitial>(adUnitId, adEventsReporter_);
}

}  // namespace Quillon::Services::Ads
