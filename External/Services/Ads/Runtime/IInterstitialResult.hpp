#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/async/Task.hpp"
#include "support/EnumTraits.hpp"

// The answer to "may an interstitial be shown now?", a closed union held as
// std::shared_ptr<const IInterstitialResult>: callers match on the concrete class, and only CanShow
// carries the show. Each result prints its class name; InterstitialShouldNotBeShown adds its reason.
namespace Quillon::Services::Ads {

class IInterstitialResult {
 public:
  virtual ~IInterstitialResult() = default;
  virtual std::string ToString() const = 0;
};

// No cap holds and an ad is ready.
class CanShow final : public IInterstitialResult {
 public:
  // Shows the interstitial; true when the show counted against the caps.
  using ShowFn = std::function<Engine::Task<bool>()>;

  explicit CanShow(ShowFn showFn) : showFn(std::move(showFn)) {}
  // Runs showFn. The ad is not held: one lost since the answer shows nothing and gives false.
  Engine::Task<bool> Show() const { return showFn(); }
  std::string ToString() const override { return "CanShow"; }

  const ShowFn showFn;
};

// A cap holds.
class InterstitialShouldNotBeShown final : public IInterstitialResult {
 public:
  enum class Reason : int32_t {
    NotEnoughLevelsChanged = 0,
    AdShownInPastSeconds = 1,
    TooManyAdsShownThisSession = 2,
    TooManyAdsShownInPeriod = 3,
  };

  explicit InterstitialShouldNotBeShown(Reason reason) : reason(reason) {}
  // "[InterstitialShouldNotBeShown: reason=TooManyAdsShownInPeriod]".
  std::string ToString() const override;

  const Reason reason;
};

// No cap holds, but no ad is ready.
class HasNoInterstitial final : public IInterstitialResult {
 public:
  std::string ToString() const override { return "HasNoInterstitial"; }
};

// The ad system has not been set up yet.
class NotYetInitialized final : public IInterstitialResult {
 public:
  std::string ToString() const override { return "NotYetInitialized"; }
};

// The caps' provider is the no-op one.
class ProviderNonOperational final : public IInterstitialResult {
 public:
  std::string ToString() const override { return "ProviderNonOperational"; }
};

// Ads are switched off.
class AdsNonOperational final : public IInterstitialResult {
 public:
  std::string ToString() const override { return "AdsNonOperational"; }
};

}  // namespace Quillon::Services::Ads

template <>
struct Support::EnumTraits<Quillon::Services::Ads::InterstitialShouldNotBeShown::Reason> {
  using E = Quillon::Services::Ads::InterstitialShouldNotBeShown::Reason;
  static constexpr std::string_view fullName = "Quillon.Services.Ads.InterstitialShouldNotBeShown+Reason";
  static constexpr std::array<std::pair<E, std::string_view>, 4> members{
      {{E::NotEnoughLevelsChanged, "NotEnoughLevelsChanged"},
       {E::AdShownInPastSeconds, "AdShownInPastSeconds"},
       {E::TooManyAdsShownThisSession, "TooManyAdsShownThisSession"},
       {E::TooManyAdsShownInPeriod, "TooManyAdsShownInPeriod"}}};
};
