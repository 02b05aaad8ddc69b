#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "External/Services/Ads/Runtime/AdEventsReporter.hpp"
#include "External/Services/Ads/Runtime/Data/Config.hpp"
#include "External/Services/Ads/Runtime/IAdNetwork.hpp"
#include "External/Services/Utils/Runtime/LogT.hpp"
#include "engine/ports/IAdMediation.hpp"

namespace Quillon::Services::Ads {

// The ad network over the mediation SDK (the engine's ad-mediation port). Made, it declares the app
// child-directed to every mediated network, starts the SDK with the configuration's app key and
// retries a failed start every 60 s of scaled time until one succeeds; every impression's revenue goes
// to the reporter. Its handlers on the SDK's events hold it weakly, so it may go before the SDK does.
// Main thread only.
class LevelPlayAN final : public IAdNetwork, public std::enable_shared_from_this<LevelPlayAN> {
 public:
  template <class Ad>
  class Unit;
  class Interstitial;
  class Rewarded;

  static constexpr int32_t RETRY_INITIALIZATION_SECONDS = 60;
  // The COPPA metadata key of the engine maker's own ad network.
  static constexpr std::string_view ENGINE_ADS_COPPA_KEY = "EngineAds_coppa";

  // Starts the SDK. The configuration must carry levelPlay (ArgumentException otherwise); a null
  // reporter throws ArgumentNullException.
  static std::shared_ptr<LevelPlayAN> New(Data::Config config, std::shared_ptr<AdEventsReporter> adEventsReporter);

  const Data::Config& config() const { return config_; }
  const std::shared_ptr<AdEventsReporter>& adEventsReporter() const { return adEventsReporter_; }
  // False until the SDK reports a successful start; never reset.
  bool isInitialized() const { return isInitialized_; }

  AdNetworkType GetAdNetworkType() const override { return AdNetworkType::LevelPlay; }
  bool IsInitialized() const override { return isInitialized_; }
  std::shared_ptr<IRewardedAd> CreateRewardedAdUnit(const std::string& adUnitId) override;
  std::shared_ptr<IInterstitialAd> CreateInterstitialAdUnit(const std::string& adUnitId) override;
  void GameplayStart() override {}
  void GamePlayStop() override {}

 private:
  LevelPlayAN(Data::Config config, std::shared_ptr<AdEventsReporter> adEventsReporter);

  void Start();
  void OnInitSuccess();
  void OnInitFailed(const Engine::Ports::AdError& error);
  void OnImpressionData(const Engine::Ports::ImpressionData& data);
  // Log::LogT of "LevelPlayAN: [" + message + "]".
  static void Log(std::string_view message, ::LogT level);

  Data::Config config_;
  std::shared_ptr<AdEventsReporter> adEventsReporter_;
  bool isInitialized_ = false;
};

}  // namespace Quillon::Services::Ads
