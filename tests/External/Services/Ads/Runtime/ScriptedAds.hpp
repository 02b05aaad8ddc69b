#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "External/Services/Ads/Runtime/IAdNetwork.hpp"
#include "External/Services/Ads/Runtime/IInterstitialAd.hpp"
#include "External/Services/Ads/Runtime/IRewardedAd.hpp"
#include "engine/async/Waits.hpp"
#include "support/Exceptions.hpp"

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

template <class T>
Engine::Task<T> Answered(Answer when, T value) {
  if (when.frames >= 0)
    co_await Engine::Async::DelayFrames(when.frames);
  else if (when.seconds >= 0)
    co_await Engine::Async::Delay(when.seconds);
  else
    co_await Engine::Async::WaitUntil([] { return false; });  // ends with the World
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
  void GameplayStart() override {}
  void GamePlayStop() override {}

 private:
  Ads::AdNetworkType type_;
};

}  // namespace AdsTesting
