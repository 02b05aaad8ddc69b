#pragma once
#include <memory>
#include <string>

#include "External/Services/Ads/Runtime/AdEventsReporter.hpp"
#include "External/Services/Ads/Runtime/AdNetworkType.hpp"
#include "External/Services/Ads/Runtime/IInterstitialAd.hpp"
#include "support/Event.hpp"

namespace Quillon::Services::Ads {

// A unit of the cross-promotion network: loads pick a card through the view (CrossPromoteBundleVideo),
// a show puts a fresh card on screen until it is closed. Held by std::shared_ptr. Main thread only.
class CrossPromoInterstitial final : public IInterstitialAd,
                                     public std::enable_shared_from_this<CrossPromoInterstitial> {
 public:
  static constexpr AdNetworkType NETWORK_TYPE = AdNetworkType::CrossPromo;

  // Raised when a card opens, before it shows; one per engine context.
  static Support::Event<>& onAdOpened();

  // A null reporter throws ArgumentNullException.
  CrossPromoInterstitial(std::string adUnitId, std::shared_ptr<AdEventsReporter> reporter);

  // Complete at once with the view's LoadAd (false without a view).
  Engine::Task<bool> Load() override;
  bool IsAdLoaded() const override;
  std::string DebugStr() const override { return "CrossPromoInterstitial"; }
  const std::string& adUnitId() const override { return adUnitId_; }
  AdSettings settings() const override { return {true}; }
  // Shows a fresh card and answers Shown once it closed (reporting Show, then WatchSuccess). A card
  // already on screen answers Error "Cross-promotion card already on screen." at once, leaving it be;
  // no card (or no view) reports ShowFailed and answers Error "Unexpected error when trying to show.".
  Engine::Task<std::shared_ptr<const InterstitialAd::IResult>> TryShow() override;

 private:
  static Engine::Task<std::shared_ptr<const InterstitialAd::IResult>> Show(
      std::shared_ptr<CrossPromoInterstitial> self);

  std::string adUnitId_;
  std::shared_ptr<AdEventsReporter> reporter;
};

}  // namespace Quillon::Services::Ads
