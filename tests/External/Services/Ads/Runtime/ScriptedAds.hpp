#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "External/Services/Ads/Runtime/IAdNetwork.hpp"
#include "External/Services/Ads/Runtime/IInterstitialAd.hpp"
#include "External/Services/Ads/Runtime/IRewardedAd.hpp"
#include "External/Services/Bindings/Runtime/Analytics.AnalyticsBinding.hpp"
#include "engine/async/Waits.hpp"
#include "support/Delegate.hpp"
#include "support/Exceptions.hpp"
#include "support/ToText.hpp"

// Scripted ad units and networks for the ad-instance and waterfall tests: a load answers after a number
// of frames or never (or throws), a show answers after a number of scaled seconds or never.
namespace AdsTesting {

namespace Ads = Quillon::Services::Ads;

// How one call answers: after `frames` frames (Load) or `seconds` of scaled time (TryShow); never when
// both are negative.
struct Answer {
  int32_t frames = 1;
  float seconds = -1;
  static Answer AfterFrames(int32_t frames) { return {frames, -1}; }
  static Answer AfterSeconds(float seconds) { return {-1, seconds}; }
  static Answer Never() { return {-1, -1}; }
};

// g++ 12 destroys the arguments of a call inside a co_await operand twice: await a named task.
template <class T>
Engine::Task<T> Answered(Answer when, T value) {
  Engine::Task<void> wait = when.frames >= 0 ? Engine::Async::DelayFrames(when.frames)
                            : when.seconds >= 0
                                ? Engine::Async::Delay(when.seconds)
                                : Engine::Async::WaitUntil([] { return false; });  // ends with the World
  co_await wait;
  co_return value;
}

inline Engine::Task<bool> Throws() {
  co_await Engine::Async::NextFrame();
  throw Support::InvalidOperationException("the network broke");
}

// A unit of either kind. `adLoaded` is what IsAdLoaded reports; a load that answers true sets it.
template <class Base, class ResultPtr>
class ScriptedUnit : public Base {
 public:
  explicit ScriptedUnit(std::string id, std::string debugName) : id_(std::move(id)), debugName_(std::move(debugName)) {}

  bool adLoaded = false;
  bool canLoadOutOfPlace = true;
  Answer loadAnswer = Answer::AfterFrames(1);
  bool loadResult = true;
  bool loadThrows = false;
  Answer showAnswer = Answer::AfterSeconds(0);
  ResultPtr showResult;
  int32_t loads = 0;
  int32_t shows = 0;

  Engine::Task<bool> Load() override {
    ++loads;
    if (loadThrows) return Throws();
    return Loaded(this, loadAnswer, loadResult);
  }
  bool IsAdLoaded() const override { return adLoaded; }
  std::string DebugStr() const override { return debugName_; }
  const std::string& adUnitId() const override { return id_; }
  Ads::AdSettings settings() const override { return {canLoadOutOfPlace}; }
  Engine::Task<ResultPtr> TryShow() override {
    ++shows;
    adLoaded = false;
    return Answered(showAnswer, showResult);
  }

 private:
  static Engine::Task<bool> Loaded(ScriptedUnit* unit, Answer when, bool result) {
    bool loaded = co_await Answered(when, result);
    if (loaded) unit->adLoaded = true;
    co_return loaded;
  }

  std::string id_;
  std::string debugName_;
};

using ScriptedInterstitial = ScriptedUnit<Ads::IInterstitialAd, std::shared_ptr<const Ads::InterstitialAd::IResult>>;
using ScriptedRewarded = ScriptedUnit<Ads::IRewardedAd, std::shared_ptr<const Ads::RewardedAd::IResult>>;

// A network whose units are kept for the test to script; initialized unless told otherwise.
class ScriptedNetwork : public Ads::IAdNetwork {
 public:
  explicit ScriptedNetwork(Ads::AdNetworkType type = Ads::AdNetworkType::LevelPlay) : type_(type) {}

  bool initialized = true;
  std::vector<std::shared_ptr<ScriptedInterstitial>> interstitials;
  std::vector<std::shared_ptr<ScriptedRewarded>> rewardeds;
  int32_t gameplayStarts = 0;
  int32_t gameplayStops = 0;

  Ads::AdNetworkType GetAdNetworkType() const override { return type_; }
  bool IsInitialized() const override { return initialized; }
  std::shared_ptr<Ads::IRewardedAd> CreateRewardedAdUnit(const std::string& adUnitId) override {
    auto unit = std::make_shared<ScriptedRewarded>(adUnitId, "Rewarded");
    unit->showResult = Ads::RewardedAd::Shown::success;
    rewardeds.push_back(unit);
    return unit;
  }
  std::shared_ptr<Ads::IInterstitialAd> CreateInterstitialAdUnit(const std::string& adUnitId) override {
    auto unit = std::make_shared<ScriptedInterstitial>(adUnitId, "Interstitial");
    unit->showResult = Ads::InterstitialAd::Shown::instance;
    interstitials.push_back(unit);
    return unit;
  }
  void GameplayStart() override { ++gameplayStarts; }
  void GamePlayStop() override { ++gameplayStops; }

 private:
  Ads::AdNetworkType type_;
};

// The analytics events sent while it lives: each event's name with its parameters' texts
// ("[name -> value]"; none for an event sent without), and every ad impression.
class RecordedAnalytics {
 public:
  using Analytics = Quillon::Services::Bindings::Analytics::AnalyticsBinding;
  using Parameters = Quillon::Services::Bindings::Analytics::Parameters;
  using AdImpression = Quillon::Services::Bindings::Analytics::AdImpression;

  RecordedAnalytics() {
    Analytics::instance()->onEvent.Add(onPlainEvent_);
    Analytics::instance()->onEventWithParams.Add(onEvent_);
    Analytics::instance()->onAdImpressionEvent.Add(onImpression_);
  }
  ~RecordedAnalytics() {
    Analytics::instance()->onEvent.Remove(onPlainEvent_);
    Analytics::instance()->onEventWithParams.Remove(onEvent_);
    Analytics::instance()->onAdImpressionEvent.Remove(onImpression_);
  }
  RecordedAnalytics(const RecordedAnalytics&) = delete;
  RecordedAnalytics& operator=(const RecordedAnalytics&) = delete;

  std::vector<std::string> names;
  std::vector<std::vector<std::string>> parameters;
  std::vector<AdImpression> impressions;

 private:
  Support::Delegate<void(const std::string&, const Parameters&)> onEvent_ = [this](const std::string& name,
                                                                                   const Parameters& eventParameters) {
    names.push_back(name);
    std::vector<std::string> texts;
    for (const auto& parameter : eventParameters) texts.push_back(Support::Text(parameter));
    parameters.push_back(std::move(texts));
  };
  Support::Delegate<void(const std::string&)> onPlainEvent_ = [this](const std::string& name) {
    names.push_back(name);
    parameters.emplace_back();
  };
  Support::Delegate<void(const AdImpression&)> onImpression_ = [this](const AdImpression& impression) {
    impressions.push_back(impression);
  };
};

}  // namespace AdsTesting
